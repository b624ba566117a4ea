/*
 * Draws the ten smiling toppings of the slot machine's reels and builds the reel cell, the burger
 * layer and the stop button from them. The list in reelToppings sets the frame order of both the
 * cell and the layer, so a frame number or label means the same topping in either. Cells get their
 * pictures from drawReelTopping, which picks a drawing function by name, while layers take the
 * ticket drawings from orderItemDrawing. Shapes are painted back to front, with the face after the
 * food it sits on.
 */
#include <cmath>
#include <numbers>
#include <tuple>

#include "clips/minigames/ArcadeParts.h"
#include "clips/minigames/SlotsArt.h"
#include "clips/minigames/SlotsSymbols.h"
#include "clips/tickets/TicketSymbols.h"

namespace varovaZadi::art::slots {

using namespace palette;

namespace {

constexpr uint32_t CELL_FACE = CREAM_LIGHT;
constexpr uint32_t BOTTLE_CAP = 0xf4f1ec;

// A closed outline round (cx, cy) whose edge swells `bumps` times.
Path wobbly(double cx, double cy, double rx, double ry, int bumps, double amount, double phase = 0) {
  Path p;
  constexpr int STEPS = 72;
  // The last step returns to the starting angle, and a whole number of bumps makes the swell match
  // there, so the outline meets without a jump. The radius varies between 1 - amount and 1 +
  // amount times its base: lettuce, with rx 50 and amount 0.12, stays within 56. At 72 steps, 16
  // bumps get only 4.5 points each, so many more would look jagged.
  for (int i = 0; i <= STEPS; ++i) {
    const double a = 2 * std::numbers::pi * i / STEPS;
    const double swell = 1 + amount * std::sin(a * bumps + phase);
    const double x = cx + rx * swell * std::cos(a), y = cy + ry * swell * std::sin(a);
    if (i == 0) {
      p.move(x, y);
    } else {
      p.line(x, y);
    }
  }
  return p.close();
}

// Two shining eyes and a smile: every topping on the reels is glad to be
// picked.
void face(Pen& pen, double x, double y, double size = 1, uint32_t cheek = CHEEK) {
  // Everything scales with size about (x, y); at size 1 the cheeks reach 24 to either side. The
  // eye highlights are shifted the same way on both sides instead of mirrored, as if lit from one
  // direction.
  for (int side : {-1, 1}) {
    pen.ellipse(x + side * 11 * size, y - 3 * size, 4.2 * size, 5.6 * size, INK, 0);
    pen.circle(x + side * 11 * size + 1.4 * size, y - 5 * size, 1.6 * size, WHITE, 0);
    pen.ellipse(x + side * 19 * size, y + 5 * size, 5 * size, 3 * size, cheek, 0).alpha(0.55);
  }
  pen.line(Path().move(x - 6 * size, y + 5 * size).quad(x, y + 11 * size, x + 6 * size, y + 5 * size), 2.6 * size);
}

void patty(Pen& pen) {
  // The larger outline sits 4 lower, so its edge shows beneath the top as thickness; the phase of
  // 1 on the upper one keeps their bumps from lining up.
  pen.path(wobbly(0, 4, 50, 25, 9, 0.05), PATTY_WELL_DONE, LINE);
  pen.path(wobbly(0, 0, 46, 21, 9, 0.05, 1), PATTY_MEDIUM, LINE_FINE);
  for (int i = -2; i <= 2; ++i) {
    pen.line(Path().move(i * 16 - 6, -14).line(i * 16 + 6, -8), 3, GRILL_MARK);
  }
  face(pen, 0, 4);
}

void cheese(Pen& pen) {
  // A square slice hanging a drip at two corners.
  Path slice;
  // The drips belong to the slice's single outline, so no seam line crosses where they hang.
  slice.move(-40, -28).line(40, -28).line(40, 14).quad(42, 26, 34, 26).quad(28, 26, 28, 18).line(-24, 24)
      .quad(-26, 34, -34, 32).quad(-40, 30, -40, 20).close();
  pen.path(slice, CHEESE, LINE);
  for (const auto& [hx, hy, r] : {std::tuple{-26.0, -16.0, 5.0}, std::tuple{28.0, -14.0, 4.0}, std::tuple{-8.0, 14.0, 3.5}}) {
    pen.circle(hx, hy, r, darker(CHEESE, 0.12), 0);
  }
  pen.rect(-34, -24, 30, 5, 2.5, WHITE, 0).alpha(0.4);
  face(pen, 4, -2);
}

void lettuce(Pen& pen) {
  pen.path(wobbly(0, 0, 50, 28, 11, 0.12), LETTUCE, LINE);
  pen.line(Path().move(-38, 2).quad(0, -10, 38, 2), 2.5, LETTUCE_DARK);
  for (int i = -2; i <= 2; ++i) {
    // The middle vein is skipped because it would run down from (0, -3) to (0, 16), through the
    // face. Of the rest, the odd ones point up and the even ones down; -1 % 2 is -1 in C++, which
    // the test against 0 still treats as odd.
    if (i == 0) continue;
    pen.line(Path().move(i * 14, -3).line(i * 18, i % 2 == 0 ? 16 : -16), 2, LETTUCE_DARK);
  }
  face(pen, 0, 10, 0.9);
}

void tomato(Pen& pen) {
  pen.circle(0, 0, 34, TOMATO, LINE);
  pen.circle(0, 0, 26, lighter(TOMATO, 0.18), 0);
  for (int i = 0; i < 6; ++i) {
    const double a = std::numbers::pi * 2 * i / 6 + 0.3;
    pen.ellipse(19 * std::cos(a), 19 * std::sin(a), 4, 2.6, TOMATO_SEEDS, 0);
  }
  pen.ellipse(-14, -18, 8, 4, WHITE, 0).alpha(0.45);
  face(pen, 0, 0, 0.95, darker(TOMATO, 0.3));
}

void onion(Pen& pen) {
  constexpr uint32_t SKIN = 0xd98fd0;
  pen.circle(0, 0, 34, SKIN, LINE);
  pen.circle(0, 0, 28, ONION, LINE_FINE);
  pen.ring(0, 0, 20, 22.5, darker(SKIN, 0.05));
  pen.ring(0, 0, 11, 13.5, darker(SKIN, 0.05));
  face(pen, 0, 0, 0.9);
}

void pickle(Pen& pen) {
  // Two round slices, a dark rind round pale flesh and a ring of seeds.
  for (int k : {1, 0}) {
    // The slice for k = 1 is drawn first and so lies behind; the one at (-14, 4) overlaps it and
    // carries the face.
    const double dx = k == 1 ? 20 : -14, dy = k == 1 ? -6 : 4;
    pen.path(wobbly(dx, dy, 27, 24, 16, 0.025), PICKLE_DARK, LINE);
    pen.ellipse(dx, dy, 21, 18, lighter(PICKLE, 0.3), 0);
    for (int i = 0; i < 6; ++i) {
      const double a = std::numbers::pi * 2 * i / 6;
      pen.ellipse(dx + 10 * std::cos(a), dy + 8.5 * std::sin(a), 2.4, 1.5, PICKLE_DARK, 0);
    }
  }
  face(pen, -14, 6, 0.85);
}

// A squeeze bottle of the sauce, tilted a little, a drop on its nozzle.
void bottle(Pen& pen, uint32_t colour, bool jar) {
  const uint32_t label = jar ? SHIRT_BLUE : lighter(colour, 0.35);
  if (jar) {
    // The jar's lid goes on after its body to cover the top edge, whereas the bottle's body goes
    // on after its cap and overlaps the collar by 2.
    pen.rect(-28, -22, 56, 54, 14, colour, LINE);
    pen.rect(-30, -32, 60, 14, 5, SHIRT_BLUE, LINE);
  } else {
    pen.path(Path().move(-8, -30).line(-4, -40).line(4, -40).line(8, -30).close(), BOTTLE_CAP, LINE_FINE);
    pen.rect(-14, -32, 28, 10, 4, BOTTLE_CAP, LINE_FINE);
    pen.rect(-24, -24, 48, 58, 16, colour, LINE);
  }
  pen.rect(-20, -2, 40, 20, 6, label, LINE_FINE);
  pen.rect(-18, -16, 6, 30, 3, WHITE, 0).alpha(0.35);
  face(pen, 0, 6, 0.75, darker(colour, 0.2));
  // The drop stands to the right of the container, clear of both the jar's lid and the bottle's
  // body.
  pen.path(Path().move(36, 8).quad(44, 22, 36, 26).quad(28, 22, 36, 8).close(), colour, LINE_FINE);
}

}  // namespace

const std::vector<std::string>& reelToppings() {
  // Position plus one is the frame: patty is 1 and mayo is 10. A new name also needs a branch in
  // drawReelTopping and a drawing from orderItemDrawing.
  static const std::vector<std::string> names = {"patty",  "cheese", "lettuce", "tomato",  "onion",
                                                 "pickle", "bbq",    "ketchup", "mustard", "mayo"};
  return names;
}

void drawReelTopping(Pen& pen, const std::string& name) {
  // Names must match exactly; an unknown one falls through every test and draws nothing, leaving a
  // cell with a bare tile.
  if (name == "patty") return patty(pen);
  if (name == "cheese") return cheese(pen);
  if (name == "lettuce") return lettuce(pen);
  if (name == "tomato") return tomato(pen);
  if (name == "onion") return onion(pen);
  if (name == "pickle") return pickle(pen);
  if (name == "bbq") return bottle(pen, BBQ_SAUCE, false);
  if (name == "ketchup") return bottle(pen, KETCHUP, false);
  if (name == "mustard") return bottle(pen, MUSTARD, false);
  if (name == "mayo") return bottle(pen, MAYO, true);
}

std::shared_ptr<rt::SymbolDef> buildCell() {
  const std::vector<std::string>& names = reelToppings();
  const int frames = static_cast<int>(names.size());
  ClipMaker c("slotsCell", frames);
  c.startStopped();
  Pen tile;
  // The tile is 146 wide and centred on the origin, so cells spaced 155 apart leave a gap of 9
  // between them.
  tile.rect(-CELL_W / 2, -CELL_H / 2, CELL_W, CELL_H, 14, CELL_FACE, 0);
  tile.rect(-CELL_W / 2, CELL_H / 2 - 16, CELL_W, 16, 8, CREAM_DIM, 0);
  tile.line(Path().move(-CELL_W / 2, -CELL_H / 2).line(-CELL_W / 2, CELL_H / 2), 3, CARD_SHADOW);
  c.back(tile.done());
  for (int f = 1; f <= frames; ++f) {
    const std::string& name = names[static_cast<size_t>(f - 1)];
    // The label lets a topping be reached by name, and the stop on each frame keeps the clip from
    // running on to the next topping.
    c.label(f, name).stop(f);
    Pen pen;
    drawReelTopping(pen, name);
    c.draw("", pen.done(), 0, 0, f, f);
  }
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildLayer() {
  const std::vector<std::string>& names = reelToppings();
  const int frames = static_cast<int>(names.size());
  ClipMaker c("slotsLayer", frames);
  c.startStopped();
  // Built like the cell but without a tile behind the drawing, since layers are stacked over one
  // another in the burger.
  for (int f = 1; f <= frames; ++f) {
    const std::string& name = names[static_cast<size_t>(f - 1)];
    c.label(f, name).stop(f);
    c.draw("", orderItemDrawing(name), 0, 0, f, f);
  }
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildStopButton() {
  // The scene places this one symbol three times, once beside each reel, under the same name.
  return minigames::pushButton("slotsStopButton", "STOP", SHOP_RED, 40, 20, 17);
}

}  // namespace varovaZadi::art::slots
