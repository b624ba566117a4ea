#include <iterator>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/hud/HudSymbols.h"

// `trainingMC`: the first day's instructions, one stopped frame a step, the
// empty frame shown after them, one frame for each one-off hint, and the
// warning that flashes over all of them.
namespace varovaZadi::art {

using namespace palette;

namespace {

constexpr int STEPS = 25;

const char* const STEP_TEXT[STEPS] = {
    "Welcome to your first day! Press the GRILL button to visit the grill.",
    "Patties cook here. Now press BUILD to see the build station.",
    "Burgers are stacked here. Press ORDER to go back to the lobby.",
    "Here comes your first customer! Wait for them at the counter.",
    "Press the button over the customer to take the order.",
    "Listen closely: the order is written on a ticket.",
    "Drag the ticket from the hanger onto the rail.",
    "Now press GRILL to start cooking.",
    "Drag the ticket from the rail back onto the hanger.",
    "Drag a raw patty onto the grill.",
    "Tap the patty to see how it is cooking.",
    "Wait while the bottom side cooks...",
    "Tap the patty to flip it over.",
    "Wait while the other side cooks...",
    "Drag the cooked patty onto the stack on the right.",
    "Press BUILD to make the burger.",
    "Drag the bottom bun onto the board.",
    "Drag the patty onto the bun.",
    "Add a slice of cheese.",
    "Add the lettuce.",
    "Drag the mustard bottle over the burger.",
    "Finish it with the top bun.",
    "Drag the ticket onto the tray to serve the order!",
    "Let's see how the customer likes it...",
    "Great job! Press ORDER to go back to the lobby.",
};

struct Hint {
  const char* label;
  const char* text;
  double x, y;
};

// Each on a frame of its own after the empty one.
const Hint HINTS[] = {
    {"critic", "The food critic is here! A great burger wins you the Blue Ribbon.", 320, 300},
    {"closer", "A closer! These regulars are picky: make their order perfect.", 320, 300},
    {"ribbon", "You won the Blue Ribbon! Customers tip more while it hangs in the lobby.", 320, 300},
    {"boost", "Hold the Booster button to cook the patties faster!", 320, 110},
    {"inventory", "Open your stock to place new things in the lobby.", 320, 360},
    {"poster", "Drag the poster onto the wall.", 320, 250},
    {"furni", "Drag the furniture onto the floor.", 320, 250},
    {"decorate", "You have new things for the lobby! Press Decorate Lobby.", 320, 400},
};

// A note card centred on (x, y) with its words, `w` wide.
void noteCard(ClipMaker& clip, const std::string& words, double x, double y, double w, int frame, uint32_t card,
              uint32_t ink) {
  const double h = 70;
  Pen pen;
  pen.rect(x - w / 2 + 4, y - h / 2 + 5, w, h, 18, PANEL_SHADOW, 0).alpha(0.3);
  pen.rect(x - w / 2, y - h / 2, w, h, 18, card, LINE);
  pen.circle(x - w / 2 + 24, y, 14, UI_ORANGE, LINE_FINE);
  pen.line(Path().move(x - w / 2 + 24, y - 8).line(x - w / 2 + 24, y + 1), 3.5, WHITE);
  pen.circle(x - w / 2 + 24, y + 7, 2, WHITE, 0);
  clip.draw("", pen.done(), 0, 0, frame, frame);
  TextStyle style{15, ink, true};
  style.align = rt::TextAlignment::Left;
  style.wrap = true;
  clip.text("", words, style, x - w / 2 + 44, y - h / 2 + 6, w - 54, h - 12, frame, frame);
}

std::shared_ptr<rt::SymbolDef> warning() {
  ClipMaker clip("trainingMC/warningMC", 80);
  clip.startStopped().label(1, "hidden").label(2, "waitgrill").label(41, "waittrash").stop(1);
  for (int start : {2, 41}) {
    ClipMaker card(start == 2 ? "trainingMC/warningMC/waitgrill" : "trainingMC/warningMC/waittrash");
    noteCard(card, start == 2 ? "Not yet! Wait for the patty to cook." : "No need to throw that away!", 0, 0, 300, 1,
             SHOP_RED_LIGHT, WHITE);
    auto& c = clip.nest("card", card.done(), 320, 250, start, start + 38);
    keys(c, {key(start, 320, 250, 0.4), key(start + 4, 320, 250, 1.08), key(start + 7, 320, 250, 1, 1, false),
             key(start + 30, 320, 250, 1, 1, true), key(start + 38, 320, 250, 1, 0, false)});
  }
  auto def = clip.done();
  for (int end : {40, 80}) def->scripts[end].push_back({rt::FrameAction::Op::GotoAndStop, 1, {}});
  return def;
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildTraining() {
  const int frames = STEPS + 1 + static_cast<int>(std::size(HINTS));
  ClipMaker clip("trainingMC", frames);
  clip.startStopped();
  for (int f = 1; f <= frames; ++f) clip.stop(f);
  for (int step = 1; step <= STEPS; ++step) {
    // Steps 7 and 9 keep to the right edge, under the hanger.
    const double x = step == 5 ? 200 : (step == 7 || step == 9) ? 380 : 320;
    noteCard(clip, STEP_TEXT[step - 1], x, 110, 340, step, PAPER_YELLOW, CAPTION_BROWN);
  }
  int frame = STEPS + 2;
  for (const Hint& hint : HINTS) {
    clip.label(frame, hint.label);
    noteCard(clip, hint.text, hint.x, hint.y, 360, frame, PAPER_YELLOW, CAPTION_BROWN);
    ++frame;
  }
  clip.nest("warningMC", warning(), 0, 0);
  return clip.done();
}

}  // namespace varovaZadi::art
