#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "clips/kitchen/KitchenArt.h"
#include "clips/lobby/LobbyArt.h"
#include "clips/tickets/TicketSymbols.h"

// The speech bubble a customer dictates the order in. `bubble` stands on
// "normal" or, for a closer, "closer"; its `bg` (the body) and `bg2` (the
// tail) pop open from frame 1 each time a line is said; its `clip` shows
// the line's item on the frame labelled with its tag, or a patty and its
// cook clock on "pattybubble".
namespace varovaZadi::art::lobby {

using namespace palette;

namespace {

constexpr int POP = 8;

bool isSauce(const std::string& tag) {
  for (const char* sauce : {"ketchup", "mustard", "mayo", "bbq", "special"}) {
    if (tag == sauce) return true;
  }
  return false;
}

// A square slice of cheese seen from the front and a little above, the
// way a cartoon shows cheese: its top face, the cut edge below it and two
// drips of melt. `kind` 1 is swiss (big holes), 2 is pepper jack (red and
// green flecks, and a chili on the corner). About 100 by 80 around the
// origin; the pale cheeses outline bold so that they hold their own on the
// white bubble.
Drawing cheeseSquare(uint32_t colour, int kind) {
  const Path top = Path()
                       .move(-44, -30)
                       .quad(0, -36, 44, -32)
                       .quad(47, 0, 44, 26)
                       .quad(0, 32, -44, 28)
                       .quad(-47, 0, -44, -30)
                       .close();
  const uint32_t edge = darker(colour, kind == 0 ? 0.16 : 0.24);
  Pen pen;
  pen.path(top.translated(0, 9), edge, LINE);
  // Melt running over the front edge.
  for (auto [x, len] : {std::pair{-22.0, 14.0}, {14.0, 20.0}}) {
    pen.path(Path().move(x - 7, 30).line(x - 5, 30 + len).arc(x, 30 + len, 5, 5, 180, 0).line(x + 7, 30).close(), edge,
             LINE);
  }
  pen.path(top, colour, LINE);
  pen.path(Path().move(-36, -24).quad(-8, -29, 20, -26).quad(-8, -24, -36, -19).close(), lighter(colour, 0.6), 0)
      .alpha(0.8);
  if (kind == 1) {
    const uint32_t hole = darker(colour, 0.3);
    for (auto [x, y, r] : {std::tuple{-24.0, -6.0, 9.0}, {10.0, -14.0, 7.0}, {22.0, 10.0, 10.0}, {-8.0, 14.0, 6.0},
                           {-32.0, 16.0, 4.5}, {32.0, -18.0, 4.0}}) {
      pen.ellipse(x, y, r * 1.15, r * 0.9, hole, LINE_FINE);
      pen.ellipse(x + r * 0.2, y + r * 0.25, r * 0.8, r * 0.55, darker(colour, 0.12), 0);
    }
  } else if (kind == 2) {
    for (int i = 0; i < 22; ++i) {
      const double x = -38 + jitter(i * 3 + 11) * 76, y = -24 + jitter(i * 3 + 12) * 46;
      const uint32_t fleck = i % 3 == 2 ? PICKLE : PEPPER_FLECK;
      pen.path(roundRect(x - 3.4, y - 2.6, 6.8, 5.2, 2), fleck, 0);
    }
    // The chili the cheese is named for, lying on its corner.
    pen.path(Path().move(26, 10).cubic(40, 6, 56, 14, 60, 34).cubic(50, 26, 38, 22, 24, 22).close(), PEPPER_FLECK,
             LINE_FINE);
    pen.path(Path().move(20, 12).quad(24, 8, 28, 11).line(27, 21).quad(22, 22, 19, 18).close(), LETTUCE_DARK, LINE_FINE);
    pen.line(Path().move(32, 13).quad(44, 13, 52, 22), 2, lighter(PEPPER_FLECK, 0.5));
  }
  return pen.done();
}

int cheeseKind(const std::string& tag) {
  if (tag == "cheese") return 0;
  if (tag == "swiss") return 1;
  if (tag == "pepperjack") return 2;
  return -1;
}

uint32_t cheeseColour(int kind) {
  constexpr uint32_t COLOURS[] = {CHEESE, SWISS, PEPPERJACK};
  return COLOURS[kind];
}

// Draws `look` on one frame, centred on (cx, 0) and scaled to fit a box of
// `w` by `h`, but never past `most`.
void fit(ClipMaker& clip, const Drawing& look, int frame, double cx, double w, double h, double most) {
  const rt::Rect box = look->bounds();
  if (box.isEmpty()) return;
  const double s = std::min({most, w / box.width, h / box.height});
  auto& item = clip.draw("", look, cx - (box.x + box.width / 2) * s, -(box.y + box.height / 2) * s, frame, frame);
  item.keys[0].scaleX = item.keys[0].scaleY = s;
}

// The item the customer asks for, fitted into a box of `w` by `h` around
// (cx, 0) on one frame: a sauce by its bottle and the squirt the ticket
// draws for it, a cheese by its slice, the rest as they lie ready to be
// stacked.
void placeItem(ClipMaker& clip, const std::string& tag, int frame, double cx, double w, double h) {
  if (isSauce(tag)) {
    auto& bottle = clip.place("", tag + "_bottle", cx - w * 0.26, 0, frame, frame);
    bottle.keys[0].scaleX = bottle.keys[0].scaleY = 1.12;
    bottle.keys[0].rotation = 24;
    fit(clip, orderItemDrawing(tag), frame, cx + w * 0.22, w * 0.52, h * 0.6, 1.8);
    return;
  }
  if (const int kind = cheeseKind(tag); kind >= 0) {
    fit(clip, cheeseSquare(cheeseColour(kind), kind), frame, cx, w, h, 1);
    return;
  }
  fit(clip, tag == "patty" ? kitchen::pattyLook(5) : kitchen::toppingLook(tag), frame, cx, w, h, 1.5);
}

// The items, in the order of the frames of the bubble's `clip`.
const std::vector<std::string>& itemTags() {
  static const std::vector<std::string> tags{
      "bun_heel", "bun_top", "lettuce", "tomato", "onion", "pickle", "patty", "cheese", "ketchup", "mustard",
      "mayo", "bacon", "bbq", "swiss", "mushroom", "special", "pepperjack", "onionring", "pattybubble"};
  return tags;
}

Drawing bubbleBody(bool closer) {
  const uint32_t fill = closer ? GOLD_PALE : WHITE;
  Pen pen;
  pen.path(roundRect(-92, -54, 184, 112, 48), darker(fill, 0.12), 0).alpha(0.6);
  pen.path(roundRect(-96, -60, 192, 112, 48), fill, LINE_BOLD);
  if (closer) {
    for (int i = 0; i < 7; ++i) pen.path(starPath(-72 + i * 24, -60, 7, 3, 5), GOLD, 2);
  }
  return pen.done();
}

Drawing bubbleTail(bool closer) {
  const uint32_t fill = closer ? GOLD_PALE : WHITE;
  Pen pen;
  pen.path(Path().move(64, -18).quad(124, 4, 168, 40).quad(112, 36, 66, 32).close(), fill, LINE_BOLD);
  // Covers the body's outline where the tail joins it.
  pen.path(Path().move(60, -20).line(84, -12).line(86, 30).line(58, 34).close(), fill, 0);
  return pen.done();
}

// A part of the bubble that pops open: from small to a little too big and
// back, over POP frames, then still.
std::shared_ptr<rt::SymbolDef> popping(const std::string& name, Drawing drawing, int delay) {
  ClipMaker clip(name, POP + delay);
  clip.stop(POP + delay);
  auto& p = clip.draw("", std::move(drawing));
  keys(p, {key(1, 0, 0, 0.2, 0, false), key(1 + delay, 0, 0, 0.2, 0.4, true), key(4 + delay, 0, 0, 1.12, 1, true),
           key(POP + delay, 0, 0, 1, 1, false)});
  return clip.done();
}

std::shared_ptr<rt::SymbolDef> bubbleClock() {
  constexpr double R = 26;
  ClipMaker clock("takeOrderBubbleClock");
  Pen face;
  face.circle(0, 0, R + 3, WHITE, LINE);
  clock.draw("", face.done());
  Pen disc;
  disc.circle(R, R, R, UI_ORANGE, 0);
  clock.draw("color", disc.done(), -R, -R);
  clock.nest("masker", ClipMaker("takeOrderBubbleClockMask").done(), -R, -R);
  ClipMaker gray("takeOrderBubbleClockGray", 4);
  gray.startStopped();
  for (int f = 2; f <= 4; ++f) {
    Pen band;
    band.path(Path().move(0, 0).arc(0, 0, R, R, -90, -90 + (f - 1) * 90).close(), UI_GREY, 0).alpha(0.8);
    gray.draw("", band.done(), 0, 0, f, f);
  }
  for (int f = 1; f <= 4; ++f) gray.stop(f);
  clock.nest("gray", gray.done(), 0, 0);
  Pen hand;
  hand.line(Path().move(0, 0).line(0, -(R - 4)), 3.5);
  hand.circle(0, 0, 3.5, INK, 0);
  clock.draw("clockhand", hand.done());
  for (auto& p : clock.done()->placements) p.mouseEnabled = false;
  return clock.done();
}

std::shared_ptr<rt::SymbolDef> itemClip() {
  const auto& tags = itemTags();
  ClipMaker clip("takeOrderBubbleItem", static_cast<int>(tags.size()));
  clip.startStopped();
  for (size_t i = 0; i < tags.size(); ++i) {
    const int f = static_cast<int>(i) + 1;
    clip.label(f, tags[i]);
    clip.stop(f);
    if (tags[i] == "pattybubble") {
      placeItem(clip, "patty", f, -34, 84, 70);
    } else {
      placeItem(clip, tags[i], f, 0, 136, 80);
    }
  }
  clip.nest("clock", bubbleClock(), 42, 0);
  return clip.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildTakeOrderBubble() {
  ClipMaker bubble("takeOrderBubble", 2);
  bubble.label(1, "normal").label(2, "closer").startStopped().stop(1).stop(2);
  for (int f = 1; f <= 2; ++f) {
    const bool closer = f == 2;
    const std::string look = closer ? "Closer" : "Normal";
    bubble.nest("bg2", popping("takeOrderBubbleTail" + look, bubbleTail(closer), 1), 0, 0, f, f);
    bubble.nest("bg", popping("takeOrderBubbleBody" + look, bubbleBody(closer), 0), 0, 0, f, f);
  }
  bubble.nest("clip", itemClip(), 0, -4);
  return bubble.done();
}

}  // namespace varovaZadi::art::lobby
