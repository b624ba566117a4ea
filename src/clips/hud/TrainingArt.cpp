#include "clips/hud/TrainingArt.h"

#include <iterator>
#include <string>
#include <vector>

#include "clips/art/ArtKit.h"
#include "clips/hud/HudSymbols.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolLibrary.h"

// `trainingMC`: the first day's teacher. Frames 1 to 25 hold the boss's
// card for each step, with a fat arrow at what to press and, on the steps
// that drag a piece onto the burger or the ticket onto the tray, the drag
// hint (`dragger`), which the game module moves. Frame 26, shown for the
// rest of the first day, says well done and then leaves the screen clear.
// After it come the one-off hints, one labelled frame each. The warning
// (`warningMC`) lies over every frame.
//
// Places are stage points of the 640 by 480 layout: the display moves the
// clip to the left edge for step 5 and to the right edge for steps 7 and 9,
// whose cards point at things that hug those edges (the lobby's counter,
// the ticket hanger).
namespace varovaZadi {

namespace {

// Where a fat arrow points: its tip, and the way it points (degrees
// clockwise from pointing right; 90 points down).
struct Aim {
  double x, y, angle;
};

struct Frame {
  const char* words;
  double x, y, width;  // the card's centre and width
  std::vector<Aim> aims;
};

// The station buttons' tips: just above each round button.
constexpr Aim AT_ORDER{404, 412, 90};
constexpr Aim AT_GRILL{468, 412, 90};
constexpr Aim AT_BUILD{532, 412, 90};
// The patty on the grill's tutorial slot, and the ticket on the hanger.
constexpr Aim AT_PATTY{312, 270, 90};

const Frame STEPS[] = {
    {"Welcome to your first day! Let's make a burger together. Press GRILL to visit the grill.", 290, 104, 360,
     {AT_GRILL}},
    {"This is the grill, where the patties cook. Now press BUILD to see the build station.", 290, 112, 400,
     {AT_BUILD}},
    {"Burgers are stacked up here. Press ORDER to go back to the lobby.", 320, 100, 380, {AT_ORDER}},
    {"Here comes your first customer! Wait while they walk up to the counter.", 295, 100, 330, {}},
    {"Press TAKE ORDER to hear what they would like.", 310, 76, 240, {{266, 150, 180}}},
    {"Listen closely! Everything they ask for is written on the ticket.", 300, 390, 400, {}},
    {"Drag the ticket from the hanger up onto the rail to keep it for later.", 280, 98, 300, {{492, 150, 0}}},
    {"Now press GRILL to start cooking!", 290, 112, 360, {AT_GRILL}},
    {"Drag the ticket from the rail back onto the hanger, so you can read it while you cook.", 345, 140, 300,
     {{558, 66, -90}}},
    {"Drag a raw patty from the stack onto the grill.", 320, 72, 340, {{62, 284, 90}}},
    {"Tap the patty to see how it's cooking.", 320, 72, 320, {AT_PATTY}},
    {"The bottom side is cooking. Wait for it to brown a little...", 320, 72, 360, {}},
    {"Tap the patty to flip it over!", 320, 72, 300, {AT_PATTY}},
    {"Now the other side cooks. Almost there...", 320, 72, 340, {}},
    {"It's cooked! Drag the patty onto the plate on the right.", 320, 72, 360, {{563, 372, 90}}},
    {"The patty is ready. Press BUILD to make the burger.", 320, 72, 360, {AT_BUILD}},
    {"Drag the bottom bun onto the counter.", 330, 100, 320, {}},
    {"Drag the cooked patty from its plate onto the bun.", 330, 100, 340, {{168, 276, 90}}},
    {"Add a slice of cheese.", 330, 100, 300, {}},
    {"Now add the lettuce.", 330, 100, 300, {}},
    {"Squirt some mustard: drag the yellow bottle over the burger.", 330, 100, 340, {}},
    {"Finish it with the top bun!", 330, 100, 300, {}},
    {"Drag the ticket onto the tray to serve the order!", 300, 100, 340, {}},
    {"Let's see what the customer thinks of it...", 345, 60, 280, {}},
    {"Great job! Press ORDER to go back to the lobby and greet the next customer.", 290, 104, 350, {AT_ORDER}},
};
static_assert(std::size(STEPS) == 25);

struct Hint {
  const char* label;
  Frame frame;
};

const Hint HINTS[] = {
    {"critic", {"Quillo the food critic is here! Serve him a great burger to win the Blue Ribbon.", 300, 64, 360, {}}},
    {"closer", {"The last customer of the day is a closer: a regular who wants the order just right!", 300, 64, 360, {}}},
    {"ribbon", {"You won the Blue Ribbon! For three days it hangs in the lobby and customers tip extra.", 325, 82, 320, {}}},
    {"boost", {"Hold BOOST to cook faster! Watch out: patties burn faster too.", 330, 72, 360, {{236, 418, 90}}}},
    {"inventory", {"Open your storage to put new things in the lobby.", 320, 360, 360, {}}},
    {"poster", {"Drag the poster to a spot on the wall.", 320, 250, 320, {}}},
    {"furni", {"Drag it to a spot on the floor.", 320, 250, 320, {}}},
    {"decorate", {"You have new things for your lobby! Press Decorate Lobby to place them.", 320, 400, 400, {}}},
};

// The step whose card points at the ticket being written on the hanger, with
// `arrow`: the display puts the arrow's x at the right edge less 154.
constexpr int ARROW_STEP = 6;
constexpr double ARROW_X = 640 - 154;
constexpr double ARROW_Y = 170;

const std::vector<TrainingDragHint> DRAG_HINTS = {
    {17, 50, 395, "left", 300, 344, "none", "bun_heel_btn"},
    {19, 158, 387, "left", 300, 280, "none", "cheese_btn"},
    {20, 50, 268, "left", 300, 250, "none", "lettuce_btn"},
    {21, 129, 376, "right", 302, 236, "none", "mustard_bottle"},
    {22, 438, 267, "none", 302, 262, "none", "bun_top_btn"},
    {23, 90, 140, "right", 147, 350, "none", "ticket"},
};

void placeFrame(art::ClipMaker& clip, const std::shared_ptr<const rt::SymbolDef>& pointer, const std::string& name,
                const Frame& f, int frame, int step) {
  clip.nest("card", art::training::card(name, {f.words, f.width, step, false}), f.x, f.y, frame, frame);
  int n = 0;
  for (const Aim& aim : f.aims) {
    auto& p = clip.nest(n++ == 0 ? "pointer" : "pointer2", pointer, aim.x, aim.y, frame, frame);
    p.keys[0].rotation = aim.angle;
  }
}

}  // namespace

const std::vector<TrainingDragHint>& trainingDragHints() { return DRAG_HINTS; }

std::shared_ptr<rt::SymbolDef> art::buildTraining() {
  constexpr int STEP_COUNT = static_cast<int>(std::size(STEPS));
  const int frames = STEP_COUNT + 1 + static_cast<int>(std::size(HINTS));
  ClipMaker clip("trainingMC", frames);
  clip.startStopped();
  for (int f = 1; f <= frames; ++f) clip.stop(f);
  const auto pointer = training::pointer("trainingMC/pointer");
  for (int step = 1; step <= STEP_COUNT; ++step) {
    placeFrame(clip, pointer, "trainingMC/step" + std::to_string(step), STEPS[step - 1], step, step);
  }
  ClipMaker arrow("trainingMC/arrow");
  arrow.nest("shape", pointer, 6, 0);
  clip.nest("arrow", arrow.done(), ARROW_X, ARROW_Y, ARROW_STEP, ARROW_STEP);

  // One drag hint for the bottom bun and another, kept from step to step,
  // for the rest: step 18 has none, so the next begins afresh.
  const auto drag = training::dragger("trainingMC/dragger");
  clip.nest("dragger", drag, 0, 0, 17, 17);
  clip.nest("dragger", drag, 0, 0, 19, 23);

  clip.nest("cheer", training::cheer("trainingMC/cheer"), 320, 112, STEP_COUNT + 1, STEP_COUNT + 1);
  int frame = STEP_COUNT + 2;
  for (const Hint& hint : HINTS) {
    clip.label(frame, hint.label);
    placeFrame(clip, pointer, std::string("trainingMC/") + hint.label, hint.frame, frame, 0);
    ++frame;
  }
  clip.nest("warningMC", training::warning("trainingMC/warningMC"), 0, 0);
  return clip.done();
}

void registerTrainingScripts(rt::SymbolLibrary& library) {
  for (const TrainingDragHint& hint : DRAG_HINTS) {
    library.registerFrameScript("trainingMC", hint.frame, [hint](rt::Clip& clip) {
      clip.stop();
      auto dragger = clip.child<rt::Clip>("dragger");
      if (!dragger) return;
      rt::PropertyBag& values = dragger->props();
      values.set("startX", hint.startX);
      values.set("startY", hint.startY);
      values.set("startOffsetStyle", hint.startOffsetStyle);
      values.set("endX", hint.endX);
      values.set("endY", hint.endY);
      values.set("endOffsetStyle", hint.endOffsetStyle);
      // Until the game module moves them, the hand and its ring wait at the
      // start and the path is not drawn.
      for (const char* part : {"mouseicon", "pulse"}) {
        if (auto p = dragger->child<rt::Clip>(part)) {
          p->setPosition(hint.startX, hint.startY);
          p->gotoAndStop(1);
        }
      }
      if (auto path = dragger->child<rt::Clip>("arrow")) path->gotoAndStop(1);
    });
  }
}

}  // namespace varovaZadi
