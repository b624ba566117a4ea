/*
 * Draws the gumball machines, each as a one-frame symbol made from one row of a table. addGumballs
 * turns a Flavour into an entry whose builder calls gumball, which lays the shadow, stand, globe
 * and balls and then lets drawTopper finish the top. The drawing happens when a builder is called,
 * not when the entries are added. Shapes added later cover earlier ones, so the order of the pen
 * calls matters.
 */
#include <cmath>

#include "clips/furniture/FurnitureParts.h"
#include "clips/furniture/FurnitureSymbols.h"

// Gumball machines: one form, a glass globe of gumballs on a stand, each
// flavour with its own balls, stand and topper.
namespace varovaZadi::furniart {

using namespace art::palette;

namespace {

enum class Topper { Knob, Bat, Blossom, Chili, Star, Flame, Fish, Leaf, Swirl };

struct Flavour {
  const char* tag;
  uint32_t balls[3];
  uint32_t stand;
  Topper topper;
};

// Draws the ornament upwards from y, the top of the cap, around cx. The stand colour is used just
// by the knob; the other toppers have colours of their own.
void drawTopper(Pen& pen, Topper t, double cx, double y, uint32_t stand) {
  switch (t) {
    case Topper::Knob:
      pen.circle(cx, y - 4, 4, stand, FINE);
      break;
    case Topper::Bat:
      pen.path(Path().move(cx, y - 2).quad(cx + 6, y - 10, cx + 14, y - 8).quad(cx + 10, y - 4, cx + 11, y)
                   .quad(cx + 6, y - 3, cx, y - 2).mirrorClose(cx),
               0x2f2238, FINE);
      pen.circle(cx - 2, y - 5, 0.9, GOLD, 0).circle(cx + 2, y - 5, 0.9, GOLD, 0);
      break;
    case Topper::Blossom:
      for (int i = 0; i < 5; ++i) {
        // Sine for x and minus cosine for y put the first petal straight up, and each next one 72
        // degrees clockwise.
        const double a = i * 72 * 3.14159 / 180;
        pen.circle(cx + 4 * std::sin(a), y - 5 - 4 * std::cos(a), 3, 0xffb0c8, 1);
      }
      pen.circle(cx, y - 5, 2, GOLD, 0);
      break;
    case Topper::Chili:
    case Topper::Flame:
      pen.path(Path().move(cx, y - 16).quad(cx + 8, y - 8, cx + 4, y).quad(cx, y + 1, cx - 4, y).quad(cx - 8, y - 8, cx, y - 16).close(),
               t == Topper::Chili ? SHOP_RED : UI_ORANGE, FINE);
      if (t == Topper::Flame) pen.path(Path().move(cx, y - 9).quad(cx + 3, y - 4, cx, y - 1).quad(cx - 3, y - 4, cx, y - 9).close(), UI_YELLOW, 0);
      break;
    case Topper::Star:
      star(pen, cx, y - 6, 7, 3, GOLD, 5, FINE);
      break;
    case Topper::Fish:
      pen.path(Path().move(cx - 8, y - 5).quad(cx, y - 12, cx + 6, y - 5).quad(cx, y + 2, cx - 8, y - 5).close(), 0x8fa8b8, FINE);
      pen.path(Path().move(cx + 5, y - 5).line(cx + 11, y - 10).line(cx + 11, y).close(), 0x8fa8b8, FINE);
      pen.circle(cx - 4, y - 6, 0.9, INK, 0);
      break;
    case Topper::Leaf:
      pen.path(Path().move(cx, y).quad(cx - 9, y - 8, cx, y - 16).quad(cx + 9, y - 8, cx, y).close(), LETTUCE, FINE);
      break;
    case Topper::Swirl:
      pen.circle(cx, y - 5, 5, CREAM_LIGHT, FINE);
      pen.line(Path().move(cx - 3, y - 5).quad(cx, y - 9, cx + 3, y - 5).quad(cx, y - 2, cx - 1, y - 5), 1.2, GOLD);
      break;
  }
}

std::shared_ptr<rt::SymbolDef> gumball(const Flavour& f) {
  Pen pen;
  // The globe's bottom, -70 + 22 = -48, rests on the coin box's top. The box and post have fixed
  // heights, so moving or resizing the globe means moving them too.
  const double cx = 32, globeY = -70, r = 22;
  floorShadow(pen, 12, 54);
  // Foot, post and the coin box.
  pen.path(Path().move(cx, 0).line(cx + 16, 0).line(cx + 7, -14).mirrorClose(cx), f.stand, OUT);
  pen.rect(cx - 4, -36, 8, 24, 1, darker(f.stand, 0.2), FINE);
  pen.rect(cx - 15, -48, 30, 16, 4, f.stand, OUT);
  pen.circle(cx, -40, 4, METAL_LIGHT, FINE);
  pen.line(Path().move(cx - 2.5, -40).line(cx + 2.5, -40), 1.2);
  // The globe, full of balls.
  pen.circle(cx, globeY, r, lighter(GLASS, 0.3), OUT);
  int i = 0;
  // Rows climb from y = -54 in steps of 7.5 while above the limit of -88, which gives five. The
  // count i runs on from row to row, so the three colours don't line up in columns.
  for (double y = globeY + r - 6; y > globeY - r + 4; y -= 7.5) {
    // Half the globe's width at this height, less 5 to hold the balls in from the glass. In the
    // bottom row that is about 15.1 - 5 = 10.1, room for three balls. The max keeps the root's
    // argument from going negative.
    const double half = std::sqrt(std::max(0.0, r * r - (y - globeY) * (y - globeY))) - 5;
    for (double x = cx - half + ((i / 3) % 2) * 3; x <= cx + half; x += 8, ++i) pen.circle(x, y, 3.6, f.balls[i % 3], 1);
  }
  pen.ellipse(cx - 9, globeY - 9, 5, 8, WHITE, 0).alpha(0.55);
  pen.rect(cx - 10, globeY - r - 4, 20, 6, 3, f.stand, OUT);
  drawTopper(pen, f.topper, cx, globeY - r - 4, f.stand);
  return still(f.tag, pen);
}

}  // namespace

void addGumballs(std::vector<Entry>& out) {
  const Flavour flavours[] = {
      {"furni_halloween_gumball_licorice", {0x2f2238, 0x5a3a6e, UI_ORANGE}, 0x5a3a6e, Topper::Bat},
      {"furni_raradovezivuriv_gumball_bobabubbles", {0x5a3522, 0xffb0c8, 0xc9a6ff}, 0xc0392b, Topper::Blossom},
      {"furni_vovirozav_gumball_chocolate", {0x5a3522, 0x7a4a24, SHOP_RED}, GRILL, Topper::Chili},
      {"furni_gumballmachine", {SHOP_RED, UI_YELLOW, UI_BLUE}, SHOP_RED, Topper::Knob},
      {"furni_gumball_sherbet", {0xffb0c8, 0xffe066, 0xa8e6a0}, UI_BLUE, Topper::Swirl},
      {"furni_gumball_hotpepper", {SHOP_RED, UI_ORANGE, UI_YELLOW}, 0x2fa0a0, Topper::Flame},
      {"furni_gumball_bbq", {BBQ_SAUCE, 0xa0521f, UI_ORANGE}, WOOD_DARK, Topper::Flame},
      {"furni_gumball_anchovy", {0x8fa8b8, 0x5a6f80, CREAM}, UI_GREEN, Topper::Fish},
      {"furni_gum_butterscotch", {0xf2b84e, GOLD, 0xfff2b0}, WOOD, Topper::Star},
  };
  // The builder captures its flavour by value because the table is gone once this function
  // returns.
  for (const Flavour& f : flavours) out.push_back({f.tag, [f] { return gumball(f); }});
}

}  // namespace varovaZadi::furniart
