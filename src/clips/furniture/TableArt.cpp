/*
 * Builds the vector drawings for the lobby tables and registers each one under its tag. One call
 * appends an entry per table, holding a callback that draws it on demand from its own copy of a
 * theme row and a width in tiles. The drawing goes from back to front, since later shapes cover
 * earlier ones: shadow, legs, top, cloth, then the food and centrepiece. Coordinates share one
 * origin, with x running right from the table's left end and y zero on the floor and negative
 * upward, so the parts meet only because they all measure from the same height.
 */
#include <cmath>

#include "clips/furniture/FurnitureParts.h"
#include "clips/furniture/FurnitureSymbols.h"

// The lobby's tables: one drawing for every theme and size, each theme a row
// of traits (its top, its legs, its cloth, what stands on it).
namespace varovaZadi::furniart {

using namespace art::palette;

namespace {

// Each enumerator in these lists picks one case in a switch further down. Those switches have no
// default, so a new value compiles but draws nothing until its case is added.
enum class Legs { Straight, Curly, Log, Trestle, Bat, Bamboo, Bolted, Pedestal };
enum class Top { Board, Bun, Burger, Waffle, Log, Marble, Tiles, Mosaic };
enum class Cloth { None, Plain, Checker, Stripes, Plaid, Cobweb, Trim };
enum class Food { Burger, Pizza, Taco, Waffle, Pie, Cookies, Cake, Coconut };
enum class Centre { None, Pumpkin, CandyCane, Baseball, Teapot, Wrench, Corn, Vase, Pepper, Candle, Syrup, Umbrella };

// The rows below fill this struct by position, so a field added or moved here must be added or
// moved in every row.
struct Theme {
  const char* prefix;  // the tag before its size
  // The two cloth colours have a second use: drawTop takes them as tile colours for Top::Tiles and
  // Top::Mosaic, even when the theme has no cloth. Rows with neither a cloth nor such a top leave
  // them at 0, and nothing reads them.
  uint32_t top, legs, cloth, cloth2;
  Legs legStyle;
  Top topStyle;
  Cloth clothStyle;
  Food food;
  Centre centre;
};

// As y is negative above the floor, the front edge starts at y -44 and, being 6 thick, ends at y
// -38, where the legs begin.
constexpr double HEIGHT = 44;  // the top's front edge above the floor
constexpr double THICK = 6;

// Legs run from y -38 down to the floor at 0, so -top, 38, is their full height. They are painted
// before the top, which hides their upper ends wherever the two overlap.
void drawLegs(Pen& pen, const Theme& t, double w) {
  const double top = -HEIGHT + THICK;
  const double xs[] = {9, w - 9};
  switch (t.legStyle) {
    case Legs::Straight:
      for (double x : xs) leg(pen, x, top, 5, t.legs);
      // Only tables wider than 100 get a third leg in the middle.
      if (w > 100) leg(pen, w / 2, top, 5, t.legs);
      break;
    case Legs::Curly:
      curlyLeg(pen, 10, top, t.legs, true);
      curlyLeg(pen, w - 10, top, t.legs, false);
      break;
    case Legs::Log:
      for (double x : xs) {
        pen.rect(x - 5, top, 10, -top, 3, t.legs, OUT);
        pen.ellipse(x, -2, 5, 2, lighter(t.legs, 0.3), FINE);
      }
      break;
    case Legs::Trestle:
      for (double x : xs) {
        // Each strut is stroked twice, ink at width 5 and then colour at 2.6, which leaves 1.2 of
        // ink showing on either side. The ink must come first or it would bury the colour. The
        // second strut leans the other way and crosses over the first.
        pen.line(Path().move(x - 6, 0).line(x + 3, top), 5, INK).line(Path().move(x - 6, 0).line(x + 3, top), 2.6, t.legs);
        pen.line(Path().move(x + 6, 0).line(x - 3, top), 5, INK).line(Path().move(x + 6, 0).line(x - 3, top), 2.6, t.legs);
      }
      break;
    case Legs::Bat:
      for (double x : xs) {
        pen.path(Path().move(x - 2, top).line(x + 2, top).line(x + 3.5, -8).quad(x, 0, x - 3.5, -8).close(), t.legs, FINE);
        pen.rect(x - 2.5, top - 1, 5, 4, 1, darker(t.legs, 0.3), 1);
      }
      break;
    case Legs::Bamboo:
      for (double x : xs) {
        pen.rect(x - 3, top, 6, -top, 2, t.legs, FINE);
        // Joints are 11 apart, at y -28, -17 and -6. The limit of -4 keeps a joint from landing on
        // the floor line.
        for (double y = top + 10; y < -4; y += 11) pen.line(Path().move(x - 3, y).line(x + 3, y), 1.2);
      }
      break;
    case Legs::Bolted:
      for (double x : xs) {
        pen.rect(x - 3.5, top, 7, -top, 0, t.legs, FINE);
        pen.circle(x, top + 5, 1.2, lighter(t.legs, 0.5), 0.8);
      }
      // The cross bar runs from x 9 to w - 9, the centre lines of the two legs, so it has to
      // follow if the values in xs change.
      pen.rect(9, -12, w - 18, 4, 0, t.legs, FINE);
      break;
    case Legs::Pedestal:
      // The post stops at y -3, inside the foot, whose ellipse spans y -5.5 to 1.5 and is painted
      // afterwards to cover the post's end. The foot's half width is a quarter of the table up to
      // 22, so a width of 80 gives 20 and anything from 88 on gives 22.
      pen.rect(w / 2 - 4, top, 8, -top - 3, 0, t.legs, OUT);
      pen.ellipse(w / 2, -2, std::min(22.0, w / 4), 3.5, t.legs, OUT);
      break;
  }
}

// Works in two steps: the switch paints the body of the top, then the tiled styles get their
// coloured strip along the front edge. Tiles and Mosaic therefore share the plain slab with Board.
void drawTop(Pen& pen, const Theme& t, double w) {
  const double y = -HEIGHT;
  switch (t.topStyle) {
    case Top::Board:
    case Top::Tiles:
    case Top::Mosaic:
      slab(pen, 2, w - 4, y, THICK, t.top);
      break;
    case Top::Marble:
      slab(pen, 2, w - 4, y, THICK, t.top);
      pen.line(Path().move(8, y - 3).quad(20, y - 7, 30, y - 4), 1, darker(t.top, 0.2));
      break;
    case Top::Log:
      // The log top is 8 thick instead of 6, so it hangs 2 further down over the leg ends.
      slab(pen, 2, w - 4, y, THICK + 2, t.top);
      for (double x = 10; x < w - 10; x += 18) pen.line(Path().move(x, y + 2).lineBy(9, 0), 1, darker(t.top, 0.35));
      break;
    case Top::Bun:
      // A sesame bun on its side: its crown makes the table top.
      pen.path(Path().move(w / 2, y + THICK).line(w - 2, y + THICK).quad(w, y - 8, w / 2, y - 10).mirrorClose(w / 2), BUN,
               OUT);
      // The step of 13 is odd, so the whole part of x alternates between even and odd and the
      // seeds alternate between two heights: x 12 sits at y - 2, x 25 at y, x 38 at y - 2 again.
      for (double x = 12; x < w - 10; x += 13) pen.ellipse(x, y - 2 + (static_cast<int>(x) % 2) * 2, 1.8, 1, SESAME, 0.8);
      break;
    case Top::Burger:
      // Stacked from the bottom up, heel, patty, cheese and bun, so that each layer covers the
      // upper edge of the one below. The bun is the slanted top face, its far edge shifted by
      // DEPTH_X and DEPTH_Y.
      pen.rect(3, y + 3, w - 8, 5, 2.5, BUN_HEEL, OUT);
      pen.rect(1, y - 2, w - 4, 6, 3, PATTY_WELL_DONE, OUT);
      scallops(pen, 2, w - 4, y - 3, 2, CHEESE, static_cast<int>(w / 14));
      pen.path(Path().move(2, y - 3).line(w - 4, y - 3).line(w - 2 + DEPTH_X, y - 3 + DEPTH_Y * 1.2)
                   .line(6 + DEPTH_X, y - 3 + DEPTH_Y * 1.2).close(),
               BUN, OUT);
      break;
    case Top::Waffle:
      slab(pen, 2, w - 4, y, THICK, t.top);
      for (double x = 10; x < w - 4; x += 10) pen.line(Path().move(x, y).lineBy(DEPTH_X * 1.6, DEPTH_Y * 1.6), 1.2, darker(t.top, 0.3));
      // The long groove lies at 0.8 of the depth offset and the slanted grooves run to 1.6, so it
      // crosses them at their midpoints.
      pen.line(Path().move(2 + DEPTH_X * 0.8, y + DEPTH_Y * 0.8).line(w - 4 + DEPTH_X * 0.8, y + DEPTH_Y * 0.8), 1.2,
               darker(t.top, 0.3));
      break;
  }
  if (t.topStyle == Top::Tiles || t.topStyle == Top::Mosaic) {
    // Tiles cycles through the first two colours only, Mosaic through all four.
    const uint32_t colours[] = {t.cloth, t.cloth2, WHITE, UI_BLUE};
    const double step = t.topStyle == Top::Tiles ? 12 : 7;
    int i = 0;
    // A tile is drawn only if it fits whole before w - 4. At a width of 100 with step 12 that
    // gives seven tiles from x 4 to 88, and the slab shows in the remaining 8. Each tile is inset
    // by 0.5 on both sides, leaving a joint 1 wide.
    for (double x = 4; x + step <= w - 4; x += step, ++i) {
      pen.rect(x + 0.5, y + 0.5, step - 1, THICK - 1, 0.5, colours[i % (t.topStyle == Top::Tiles ? 2 : 4)], 0.8);
    }
  }
}

// The cloth hangs 15 down from the front edge, from y -44 to -29, so it covers the 6 of the top's
// edge and the upper part of the legs. It must be drawn after both.
void drawCloth(Pen& pen, const Theme& t, double w) {
  const double y = -HEIGHT;
  const double drop = 15;
  switch (t.clothStyle) {
    case Cloth::None:
      return;
    case Cloth::Plain:
    case Cloth::Cobweb:
      // The scallops are placed 3 above the panel's lower edge and painted first, so the panel
      // covers whatever part of them lies above that edge.
      scallops(pen, 0, w - 2, y + drop - 3, 2.5, t.cloth, static_cast<int>(w / 16));
      pen.rect(0, y, w - 2, drop, 0, t.cloth, OUT);
      break;
    case Cloth::Trim:
      pen.rect(0, y, w - 2, drop, 0, t.cloth, OUT);
      // The hem starts 4 above the panel's lower edge and is 5 high, so it sticks out 1 below and
      // hides the panel's bottom outline.
      pen.rect(0, y + drop - 4, w - 2, 5, 2, t.cloth2, FINE);
      break;
    case Cloth::Checker: {
      pen.rect(0, y, w - 2, drop, 0, t.cloth, OUT);
      const double s = 5;
      // Three rows of 5 fill the drop of 15 exactly, as row * s takes the values 0, 5 and 10. Odd
      // rows start one column in, which makes the squares alternate.
      for (int row = 0; row * s < drop - 1; ++row)
        for (int col = row % 2; col * s < w - 3; col += 2) pen.rect(col * s + 0.5, y + row * s, s, s, 0, t.cloth2, 0);
      // The squares are painted over the panel's own outline, so the outline is drawn once more on
      // top.
      pen.line(Path().move(0, y).line(w - 2, y).line(w - 2, y + drop).line(0, y + drop).close(), OUT);
      break;
    }
    case Cloth::Stripes: {
      pen.rect(0, y, w - 2, drop, 0, t.cloth, OUT);
      const uint32_t band[] = {t.cloth2, UI_YELLOW, UI_GREEN, UI_BLUE};
      int i = 0;
      // Stripes are 3.5 wide and 8 apart, which leaves 4.5 of cloth between them. The limit of w -
      // 6 makes the last one end before the panel's edge at w - 2.
      for (double x = 4; x < w - 6; x += 8, ++i) pen.rect(x, y + 1, 3.5, drop - 2, 0, band[i % 4], 0);
      break;
    }
    case Cloth::Plaid:
      pen.rect(0, y, w - 2, drop, 0, t.cloth, OUT);
      // The bands are translucent so that they deepen where they cross: one layer at 0.6 lets 0.4
      // of the cloth through, two layers only 0.16.
      for (double x = 6; x < w - 4; x += 10) pen.rect(x, y + 1, 3, drop - 2, 0, t.cloth2, 0).alpha(0.6);
      pen.rect(1, y + 6, w - 4, 3, 0, t.cloth2, 0).alpha(0.6);
      break;
  }
  if (t.clothStyle == Cloth::Cobweb) {
    // The web hangs from a point 12 in from the right end and 1 below the top edge.
    const double cx = w - 12, cy = y + 1;
    // Angles are in degrees, and since y grows downward, those between 90 and 180 point down and
    // to the left. At 135 the thread ends about 7.8 left of and 7.8 below its start. The steepest
    // one drops about 10.8, so the web stays on the cloth.
    for (double a : {100.0, 135.0, 170.0}) {
      const double r = a * 3.14159 / 180;
      pen.line(Path().move(cx, cy).lineBy(11 * std::cos(r), 11 * std::sin(r)), 0.9, WHITE);
    }
    pen.line(Path().move(cx - 2, cy + 5).quad(cx - 6, cy + 5, cx - 8, cy + 2), 0.9, WHITE);
    pen.line(Path().move(cx - 3, cy + 9).quad(cx - 8, cy + 9, cx - 11, cy + 5), 0.9, WHITE);
  }
}

// The point x, y is where the food rests on the table, and the shapes are built upward from it.
// Foods on a plate start at y - 3 to sit above its base, while the coconut has no plate and its
// circle of radius 7 around y - 7 touches the table itself.
void drawFood(Pen& pen, const Theme& t, double x, double y) {
  switch (t.food) {
    case Food::Burger:
      burgerPlate(pen, x, y);
      break;
    case Food::Pizza:
      plate(pen, x, y);
      pen.path(Path().move(x - 10, y - 3).line(x + 10, y - 3).line(x + 1, y - 9).close(), CHEESE, FINE);
      pen.circle(x - 2, y - 5, 1.3, TOMATO, 0).circle(x + 4, y - 4.5, 1.3, TOMATO, 0);
      break;
    case Food::Taco:
      plate(pen, x, y);
      pen.path(Path().move(x - 9, y - 3).quad(x, y - 18, x + 9, y - 3).close(), 0xf2c14e, FINE);
      pen.path(Path().move(x - 6, y - 7).quad(x, y - 13, x + 6, y - 7).close(), LETTUCE, 1);
      break;
    case Food::Waffle:
      plate(pen, x, y);
      pen.rect(x - 8, y - 8, 16, 5, 1.5, 0xe0a040, FINE);
      pen.rect(x - 3, y - 10, 6, 2.5, 1, MAYO, 0.8);
      break;
    case Food::Pie:
      plate(pen, x, y);
      pen.path(Path().move(x - 10, y - 3).line(x + 10, y - 3).quad(x + 9, y - 10, x, y - 10).quad(x - 9, y - 10, x - 10, y - 3)
                   .close(),
               0xf28c28, FINE);
      pen.line(Path().move(x - 7, y - 7).lineBy(14, 0), 1, lighter(0xf28c28, 0.4));
      break;
    case Food::Cookies:
      plate(pen, x, y);
      pen.circle(x - 4, y - 5, 3.5, 0xd9a066, 1).circle(x + 4, y - 5, 3.5, 0xd9a066, 1);
      pen.circle(x - 4, y - 5, 0.9, HAIR_DARK_BROWN, 0).circle(x + 4, y - 6, 0.9, HAIR_DARK_BROWN, 0);
      break;
    case Food::Cake:
      plate(pen, x, y);
      pen.rect(x - 6, y - 11, 12, 8, 1.5, 0xffc0d0, FINE);
      pen.rect(x - 6, y - 11, 12, 3, 1.5, CREAM_LIGHT, 1);
      pen.circle(x, y - 13, 1.8, TOMATO, 0.8);
      break;
    case Food::Coconut:
      pen.circle(x, y - 7, 7, 0x8a5a32, FINE);
      pen.line(Path().move(x + 2, y - 12).line(x + 7, y - 22), 1.4, SHOP_RED);
      pen.path(Path().move(x + 3, y - 20).quad(x + 9, y - 27, x + 15, y - 20).close(), UI_PURPLE, 1);
      break;
  }
}

// Takes the same kind of resting point as drawFood, so drawTable can put either one in a place.
// Apart from choosing the case, the theme matters only to the wrench.
void drawCentre(Pen& pen, const Theme& t, double x, double y) {
  switch (t.centre) {
    case Centre::None:
      break;
    case Centre::Pumpkin:
      pen.ellipse(x, y - 8, 10, 8, 0xf28c28, FINE).ellipse(x, y - 8, 4, 8, 0xf7a14a, 1);
      pen.rect(x - 1.5, y - 19, 3, 4, 1, GRASS_DARK, 1);
      pen.path(Path().move(x - 6, y - 10).line(x - 3, y - 13).line(x - 1, y - 10).close(), 0x5a2a10, 0);
      pen.path(Path().move(x + 6, y - 10).line(x + 3, y - 13).line(x + 1, y - 10).close(), 0x5a2a10, 0);
      pen.path(Path().move(x - 5, y - 6).quad(x, y - 2, x + 5, y - 6).close(), 0x5a2a10, 0);
      break;
    case Centre::CandyCane: {
      Path cane;
      cane.move(x, y).line(x, y - 18).quad(x, y - 24, x + 5, y - 24).quad(x + 9, y - 24, x + 9, y - 19);
      pen.line(cane, 5, INK).line(cane, 3, WHITE);
      // Four stripes, at 3, 8, 13 and 18 above the foot, stay on the straight shaft, which ends at
      // 18 where the hook begins.
      for (double yy = -3; yy > -20; yy -= 5) pen.line(Path().move(x - 1.4, y + yy).lineBy(2.8, -2), 1.5, SHOP_RED);
      break;
    }
    case Centre::Baseball:
      pen.circle(x, y - 6, 6, WHITE, FINE);
      pen.line(Path().move(x - 3, y - 11).quad(x - 1, y - 6, x - 3, y - 1), 1, SHOP_RED);
      pen.line(Path().move(x + 3, y - 11).quad(x + 1, y - 6, x + 3, y - 1), 1, SHOP_RED);
      break;
    case Centre::Teapot:
      pen.ellipse(x, y - 7, 8, 7, 0x6fb0a0, FINE);
      pen.line(Path().move(x + 7, y - 8).quad(x + 13, y - 12, x + 14, y - 14), 2.5);
      pen.circle(x, y - 15, 2, 0x6fb0a0, 1);
      pen.path(Path().move(x - 3, y - 10).line(x - 1, y - 13).line(x + 1, y - 10).line(x - 1, y - 8).close(), 0xffb0c8, 0.6);
      break;
    case Centre::Wrench: {
      Path w;
      w.move(x - 12, y - 2).line(x + 8, y - 6);
      pen.line(w, 5, INK).line(w, 3, METAL);
      // The small circle is filled with the table top's colour, so it reads as a gap in the
      // wrench's head.
      pen.circle(x + 10, y - 6.5, 3.5, METAL, FINE).circle(x + 11, y - 7.5, 1.3, t.top, 0);
      break;
    }
    case Centre::Corn:
      pen.ellipse(x, y - 9, 4, 9, CHEESE, FINE);
      for (double yy = -15; yy < -3; yy += 3) pen.line(Path().move(x - 3, y + yy).lineBy(6, 0), 0.7, 0xd9a400);
      // The two husk leaves are painted after the cob so that they wrap over its sides.
      pen.path(Path().move(x - 2, y).quad(x - 10, y - 8, x - 6, y - 17).quad(x - 4, y - 8, x, y).close(), GRASS, 1);
      pen.path(Path().move(x + 2, y).quad(x + 10, y - 8, x + 6, y - 17).quad(x + 4, y - 8, x, y).close(), GRASS, 1);
      break;
    case Centre::Vase:
      pen.path(Path().move(x, y).line(x + 4, y).quad(x + 7, y - 6, x + 3, y - 11).mirrorClose(x), 0x9fe0ff, FINE);
      for (double dx : {-5.0, 0.0, 5.0}) {
        pen.line(Path().move(x, y - 10).line(x + dx, y - 19), 1, GRASS_EDGE);
        pen.circle(x + dx, y - 20, 2.6, dx == 0 ? 0xffb0c8 : 0xffe066, 1);
      }
      break;
    case Centre::Pepper:
      pen.path(Path().move(x - 2, y - 16).quad(x + 8, y - 14, x + 4, y - 3).quad(x, y + 1, x - 3, y - 8).close(), SHOP_RED,
               FINE);
      pen.line(Path().move(x - 2, y - 16).quad(x - 3, y - 20, x, y - 21), 1.6, GRASS_EDGE);
      break;
    case Centre::Candle:
      pen.rect(x - 2.5, y - 14, 5, 14, 1, CREAM_LIGHT, FINE);
      pen.path(Path().move(x, y - 22).quad(x + 3, y - 17, x, y - 15).quad(x - 3, y - 17, x, y - 22).close(), GOLD, 1);
      // The dish comes last because it has to cover the candle's foot.
      pen.ellipse(x, y - 1, 7, 2, SHOP_RED, 1);
      break;
    case Centre::Syrup:
      pen.path(Path().move(x, y).line(x + 4, y).line(x + 4, y - 10).quad(x + 4, y - 14, x + 1.5, y - 15).line(x + 1.5, y - 19)
                   .mirrorClose(x),
               0xa0521f, FINE);
      pen.rect(x - 2, y - 21, 4, 3, 1, SHOP_RED, 1);
      break;
    case Centre::Umbrella:
      pen.line(Path().move(x, y).line(x + 2, y - 22), 1.5);
      pen.path(Path().move(x - 10, y - 18).quad(x + 2, y - 32, x + 14, y - 22).quad(x + 2, y - 24, x - 10, y - 18).close(),
               SHOP_RED, FINE);
      break;
  }
}

// Draws one complete table. The width comes from span, and everything else follows from the theme
// and that width.
std::shared_ptr<rt::SymbolDef> drawTable(const std::string& tag, const Theme& t, int tiles) {
  const double w = span(tiles);
  Pen pen;
  floorShadow(pen, 4, w - 2);
  drawLegs(pen, t, w);
  drawTop(pen, t, w);
  drawCloth(pen, t, w);
  // What stands on top, along the middle of the top face.
  const double y = -HEIGHT + DEPTH_Y * 0.8;
  // There is one place fewer than tiles: 1, 2 or 3 places for tables of 2, 3 or 4 tiles.
  const int seats = tiles - 1;
  const double first = 4 + DEPTH_X * 0.8, last = w - 8 + DEPTH_X * 0.8;
  // Dividing by seats + 1 leaves an equal gap at both ends as well as between places. A single
  // place lands halfway, three land at a quarter, a half and three quarters.
  const double step = (last - first) / (seats + 1);
  const bool centred = t.centre != Centre::None;
  for (int i = 1; i <= seats; ++i) {
    const double x = first + step * i;
    // With an odd number of places the centrepiece takes the middle one instead of food. A themed
    // table of 2 tiles has just one place, so it shows the centrepiece and no food.
    if (centred && seats % 2 == 1 && i == (seats + 1) / 2) {
      drawCentre(pen, t, x, y);
    } else {
      drawFood(pen, t, x, y);
    }
  }
  // An even number has no middle place, so the centrepiece is added to the left of the first dish,
  // at 0.45 of a step. It is painted last and overlaps that dish if the two touch.
  if (centred && seats % 2 == 0) drawCentre(pen, t, first + step * 0.45, y);
  return still(tag, pen);
}

// Themes, in catalogue order.
const Theme kThemes[] = {
    {"furni_halloween_table", 0x5a3a6e, 0x2f2238, 0x7a4a9e, 0xf28c28, Legs::Curly, Top::Board, Cloth::Cobweb, Food::Cookies,
     Centre::Pumpkin},
    {"furni_raradovezivuriv_table", 0xc0392b, 0x2f2238, 0, 0, Legs::Straight, Top::Board, Cloth::None, Food::Burger,
     Centre::Teapot},
    {"furni_vovirozav_table", 0x9aa1ab, 0x55585e, 0, 0, Legs::Bolted, Top::Board, Cloth::None, Food::Burger, Centre::Wrench},
    {"furni_thanksgiving_table", WOOD, WOOD_DARK, 0xe07b2a, 0x8a3a1a, Legs::Straight, Top::Board, Cloth::Plaid, Food::Pie,
     Centre::Corn},
    {"furni_christmas_table", WOOD, WOOD_DARK, SHOP_RED, WHITE, Legs::Straight, Top::Board, Cloth::Trim, Food::Cookies,
     Centre::CandyCane},
    {"furni_baseball_table", 0x6dbb45, WOOD_LIGHT, 0, 0, Legs::Bat, Top::Board, Cloth::None, Food::Burger, Centre::Baseball},
    {"furni_dabrelletable", 0xf3eee6, 0x3b3b4a, 0, 0, Legs::Curly, Top::Marble, Cloth::None, Food::Cake, Centre::Vase},
    {"furni_kelvara_table", 0xd9b36a, 0xa0783a, 0, 0, Legs::Bamboo, Top::Board, Cloth::None, Food::Coconut, Centre::Umbrella},
    {"furni_tacotable", 0xf2c14e, WOOD_DARK, SHOP_RED, 0x2fa0a0, Legs::Straight, Top::Board, Cloth::Stripes, Food::Taco,
     Centre::Pepper},
    {"furni_burgertable", BUN, PATTY_WELL_DONE, 0, 0, Legs::Pedestal, Top::Burger, Cloth::None, Food::Burger, Centre::None},
    {"furni_burgertable2", BUN, WOOD_DARK, 0, 0, Legs::Straight, Top::Bun, Cloth::None, Food::Burger, Centre::None},
    {"furni_pizzatable", WOOD, WOOD_DARK, WHITE, SHOP_RED, Legs::Straight, Top::Board, Cloth::Checker, Food::Pizza,
     Centre::Candle},
    {"furni_cabin2", 0xb07a44, 0x8a5a32, 0, 0, Legs::Log, Top::Log, Cloth::None, Food::Waffle, Centre::Syrup},
    {"furni", WOOD_LIGHT, WOOD_DARK, 0, 0, Legs::Straight, Top::Board, Cloth::None, Food::Burger, Centre::None},
};

// The themes from here on are registered one by one in addTables, which supplies their whole tags,
// so their prefix is not read. Tiles and mosaics carry cloth colours because drawTop uses them for
// the strip.
const Theme kTiles = {"", 0xfff6e6, 0x2f6f9f, 0x2f8fd8, 0xffd23f, Legs::Trestle, Top::Tiles, Cloth::None, Food::Burger,
                      Centre::None};
const Theme kMosaic = {"", 0xfff6e6, 0x8a4b24, 0xe8473b, 0x6fcf3a, Legs::Straight, Top::Mosaic, Cloth::None, Food::Burger,
                       Centre::None};
const Theme kTilesLarge = {"", 0xfff6e6, 0x2f6f9f, 0x2f8fd8, 0xffd23f, Legs::Trestle, Top::Tiles, Cloth::None, Food::Burger,
                           Centre::Vase};
const Theme kMosaicLarge = {"", 0xfff6e6, 0x8a4b24, 0xe8473b, 0x6fcf3a, Legs::Straight, Top::Mosaic, Cloth::Trim, Food::Cake,
                            Centre::Candle};
const Theme kTiki = {"", 0x8a5a32, 0x5a3a1e, 0xd9b36a, 0xf28c28, Legs::Trestle, Top::Log, Cloth::None, Food::Coconut,
                     Centre::Umbrella};
const Theme kWaffle = {"", 0xe0a040, 0x8a5a32, 0, 0, Legs::Log, Top::Waffle, Cloth::None, Food::Waffle, Centre::Syrup};

}  // namespace

// Appends to out and leaves what is already there. The 14 theme rows in three sizes, less the two
// skipped below, give 40 entries, and the single tables add 6.
void addTables(std::vector<Entry>& out) {
  const struct {
    const char* suffix;
    int tiles;
  } sizes[] = {{"_small", 2}, {"_medium", 3}, {"_large", 4}};
  // The size normally follows the prefix, as in furni_halloween_table_small.
  for (const Theme& theme : kThemes) {
    const std::string prefix = theme.prefix;
    for (const auto& size : sizes) {
      // The plain tables are "furni_small_table" and so on; the bun family
      // has no medium table (its medium tag is the boombox).
      std::string tag = prefix == "furni" ? "furni" + std::string(size.suffix) + "_table" : prefix + size.suffix;
      if (prefix == "furni_burgertable2" && size.tiles == 3) continue;
      if (prefix == "furni_kelvara_table" && size.tiles == 4) continue;
      // The callback runs after this function has returned, so it holds its own copies of the tag,
      // theme and tile count. A reference to the local size table would dangle.
      out.push_back({tag, [tag, theme, tiles = size.tiles] { return drawTable(tag, theme, tiles); }});
    }
  }
  // These tags do not follow the prefix and size pattern, and all of them are 4 tiles wide,
  // including those with medium in the tag.
  const struct {
    const char* tag;
    const Theme* theme;
    int tiles;
  } others[] = {
      {"furni_tiki_table", &kTiki, 4},          {"furni_tiles_table_medium", &kTiles, 4},
      {"furni_tiles_table_large", &kTilesLarge, 4},  {"furni_tiles_table_medium2", &kMosaic, 4},
      {"furni_tiles_table_large2", &kMosaicLarge, 4}, {"furni_cabin2_waffletable", &kWaffle, 4},
  };
  for (const auto& o : others) {
    std::string tag = o.tag;
    // The row is copied out of the pointer so that the lambda captures a Theme by value.
    Theme theme = *o.theme;
    out.push_back({tag, [tag, theme, tiles = o.tiles] { return drawTable(tag, theme, tiles); }});
  }
}

}  // namespace varovaZadi::furniart
