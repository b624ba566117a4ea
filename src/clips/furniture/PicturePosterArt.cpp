/*
 * Draws the pictures for one family of posters and passes them with their tags and colours to
 * addPosters. A picture function is given the sheet's middle and half-sizes and places its shapes
 * from those. Many measure in u, the scale from unit, which keeps their proportions on any sheet;
 * those that should fill a wide sheet or reach its edges use fractions of hw and hh instead. Later
 * shapes cover earlier ones, so backgrounds and bodies come before faces, hats and trimmings. Some
 * drawings serve several posters, with lambdas in the table fixing the settings that differ.
 */
#include <algorithm>
#include <cmath>

#include "clips/furniture/FurnitureParts.h"
#include "clips/furniture/FurnitureSymbols.h"

// The picture posters: the shop's friends and rivals, its mascots, the
// painted window and the breakfast and island prizes.
namespace varovaZadi::furniart {

using namespace art::palette;

namespace {

// Gives the scale at which the shorter half-size counts as 40 units. A sheet with half-sizes 60
// and 20 gets 0.5, so a shape reaching 26 * u goes 13 points from the middle and stays inside the
// short side.
double unit(double hw, double hh) { return std::min(hw, hh) / 40; }

// A cartoon head: its face, hair or hat drawn by the caller.
void head(Pen& pen, double cx, double cy, double r, uint32_t skin) {
  // The face is scaled so that a head of radius 14 gets one of the usual size, and it sits a
  // little low to leave room for a hat or hair. Callers must draw those after this call or the
  // head will cover them.
  pen.circle(cx, cy, r, skin, OUT);
  face(pen, cx, cy + r * 0.15, r / 14, false);
}

void burgerzilla(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  // Five towers, at -0.8, -0.4, 0, 0.4 and 0.8 of the half-width. They end at 0.95 of the
  // half-height, just short of the bottom edge.
  for (double x = -0.8; x <= 0.8; x += 0.4) pen.rect(cx + x * hw - 5 * u, cy + hh * 0.55, 10 * u, hh * 0.4, 1, 0x4a4a6a, 1);
  pen.rect(cx - 18 * u, cy + 6 * u, 36 * u, 26 * u, 10 * u, GRASS_DARK, OUT);
  // The burger is the monster's head, standing just above the top of the green body. The horns and
  // the zigzag of teeth are laid over it, so they have to follow it.
  miniBurger(pen, cx, cy + 4 * u, 2.2 * u);
  for (double s : {-1.0, 1.0}) pen.path(Path().move(cx + s * 6 * u, cy - 14 * u).line(cx + s * 10 * u, cy - 26 * u).line(cx + s * 13 * u, cy - 15 * u).close(), GRASS, 1);
  pen.path(Path().move(cx - 8 * u, cy - 6 * u).line(cx - 4 * u, cy - 2 * u).line(cx, cy - 6 * u).line(cx + 4 * u, cy - 2 * u).line(cx + 8 * u, cy - 6 * u)
               .close(),
           WHITE, 1);
}

void perfection(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  pen.circle(cx, cy, 30 * u, GOLD_PALE, 0).alpha(0.8);
  miniBurger(pen, cx, cy + 12 * u, 2.1 * u);
  // Three stars 18 units apart, with the middle one lifted by 5 to form a shallow arch.
  for (int i = 0; i < 3; ++i) star(pen, cx - 18 * u + i * 18 * u, cy - 20 * u - (i == 1 ? 5 : 0) * u, 5 * u, 2 * u, GOLD, 5, 1);
}

void quarrow(Pen& pen, double cx, double cy, double hw, double hh) {
  // A round blue bird swooping in with a burger in its feet, speed lines
  // trailing behind it.
  const double r = hh * 0.78, bx = cx - hw * 0.08, by = cy - hh * 0.12;
  for (int i = 0; i < 3; ++i) {
    const double y = by - r * 0.5 + i * r * 0.5;
    pen.line(Path().move(cx - hw * 0.92, y).line(bx - r * 1.3 - (i % 2) * 3, y), 1.4, UI_BLUE).alpha(0.6);
  }
  pen.path(Path().move(bx - r * 0.9, by - r * 0.1).quad(bx - r * 1.7, by - r * 0.3, bx - r * 1.6, by + r * 0.5).quad(bx - r * 1.2, by + r * 0.2, bx - r * 0.8, by + r * 0.4)
               .close(),
           darker(UI_BLUE, 0.2), FINE);
  pen.circle(bx, by, r, UI_BLUE, OUT);
  pen.ellipse(bx + r * 0.1, by + r * 0.35, r * 0.6, r * 0.45, lighter(UI_BLUE, 0.55), 0);
  // The near wing, swept back in the swoop.
  pen.path(Path().arc(0, 0, r * 0.55, r * 0.3, 0, 360).close().transformed(rt::Matrix::fromTransform(bx - r * 0.2, by + r * 0.15, 1, 1, -20)),
           darker(UI_BLUE, 0.15), FINE);
  pen.circle(bx + r * 0.45, by - r * 0.3, r * 0.2, WHITE, 1).circle(bx + r * 0.5, by - r * 0.28, r * 0.1, INK, 0);
  pen.path(Path().move(bx + r * 0.85, by - r * 0.2).line(bx + r * 1.45, by).line(bx + r * 0.85, by + r * 0.2).close(), UI_ORANGE, 1);
  pen.ellipse(bx + r * 0.2, by + r * 0.1, r * 0.16, r * 0.1, CHEEK, 0).alpha(0.7);
  for (double s : {-1.0, 1.0}) pen.line(Path().move(bx + s * r * 0.25, by + r * 0.9).lineBy(0, r * 0.35), 1.2, UI_ORANGE);
  miniBurger(pen, cx + hw * 0.66, cy + hh * 0.9, hh * 0.068);
}

void critic(Pen& pen, double cx, double cy, double hw, double hh) {
  // The critic in his beret, one eyebrow up behind his monocle, his notebook
  // held out and four stars given of five.
  const double r = hh * 0.72, hx = cx - hw * 0.76, hy = cy + hh * 0.12;
  pen.path(Path().move(hx - r * 1.1, cy + hh).quad(hx - r, hy + r * 0.6, hx, hy + r * 0.6).quad(hx + r, hy + r * 0.6, hx + r * 1.1, cy + hh).close(), 0x2f2238, FINE);
  head(pen, hx, hy, r, SKIN_PALE);
  pen.path(Path().move(hx - r * 1.05, hy - r * 0.45).quad(hx - r * 0.9, hy - r * 1.35, hx + r * 0.2, hy - r * 1.2).quad(hx + r * 1.2, hy - r * 1.05, hx + r * 0.95, hy - r * 0.5)
               .quad(hx, hy - r * 0.75, hx - r * 1.05, hy - r * 0.45)
               .close(),
           SHOP_RED_DARK, FINE);
  pen.line(Path().move(hx + r * 0.1, hy - r * 1.2).lineBy(0, -r * 0.25), 1.5, SHOP_RED_DARK);
  // The lens goes on after the face and the raised brow after the lens, so both stay visible.
  pen.circle(hx + r * 0.32, hy - r * 0.02, r * 0.32, GLASS, 1).alpha(0.8);
  pen.line(Path().move(hx + r * 0.62, hy + r * 0.1).quad(hx + r * 0.8, hy + r * 0.6, hx + r * 0.5, hy + r * 0.9), 0.8, GOLD);
  pen.line(Path().move(hx + r * 0.1, hy - r * 0.48).quad(hx + r * 0.32, hy - r * 0.68, hx + r * 0.6, hy - r * 0.5), 1.2);
  // The notebook, its lines of notes, and the pen.
  const double nx = cx - hw * 0.5, nw = hw * 0.24;
  pen.rect(nx, cy - hh * 0.75, nw, hh * 1.5, 1.5, CREAM_LIGHT, FINE);
  for (int i = 0; i < 4; ++i) {
    const double y = cy - hh * 0.4 + i * hh * 0.3;
    pen.line(Path().move(nx + 3, y).line(nx + nw - 3 - (i % 2) * 4, y), 1, UI_BLUE).alpha(0.7);
  }
  pen.line(Path().move(nx + nw + 1, cy + hh * 0.6).line(nx + nw + 5, cy - hh * 0.5), 2, UI_RED);
  // Five stars at steps of 0.23 end at -0.04 + 4 * 0.23 = 0.88 of the half-width. A sixth at this
  // spacing would leave the sheet.
  const double first = cx - hw * 0.04, step = hw * 0.23;
  for (int i = 0; i < 5; ++i) {
    const double y = cy - (i % 2 ? 0 : hh * 0.12);
    // Stars 0 to 3 are gold and the last is dim, so the 4 here is the rating.
    star(pen, first + i * step, y, hh * 0.48, hh * 0.21, i < 4 ? GOLD : CREAM_DIM, 5, 1.2);
  }
}

void window(Pen& pen, double cx, double cy, double hw, double hh) {
  // A sunny window on the wall: sky, a hill, a cloud, the frame's cross.
  pen.rect(cx - hw, cy - hh, hw * 2, hh * 2, 0, SKY_TOP, 0);
  pen.path(Path().move(cx - hw, cy + hh * 0.4).quad(cx - hw * 0.2, cy, cx + hw, cy + hh * 0.5).line(cx + hw, cy + hh).line(cx - hw, cy + hh).close(), GRASS,
           0);
  pen.circle(cx + hw * 0.55, cy - hh * 0.55, hh * 0.22, SUN, 1);
  // Each puff is an x offset in half-widths, a y offset in half-heights and a radius in
  // half-heights. Taking the radius from one side alone keeps the puffs round on any sheet.
  const double puffs[][3] = {{-0.55, -0.48, 0.12}, {-0.4, -0.55, 0.16}, {-0.25, -0.48, 0.12}};
  for (const auto& puff : puffs) pen.circle(cx + hw * puff[0], cy + hh * puff[1], hh * puff[2], CLOUD, 1.2);
  // The cross comes after the scenery so that the view seems to lie behind it, and the valance is
  // last so that it hangs over the top of the upright bar.
  pen.rect(cx - 2.5, cy - hh, 5, hh * 2, 0, CREAM_LIGHT, 1).rect(cx - hw, cy - 2.5, hw * 2, 5, 0, CREAM_LIGHT, 1);
  scallops(pen, cx - hw, cx + hw, cy - hh, hh * 0.12, SHOP_RED, 5);
}

void ship(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  pen.rect(cx - hw, cy + hh * 0.45, hw * 2, hh * 0.55, 0, 0x2f8fd8, 0);
  // With a sheet no taller than it is wide, the hull's bottom at 22 units is 0.55 of the
  // half-height, a little below the sea's surface at 0.45.
  pen.path(Path().move(cx - 30 * u, cy + 4 * u).line(cx + 32 * u, cy + 4 * u).line(cx + 22 * u, cy + 22 * u).line(cx - 24 * u, cy + 22 * u).close(), SHOP_RED, OUT);
  pen.rect(cx - 18 * u, cy - 10 * u, 30 * u, 14 * u, 2, WHITE, FINE);
  for (int i = 0; i < 3; ++i) pen.circle(cx - 12 * u + i * 9 * u, cy - 3 * u, 2.5 * u, GLASS, 1);
  pen.rect(cx + 4 * u, cy - 26 * u, 8 * u, 16 * u, 1, UI_YELLOW, FINE);
  // The burger stands on the funnel: cx + 8 * u is the funnel's middle and cy - 26 * u its top, so
  // it has to move with the funnel.
  miniBurger(pen, cx + 8 * u, cy - 26 * u, 0.6 * u);
  // The wave is drawn last, across the foot of the hull, so the ship seems to sit in the water. It
  // leaves and rejoins 0.5 of the half-height at the left edge, the middle and the right edge.
  pen.line(Path().move(cx - hw, cy + hh * 0.5).quad(cx - hw * 0.5, cy + hh * 0.4, cx, cy + hh * 0.5).quad(cx + hw * 0.5, cy + hh * 0.6, cx + hw, cy + hh * 0.5), 1.5, WHITE);
}

void island(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  pen.rect(cx - hw, cy + hh * 0.3, hw * 2, hh * 0.7, 0, 0x4ac3df, 0);
  pen.ellipse(cx - hw * 0.35, cy + hh * 0.4, hw * 0.45, hh * 0.25, 0xf2d49a, FINE);
  pen.line(Path().move(cx - hw * 0.4, cy + hh * 0.3).quad(cx - hw * 0.45, cy - hh * 0.2, cx - hw * 0.25, cy - hh * 0.55), 3 * u, 0xa0783a);
  for (int i = 0; i < 4; ++i) {
    // The fronds point at -160, -115, -70 and -25 degrees, upwards because y grows downwards.
    // Their base (x, y) repeats the trunk's end point, and the two must change together.
    const double a = (-160 + i * 45) * 3.14159 / 180, x = cx - hw * 0.25, y = cy - hh * 0.55;
    // The curve's control point is lifted by 6 units and the tip lowered by 4, which makes each
    // frond rise first and then droop.
    pen.path(Path().move(x, y).quad(x + 12 * u * std::cos(a), y + 10 * u * std::sin(a) - 6 * u, x + 18 * u * std::cos(a), y + 14 * u * std::sin(a) + 4 * u)
                 .quad(x + 8 * u * std::cos(a), y + 8 * u * std::sin(a), x, y)
                 .close(),
             GRASS, 1);
  }
  drinkCup(pen, cx + hw * 0.45, cy + hh * 0.35, UI_ORANGE, 1.2 * u);
}

void calypso(Pen& pen, double cx, double cy, double hw, double hh) {
  for (int i = 0; i < 5; ++i) {
    // Puts each band in the middle of its fifth of the height, at -0.8, -0.4, 0, 0.4 and 0.8 of
    // the half-height.
    const double y = cy - hh + hh * 0.4 * i + hh * 0.2;
    const uint32_t colours[] = {SHOP_RED, UI_YELLOW, UI_GREEN, UI_ORANGE, UI_BLUE};
    // Both edges bend by the same amount, so the band stays 5 points deep. The control points are
    // 6 above the ends, which lifts the middle by 3.
    pen.path(Path().move(cx - hw, y).quad(cx, y - 6, cx + hw, y).line(cx + hw, y + 5).quad(cx, y - 1, cx - hw, y + 5).close(), colours[i], 0);
  }
  // The two shapes are spaced by height but sized by width. The lower handle ends at 0.2 * hh +
  // 1.1 * hw, which stays on the sheet while hw is at most about 0.73 of hh.
  for (double y : {-0.55, 0.2}) {
    pen.ellipse(cx, cy + hh * y, hw * 0.45, hw * 0.6, 0xf2c14e, FINE);
    pen.line(Path().move(cx, cy + hh * y + hw * 0.6).line(cx, cy + hh * y + hw * 1.1), 1.5);
  }
}

void fiesta(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  pen.line(Path().move(cx - hw, cy - hh * 0.7).quad(cx, cy - hh * 0.45, cx + hw, cy - hh * 0.7), 1);
  for (int i = 0; i < 5; ++i) {
    // Each pennant is centred in its fifth of the width, so the five go from -0.8 to 0.8 of the
    // half-width.
    const double x = cx - hw + (i + 0.5) * hw * 0.4;
    const uint32_t c[] = {SHOP_RED, UI_YELLOW, UI_GREEN, UI_BLUE, UI_PURPLE};
    pen.path(Path().move(x - 4 * u, cy - hh * 0.64).line(x + 4 * u, cy - hh * 0.64).line(x, cy - hh * 0.5).close(), c[i], 0.8);
  }
  pen.path(Path().move(cx - 18 * u, cy + 14 * u).quad(cx, cy - 26 * u, cx + 18 * u, cy + 14 * u).close(), 0xf2c14e, OUT);
  // The filling is a smaller copy of the shell's curve, laid over it so that the shell shows as a
  // border all round.
  pen.path(Path().move(cx - 12 * u, cy + 6 * u).quad(cx, cy - 14 * u, cx + 12 * u, cy + 6 * u).close(), LETTUCE, 1);
  pen.circle(cx - 4 * u, cy - 2 * u, 2.5 * u, TOMATO, 0.8).circle(cx + 4 * u, cy, 2.5 * u, CHEESE, 0.8);
  pen.path(Path().move(cx + 16 * u, cy + 26 * u).quad(cx + 30 * u, cy + 20 * u, cx + 26 * u, cy + 6 * u).quad(cx + 20 * u, cy + 14 * u, cx + 14 * u, cy + 18 * u).close(),
           SHOP_RED, 1);
}

// Draws both the guacamole and the beans. The flag beans swaps the round bits for brown ovals and
// leaves out the corn chip at the rim.
void bowl(Pen& pen, double cx, double cy, double hw, double hh, uint32_t food, uint32_t bowlColour, bool beans) {
  const double u = unit(hw, hh);
  pen.path(Path().move(cx - 26 * u, cy).line(cx + 26 * u, cy).quad(cx + 24 * u, cy + 24 * u, cx, cy + 24 * u).quad(cx - 24 * u, cy + 24 * u, cx - 26 * u, cy).close(), bowlColour,
           OUT);
  pen.ellipse(cx, cy, 26 * u, 7 * u, food, OUT);
  for (int i = 0; i < 7; ++i) {
    // Scatters the bits without chance: i * 37 % 32 yields 0, 5, 10 and so on to 30, so they run
    // from -16 to 14 units across, while y cycles through -2, 0 and 2. That keeps their centres
    // inside the 26 by 7 ellipse of food.
    const double x = cx - 16 * u + (i * 37 % 32) * u, y = cy - 2 * u + (i % 3) * 2 * u;
    if (beans) pen.ellipse(x, y, 3 * u, 2 * u, 0x8a3a1a, 0.8);
    else pen.circle(x, y, 1.5 * u, i % 2 ? TOMATO : WHITE, 0);
  }
  if (!beans) pen.path(Path().move(cx + 18 * u, cy - 2 * u).line(cx + 30 * u, cy - 14 * u).line(cx + 24 * u, cy).close(), UI_YELLOW, 1);
  face(pen, cx, cy + 12 * u, u, true);
}

void shopSign(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  pen.rect(cx - hw * 0.85, cy - hh * 0.45, hw * 1.7, hh * 0.9, 6 * u, SHOP_RED, OUT);
  miniBurger(pen, cx - hw * 0.5, cy + 10 * u, 1.4 * u);
  // The tiles start from a fraction of the width but are spaced in units. The half-width is at
  // least 40 units, and at exactly 40 the last tile ends at -8 + 38 = 30, inside the sign's edge
  // at 34.
  for (int i = 0; i < 3; ++i) pen.rect(cx - hw * 0.2 + i * 14 * u, cy - 6 * u, 10 * u, 12 * u, 2, CREAM_LIGHT, 1);
  star(pen, cx + hw * 0.7, cy - hh * 0.45, 7 * u, 3 * u, GOLD, 5, 1);
}

void pizzaSlice(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  pen.path(Path().move(cx - 30 * u, cy - 22 * u).line(cx + 30 * u, cy - 22 * u).line(cx, cy + 30 * u).close(), CHEESE, OUT);
  // The crust is a thick stroke along the slice's top edge and must follow the cheese, which would
  // otherwise cover its lower half.
  pen.line(Path().move(cx - 30 * u, cy - 22 * u).line(cx + 30 * u, cy - 22 * u), 8 * u, 0xd9a066);
  // Offsets from the middle in units. A new piece needs its radius of 4 added when it is checked
  // against the slanted sides, which close in to a point at y = 30.
  const double pepperoni[][2] = {{-14, -12}, {8, -14}, {-4, -2}, {12, -4}, {0, 12}};
  for (const auto& p : pepperoni) pen.circle(cx + p[0] * u, cy + p[1] * u, 4 * u, 0xc0392b, 1);
  // A drip of cheese that starts on the slice and runs out over its right side.
  pen.path(Path().move(cx + 8 * u, cy - 2 * u).quad(cx + 12 * u, cy + 16 * u, cx + 6 * u, cy + 22 * u).quad(cx + 4 * u, cy + 10 * u, cx + 8 * u, cy - 2 * u).close(), CHEESE, 1);
}

void pizzeria(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  pen.circle(cx, cy, 26 * u, 0xd9a066, OUT);
  pen.circle(cx, cy, 21 * u, CHEESE, 0);
  for (int i = 0; i < 6; ++i) {
    const double a = i * 60 * 3.14159 / 180;
    // The cuts are as long as the cheese's radius, 21 units, so they stop at the crust, which
    // fills the ring out to 26.
    pen.line(Path().move(cx, cy).lineBy(21 * u * std::cos(a), 21 * u * std::sin(a)), 1, 0xd9a066);
    // The extra 0.5 is in radians, about 29 degrees, which sets each pepperoni near the middle of
    // its 60-degree slice.
    pen.circle(cx + 12 * u * std::cos(a + 0.5), cy + 12 * u * std::sin(a + 0.5), 3.5 * u, 0xc0392b, 0.8);
  }
  pen.path(Path().move(cx - 10 * u, cy - 30 * u).line(cx + 10 * u, cy - 30 * u).line(cx + 7 * u, cy - 22 * u).line(cx - 7 * u, cy - 22 * u).close(), WHITE, 1);
}

void boss(Pen& pen, double cx, double cy, double hw, double hh) {
  const double r = std::min(hw, hh) * 0.62;
  head(pen, cx, cy + r * 0.1, r, SKIN_SAND);
  // The moustache lies over the lower part of the face that head has just drawn. One half is laid
  // out from the middle and mirrored, so it must start and end at x = cx.
  pen.path(Path().move(cx, cy + r * 0.3).quad(cx + r * 0.5, cy + r * 0.2, cx + r * 0.6, cy + r * 0.5).quad(cx + r * 0.25, cy + r * 0.4, cx, cy + r * 0.5).mirrorClose(cx),
           HAIR_DARK_BROWN, 1);
  // The cap's band and crown overlap by 0.1 of the radius, which leaves no strip of forehead
  // between them.
  pen.rect(cx - r * 0.9, cy - r * 0.7, r * 1.8, r * 0.35, r * 0.1, SHOP_RED, FINE);
  pen.rect(cx - r * 0.6, cy - r * 1.05, r * 1.2, r * 0.45, r * 0.15, SHOP_RED, FINE);
}

void pizzaMonster(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  pen.path(Path().move(cx - 26 * u, cy - 20 * u).line(cx + 26 * u, cy - 20 * u).line(cx + 4 * u, cy + 32 * u).line(cx - 4 * u, cy + 32 * u).close(), CHEESE, OUT);
  pen.line(Path().move(cx - 26 * u, cy - 20 * u).line(cx + 26 * u, cy - 20 * u), 8 * u, 0xd9a066);
  // The pupils sit one unit below the middle of the whites, so the monster looks down.
  for (double s : {-1.0, 1.0}) pen.circle(cx + s * 8 * u, cy - 8 * u, 5 * u, WHITE, 1).circle(cx + s * 8 * u, cy - 7 * u, 2 * u, INK, 0);
  pen.path(Path().move(cx - 12 * u, cy + 2 * u).quad(cx, cy + 16 * u, cx + 12 * u, cy + 2 * u).close(), 0x8a2a1a, 1);
  for (int i = 0; i < 4; ++i) pen.path(Path().move(cx - 9 * u + i * 6 * u, cy + 3 * u).line(cx - 6 * u + i * 6 * u, cy + 8 * u).line(cx - 3 * u + i * 6 * u, cy + 3 * u).close(), WHITE, 0.6);
  for (double x : {-18.0, 16.0}) pen.path(Path().move(cx + x * u, cy - 16 * u).quad(cx + (x + 2) * u, cy + 4 * u, cx + x * u, cy + 10 * u).quad(cx + (x - 3) * u, cy, cx + x * u, cy - 16 * u).close(), CHEESE, 1);
}

void doughToss(Pen& pen, double cx, double cy, double hw, double hh) {
  // The pizza chef spinning a round of dough high over his head, a hot
  // pizza waiting beside him.
  const double r = hh * 0.3, hx = cx - hw * 0.3, hy = cy + hh * 0.22;
  // His white coat and the arms raised to the dough.
  pen.path(Path().move(hx - r * 1.6, cy + hh).quad(hx - r * 1.5, hy + r * 1.1, hx, hy + r * 1.0).quad(hx + r * 1.5, hy + r * 1.1, hx + r * 1.6, cy + hh).close(), WHITE, OUT);
  // The strip's height is worked out from its own top down to the sheet's lower edge, cy + hh,
  // where the coat ends as well.
  pen.rect(hx - r * 0.25, hy + r * 1.1, r * 0.5, cy + hh - hy - r * 1.1, 1, SHOP_RED, 0).alpha(0.85);
  // The dough's middle, from which the hands and the motion lines are placed. Its underside is
  // near -0.67 of the half-height while the hat stays below -0.53, so the two don't touch.
  const double dx = hx + r * 0.2, dy = cy - hh * 0.8;
  for (double s : {-1.0, 1.0}) {
    const Path arm = Path().move(hx + s * r * 1.15, hy + r * 1.35).quad(hx + s * r * 2.1, hy - r * 0.2, dx + s * r * 1.05, dy + r * 0.6);
    // The ink stroke is wider than the white one by twice FINE, which gives the sleeve an outline
    // of FINE on each side. The order can't be swapped, or the ink would hide the sleeve.
    pen.line(arm, r * 0.5 + 2 * FINE, INK);
    pen.line(arm, r * 0.5, WHITE);
    pen.circle(dx + s * r * 1.05, dy + r * 0.55, r * 0.28, SKIN_SAND, FINE);
  }
  head(pen, hx, hy, r, SKIN_SAND);
  pen.path(Path().move(hx, hy + r * 0.3).quad(hx + r * 0.5, hy + r * 0.15, hx + r * 0.7, hy + r * 0.45).quad(hx + r * 0.3, hy + r * 0.42, hx, hy + r * 0.5).mirrorClose(hx),
           HAIR_DARK_BROWN, 1);
  // The tall hat.
  pen.path(Path().move(hx, hy - r * 0.75).line(hx + r * 0.75, hy - r * 0.75).line(hx + r * 0.8, hy - r * 1.3).quad(hx + r * 1.4, hy - r * 1.5, hx + r * 1.0, hy - r * 2.0)
               .quad(hx + r * 0.6, hy - r * 2.5, hx, hy - r * 2.2)
               .mirrorClose(hx),
           WHITE, FINE);
  // The dough spinning above, with its motion.
  pen.ellipse(dx, dy, r * 1.5, r * 0.45, 0xf2d49a, FINE);
  pen.ellipse(dx, dy - r * 0.05, r * 1.1, r * 0.28, lighter(0xf2d49a, 0.35), 0);
  for (double s : {-1.0, 1.0}) pen.line(Path().move(dx + s * r * 1.8, dy - r * 0.4).quad(dx + s * r * 2.1, dy, dx + s * r * 1.8, dy + r * 0.4), 1.2, CAPTION_BROWN).alpha(0.7);
  // The pizza on its board.
  const double px = cx + hw * 0.55, py = cy + hh * 0.45, pr = hh * 0.38;
  // The board, crust and cheese are ellipses of shrinking size, each laid on the last so that its
  // rim shows. Every size comes from pr, so the pizza can be rescaled in one place.
  pen.rect(px - pr * 0.2, py + pr * 0.3, pr * 1.6, pr * 0.35, pr * 0.15, WOOD, FINE);
  pen.ellipse(px, py + pr * 0.35, pr * 1.1, pr * 0.5, WOOD_LIGHT, FINE);
  pen.ellipse(px, py + pr * 0.25, pr * 0.95, pr * 0.42, 0xd9a066, FINE);
  pen.ellipse(px, py + pr * 0.22, pr * 0.78, pr * 0.32, CHEESE, 0);
  const double bits[][2] = {{-0.4, 0.15}, {0.1, 0.05}, {0.45, 0.25}, {-0.1, 0.38}, {0.3, 0.45}};
  for (const auto& b : bits) pen.ellipse(px + b[0] * pr, py + b[1] * pr, pr * 0.13, pr * 0.07, 0xc0392b, 0.8);
  for (double x : {-0.3, 0.1, 0.5}) {
    pen.line(Path().move(px + x * pr, py - pr * 0.15).quad(px + (x + 0.15) * pr, py - pr * 0.45, px + x * pr, py - pr * 0.75), 1.2, WHITE).alpha(0.8);
  }
}

void mascot(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  // A crocodile in a team cap, flexing.
  pen.ellipse(cx, cy + 6 * u, 20 * u, 22 * u, 0x4a9a3a, OUT);
  pen.rect(cx - 22 * u, cy - 14 * u, 44 * u, 16 * u, 8 * u, 0x5ab04a, OUT);
  for (int i = 0; i < 5; ++i) pen.path(Path().move(cx - 16 * u + i * 8 * u, cy).line(cx - 12 * u + i * 8 * u, cy + 4 * u).line(cx - 8 * u + i * 8 * u, cy).close(), WHITE, 0.6);
  for (double s : {-1.0, 1.0}) pen.circle(cx + s * 8 * u, cy - 16 * u, 5 * u, WHITE, 1).circle(cx + s * 8 * u, cy - 16 * u, 2 * u, INK, 0);
  // The cap comes after the eyes and reaches a unit below their tops, so they peep out from under
  // it.
  pen.path(Path().move(cx - 16 * u, cy - 20 * u).quad(cx, cy - 36 * u, cx + 16 * u, cy - 20 * u).close(), UI_BLUE, FINE);
  pen.rect(cx + 10 * u, cy - 24 * u, 14 * u, 4 * u, 2, UI_BLUE, 1);
  star(pen, cx, cy + 14 * u, 6 * u, 2.5 * u, GOLD, 5, 1);
}

// Draws the magician for three posters. Pose 1 moves him left to make room for a burger on the
// right, pose 2 sets a star on either side of him, and pose 3 places him in a beam of light under
// a row of sparkles.
void magician(Pen& pen, double cx, double cy, double hw, double hh, int pose) {
  const double u = unit(hw, hh), r = 14 * u;
  const double hx = pose == 1 ? cx - hw * 0.35 : cx, hy = pose == 3 ? cy + hh * 0.1 : cy + 4 * u;
  // The beam has to come before the body and head, since it widens down the whole sheet and would
  // cover them.
  if (pose == 3) pen.path(Path().move(cx - hw * 0.9, cy + hh).line(cx - 8 * u, cy - hh).line(cx + 8 * u, cy - hh).line(cx + hw * 0.9, cy + hh).close(), GOLD_PALE, 0).alpha(0.6);
  pen.path(Path().move(hx, hy + r).line(hx + r * 1.4, hy + r * 3).line(hx - r * 1.4, hy + r * 3).close(), 0x2f2238, FINE);
  head(pen, hx, hy, r, SKIN_PALE);
  pen.path(Path().move(hx, hy + r * 0.35).quad(hx + r * 0.7, hy + r * 0.2, hx + r * 0.8, hy).quad(hx + r * 0.3, hy + r * 0.55, hx, hy + r * 0.5).mirrorClose(hx), INK, 0.8);
  pen.rect(hx - r * 1.1, hy - r * 1.05, r * 2.2, r * 0.3, 2, 0x2f2238, 1);
  pen.rect(hx - r * 0.7, hy - r * 2.1, r * 1.4, r * 1.1, 2, 0x2f2238, 1);
  // The hat's band sits just above the brim, so it follows the crown that it is drawn on.
  pen.rect(hx - r * 0.7, hy - r * 1.35, r * 1.4, r * 0.25, 0, SHOP_RED, 0);
  if (pose == 1) {
    miniBurger(pen, cx + hw * 0.4, cy + 2 * u, 1.4 * u);
    // The middle sparkle, i = 1, hangs 6 units lower than its neighbours, so the three dip towards
    // the burger.
    for (int i = 0; i < 3; ++i) sparkle(pen, cx + hw * 0.4 + (i - 1) * 14 * u, cy - 18 * u + (i % 2) * 6 * u, 4 * u, GOLD);
  } else if (pose == 2) {
    for (double s : {-1.0, 1.0}) star(pen, hx + s * hw * 0.6, hy, 7 * u, 3 * u, GOLD, 5, 1);
  } else {
    for (int i = 0; i < 4; ++i) sparkle(pen, cx + (i - 1.5) * hw * 0.45, cy - hh * 0.75, 4 * u, GOLD);
  }
}

void frenchToast(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  plate(pen, cx, cy + 20 * u, 2.2 * u);
  for (int i = 0; i < 2; ++i) {
    // The second slice is 14 units to the right and 8 higher, and being drawn later it overlaps
    // the first.
    const double x = cx - 8 * u + i * 14 * u, y = cy + 4 * u - i * 8 * u;
    pen.path(Path().move(x - 14 * u, y + 12 * u).line(x - 14 * u, y - 6 * u).quad(x - 14 * u, y - 16 * u, x, y - 16 * u).quad(x + 14 * u, y - 16 * u, x + 14 * u, y - 6 * u)
                 .line(x + 14 * u, y + 12 * u).close(),
             0xe0a040, OUT);
    pen.rect(x - 10 * u, y - 10 * u, 20 * u, 18 * u, 3 * u, 0xf7c873, 0);
  }
  // A fixed dusting of sugar: i * 13 % 30 spreads nine specks across, and i * 7 % 14 is either 0
  // or 7, which puts them in two rows.
  for (int i = 0; i < 9; ++i) pen.circle(cx - 16 * u + (i * 13 % 30) * u, cy - 10 * u + (i * 7 % 14) * u, 1 * u, WHITE, 0);
}

void waffles(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  plate(pen, cx, cy + hh * 0.7, 2 * u);
  for (int i = 0; i < 3; ++i) {
    // Waffles are 8 units thick on a 9-unit pitch, so a one-unit gap separates them. The third
    // one's top is 26 units above the stack's base, where the syrup starts; another waffle means
    // raising the syrup and butter by 9.
    const double y = cy + hh * 0.6 - i * 9 * u;
    pen.rect(cx - 20 * u, y - 8 * u, 40 * u, 8 * u, 2 * u, 0xe0a040, FINE);
    for (double x = -14; x <= 14; x += 7) pen.line(Path().move(cx + x * u, y - 7 * u).lineBy(0, 6 * u), 1, 0xb07a2a);
  }
  pen.path(Path().move(cx - 18 * u, cy + hh * 0.6 - 26 * u).quad(cx, cy + hh * 0.6 - 32 * u, cx + 18 * u, cy + hh * 0.6 - 26 * u).line(cx + 14 * u, cy + hh * 0.6 - 14 * u)
               .line(cx + 10 * u, cy + hh * 0.6 - 22 * u).line(cx - 4 * u, cy + hh * 0.6 - 10 * u).line(cx - 8 * u, cy + hh * 0.6 - 22 * u).close(),
           0xa0521f, 1);
  pen.rect(cx - 5 * u, cy + hh * 0.6 - 38 * u, 10 * u, 7 * u, 2 * u, MAYO, 1);
}

void pancakes(Pen& pen, double cx, double cy, double hw, double hh) {
  const double u = unit(hw, hh);
  plate(pen, cx, cy + 26 * u, 2.4 * u);
  // The pancakes are 12 units high but only 7 apart, so each new one covers part of the one below
  // and just the lower rims show.
  for (int i = 0; i < 5; ++i) pen.ellipse(cx, cy + 20 * u - i * 7 * u, 24 * u, 6 * u, 0xf2c46a, FINE);
  pen.path(Path().move(cx - 20 * u, cy - 10 * u).quad(cx, cy - 18 * u, cx + 20 * u, cy - 10 * u).line(cx + 18 * u, cy + 4 * u).line(cx + 12 * u, cy - 4 * u)
               .line(cx, cy + 8 * u).line(cx - 8 * u, cy - 4 * u).close(),
           0xa0521f, 1);
  pen.rect(cx - 6 * u, cy - 20 * u, 12 * u, 8 * u, 2 * u, MAYO, 1);
  // The face comes last because it lies across several pancakes, whose outlines would otherwise
  // cut through it.
  face(pen, cx, cy + 10 * u, 1.2 * u, true);
}

}  // namespace

void addPicturePosters(std::vector<Entry>& out) {
  // A row without a fifth value gets the frame PosterSpec sets by default. The lambdas give bowl
  // and magician the five-argument shape of Picture by fixing their extra arguments.
  const PosterSpec posters[] = {
      {"poster_burgerzilla", NIGHT, 0x4a3a6e, burgerzilla},
      {"poster_perfection", UI_PURPLE, 0xd9a6ff, perfection},
      {"poster_quarrow", CREAM_LIGHT, WHITE, quarrow},
      {"poster_quillo", PAPER_YELLOW, CREAM_LIGHT, critic},
      // The painted window hangs in a window frame, not on paper.
      {"poster_window", SKY_TOP, SKY_TOP, window, WOOD_LIGHT},
      {"poster_ssbrisko", SKY_BOTTOM, WHITE, ship},
      {"poster_kelvara", SUNSET_TOP, SUNSET_BOTTOM, island},
      {"poster_calypso", 0x2fa0a0, 0x6fd0c0, calypso},
      {"poster_selvino", 0x2fa0a0, 0xffe066, fiesta},
      {"poster_guacamole", SHOP_RED, SUNSET_TOP,
       [](Pen& p, double x, double y, double w, double h) { bowl(p, x, y, w, h, 0x8fc84a, 0xe8d0a8, false); }},
      {"poster_beans", UI_YELLOW, CREAM_LIGHT,
       [](Pen& p, double x, double y, double w, double h) { bowl(p, x, y, w, h, 0xa0521f, 0x6b8fd8, true); }},
      {"poster_tolvenna", UI_YELLOW, CREAM_LIGHT, shopSign},
      {"poster_pizzaslice", UI_GREEN, 0xd9f0a8, pizzaSlice},
      {"poster_corvanti", 0x2f8a4a, WHITE, pizzeria},
      {"poster_vantubrisko", UI_BLUE, SKY_BOTTOM, boss},
      {"poster_pizzamonster", UI_PURPLE, 0xd9a6ff, pizzaMonster},
      {"poster_pizzabrisko", SHOP_RED, SUNSET_BOTTOM, doughToss},
      {"poster_drillo", UI_ORANGE, SUNSET_BOTTOM, mascot},
      {"poster_magnifo1", 0x4a3a6e, UI_PURPLE, [](Pen& p, double x, double y, double w, double h) { magician(p, x, y, w, h, 1); }},
      {"poster_magnifo2", SHOP_RED_DARK, SHOP_RED, [](Pen& p, double x, double y, double w, double h) { magician(p, x, y, w, h, 2); }},
      {"poster_magnifo3", NIGHT, 0x4a3a6e, [](Pen& p, double x, double y, double w, double h) { magician(p, x, y, w, h, 3); }},
      {"poster_frenchtoast", UI_BLUE, SKY_BOTTOM, frenchToast},
      {"poster_wafflemia", SHOP_RED, SUNSET_BOTTOM, waffles},
      {"poster_pancakes", UI_GREEN, 0xd9f0a8, pancakes},
  };
  // The array is passed as a span, which owns nothing, and it ends with this function, so the
  // specs can't be referred to after the call.
  addPosters(out, posters);
}

}  // namespace varovaZadi::furniart
