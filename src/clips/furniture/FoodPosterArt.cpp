/*
 * Paints the food pictures and lists which poster shows which. The helpers share one call shape:
 * the picture's middle (cx, cy) and the half extents hw and hh, from which each derives its own
 * sizes, so a food scales with its sheet. Helpers that need nothing more go into the table as they
 * are, and those that take a colour or a variant are wrapped in a lambda that supplies it.
 * addPosters then turns the table into entries, and a picture is painted only when its entry's
 * function runs.
 */
#include <algorithm>
#include <cmath>

#include "clips/furniture/FurnitureParts.h"
#include "clips/furniture/FurnitureSymbols.h"

// The posters of the toppings and the doneness posters: each a food star of
// its own drawn as big as its sheet allows, on the food's own colours.
namespace varovaZadi::furniart {

using namespace art::palette;

namespace {

// The smaller half extent, so that a shape as wide as it is tall stays inside both a wide and a
// tall sheet.
double fit(double hw, double hh) { return std::min(hw, hh); }

// A kind other than 1 or 2 gives a plain slice. The face comes last so that neither holes nor
// flecks cover it.
void cheeseSlice(Pen& pen, double cx, double cy, double hw, double hh, uint32_t fill, int kind) {
  const double r = fit(hw, hh) * 0.85;
  // A square slice melting over one corner.
  Path p;
  p.move(cx - r, cy - r * 0.8).line(cx + r * 0.9, cy - r * 0.9).line(cx + r * 0.8, cy + r * 0.3)
      .quad(cx + r * 0.75, cy + r * 0.95, cx + r * 0.55, cy + r * 0.4).quad(cx + r * 0.35, cy + r * 0.85, cx, cy + r * 0.8)
      .line(cx - r * 0.9, cy + r * 0.85).close();
  pen.path(p, fill, OUT);
  if (kind == 1) {  // holes
    pen.ellipse(cx - r * 0.45, cy - r * 0.35, r * 0.16, r * 0.12, darker(fill, 0.12), FINE);
    pen.ellipse(cx + r * 0.35, cy - r * 0.5, r * 0.11, r * 0.09, darker(fill, 0.12), FINE);
    pen.ellipse(cx + r * 0.1, cy + r * 0.45, r * 0.14, r * 0.1, darker(fill, 0.12), FINE);
  } else if (kind == 2) {  // flecks of pepper
    for (int i = 0; i < 9; ++i) {
      // The remainders scatter the flecks without a random source, so the poster looks the same
      // each time it is drawn. For i = 1 they are 7 and 10, which puts the fleck at x = cx and y =
      // cy + 0.4 r.
      const double x = cx - r * 0.7 + (i * 37 % 15) * r * 0.1, y = cy - r * 0.6 + (i * 23 % 13) * r * 0.1;
      pen.circle(x, y, std::max(1.0, r * 0.05), i % 2 ? PEPPER_FLECK : GRASS_DARK, 0);
    }
  }
  face(pen, cx - r * 0.1, cy, r / 16, true);
}

void bottle(Pen& pen, double cx, double cy, double hw, double hh, uint32_t fill, uint32_t cap) {
  // h is the full height but w is half the width. The second limit keeps the bottle slim on a wide
  // sheet: with hw = hh = 40, h is 68 and w is 21.76 instead of 30.
  const double h = hh * 1.7, w = std::min(hw * 0.75, h * 0.32);
  const double base = cy + h / 2, top = cy - h / 2;
  pen.path(Path().move(cx, base).line(cx + w, base).line(cx + w, top + h * 0.32).quad(cx + w, top + h * 0.2, cx + w * 0.4, top + h * 0.16)
               .line(cx + w * 0.35, top + h * 0.1).mirrorClose(cx),
           fill, OUT);
  pen.path(Path().move(cx, top + h * 0.11).line(cx + w * 0.45, top + h * 0.11).line(cx + w * 0.2, top).mirrorClose(cx), cap, FINE);
  pen.rect(cx - w * 0.75, cy - h * 0.02, w * 1.5, h * 0.3, 2, CREAM_LIGHT, FINE);
  face(pen, cx, cy + h * 0.12, w / 11, false);
  // The shine is painted after the label, as it runs down over the label's right side.
  pen.rect(cx + w * 0.45, top + h * 0.36, w * 0.22, h * 0.25, w * 0.1, WHITE, 0).alpha(0.5);
}

void jar(Pen& pen, double cx, double cy, double hw, double hh, uint32_t fill, uint32_t lid) {
  const double r = fit(hw, hh) * 0.85;
  pen.rect(cx - r * 0.75, cy - r * 0.55, r * 1.5, r * 1.45, r * 0.3, fill, OUT);
  // The lid ends at cy - 0.5 r while the glass starts at cy - 0.55 r, so the two overlap and no
  // gap shows between them.
  pen.rect(cx - r * 0.8, cy - r * 0.9, r * 1.6, r * 0.4, r * 0.12, lid, OUT);
  face(pen, cx, cy + r * 0.2, r / 14, true);
}

void mushrooms(Pen& pen, double cx, double cy, double hw, double hh) {
  const double r = fit(hw, hh) * 0.5;
  // The middle mushroom is painted last, larger and lower, so that it stands in front of the other
  // two. The face after the loop sits on its stem.
  for (int i : {-1, 1, 0}) {
    const double x = cx + i * r * 0.9, y = cy + (i == 0 ? r * 0.35 : -r * 0.1);
    const double s = i == 0 ? 1.1 : 0.85;
    pen.rect(x - r * 0.28 * s, y, r * 0.56 * s, r * 0.9 * s, r * 0.2, CREAM_LIGHT, OUT);
    pen.path(Path().move(x, y + r * 0.15).line(x + r * 0.9 * s, y + r * 0.15).quad(x + r * s, y - r * 0.85 * s, x, y - r * 0.9 * s)
                 .mirrorClose(x),
             MUSHROOM, OUT);
    pen.circle(x - r * 0.3 * s, y - r * 0.35 * s, r * 0.12, lighter(MUSHROOM, 0.45), 0);
  }
  face(pen, cx, cy + r * 0.75, r / 11, true);
}

void tomatoes(Pen& pen, double cx, double cy, double hw, double hh) {
  const double r = fit(hw, hh) * 0.55;
  // A whole tomato on top of two slices.
  for (double dy : {hh * 0.55, hh * 0.3}) {
    pen.ellipse(cx, cy + dy, r * 0.95, r * 0.32, TOMATO, OUT);
    pen.ellipse(cx, cy + dy - 1, r * 0.75, r * 0.2, TOMATO_SEEDS, 0);
  }
  const double ty = cy - hh * 0.2;
  pen.circle(cx, ty, r, TOMATO, OUT);
  star(pen, cx, ty - r * 0.95, r * 0.4, r * 0.15, LETTUCE, 5, FINE);
  pen.ellipse(cx - r * 0.45, ty - r * 0.4, r * 0.2, r * 0.13, WHITE, 0).alpha(0.6);
  face(pen, cx, ty + r * 0.1, r / 12, true);
}

void pickle(Pen& pen, double cx, double cy, double hw, double hh) {
  // Height is held to 0.4 of the half width, so a tall sheet still gets a long, flat pickle. The
  // eyes and warts below have fixed sizes and do not grow with it.
  const double w = hw * 0.9, h = std::min(hh * 0.8, w * 0.4);
  pen.path(Path().move(cx - w, cy).cubic(cx - w, cy - h * 1.3, cx + w, cy - h * 1.1, cx + w, cy)
               .cubic(cx + w, cy + h * 1.2, cx - w, cy + h * 1.2, cx - w, cy).close(),
           PICKLE, OUT);
  for (double x = -0.7; x <= 0.7; x += 0.35) pen.circle(cx + w * x, cy - h * 0.45, 1.2, PICKLE_DARK, 0);
  // A grin from ear to ear.
  pen.ellipse(cx - w * 0.18, cy - h * 0.3, 1.6, 2.2, INK, 0).ellipse(cx + w * 0.18, cy - h * 0.3, 1.6, 2.2, INK, 0);
  pen.path(Path().move(cx - w * 0.45, cy + h * 0.05).quad(cx, cy + h * 0.9, cx + w * 0.45, cy + h * 0.05).close(), WHITE, FINE);
}

void lettuce(Pen& pen, double cx, double cy, double hw, double hh) {
  const double w = hw * 0.9, h = hh * 0.8;
  Path leaf;
  leaf.move(cx - w, cy + h * 0.4);
  const int waves = 7;
  for (int i = 0; i < waves; ++i) {
    const double x0 = cx - w + 2 * w * i / waves, x1 = cx - w + 2 * w * (i + 1) / waves;
    // arc is largest for the middle wave, which makes the leaf's top edge bulge there and fall
    // away to the sides.
    const double arc = std::sin(3.14159 * (i + 0.5) / waves);
    // The comparison counts as 1 for the last wave alone and drops its end by half of h. That end
    // lands near cy + 0.29 h, close to the level of the leaf's start at cy + 0.4 h, so the lower
    // edge can close evenly.
    leaf.quad((x0 + x1) / 2, cy - h * (0.4 + 0.7 * arc), x1, cy - h * (0.1 + 0.5 * arc) + h * 0.5 * (i + 1 == waves));
  }
  leaf.quad(cx, cy + h * 1.1, cx - w, cy + h * 0.4).close();
  pen.path(leaf, LETTUCE, OUT);
  pen.line(Path().move(cx - w * 0.7, cy + h * 0.35).quad(cx, cy - h * 0.1, cx + w * 0.7, cy + h * 0.2), FINE, LETTUCE_DARK);
  face(pen, cx, cy + h * 0.15, std::min(w, h) / 14, true);
}

void onions(Pen& pen, double cx, double cy, double hw, double hh, bool fried) {
  const double r = std::min(hw * 0.55, hh * 0.42);
  const uint32_t ring = fried ? ONION_RING : 0xe6c8e8;
  const double ys[] = {cy - hh * 0.45, cy + hh * 0.05, cy + hh * 0.5};
  for (int i = 0; i < 3; ++i) {
    const double x = cx + (i == 1 ? r * 0.3 : -r * 0.2);
    pen.ring(x, ys[i], r * 0.52, r, INK);
    // The coloured ring is laid inside a wider ink ring, which leaves an outline of 2 outside and
    // 0.08 r inside. r must be above 5, or the inner radius of 0.6 r is no longer smaller than r -
    // 2.
    pen.ring(x, ys[i], r * 0.6, r - 2, ring);
    // Raw onion gets a thin inner line. Fried rings get six crumbs in the middle of the band
    // instead, placed at 0 to 5 radians, so they are about 57 degrees apart with a wider gap after
    // the last.
    if (!fried) pen.ring(x, ys[i], r * 0.72, r * 0.78, ONION);
    else
      for (int k = 0; k < 6; ++k) pen.circle(x + r * 0.8 * std::cos(k), ys[i] + r * 0.8 * std::sin(k), 1, lighter(ring, 0.4), 0);
  }
}

void bacon(Pen& pen, double cx, double cy, double hw, double hh) {
  const double h = hh * 0.92, w = std::min(hw * 0.62, h * 0.45);
  // Multiplying by side mirrors the waves of one strip in the other, and only the right one has an
  // open mouth.
  for (int side : {-1, 1}) {
    const double x = cx + side * w * 0.6;
    Path strip;
    strip.move(x - w / 2, cy - h);
    for (int i = 1; i <= 4; ++i) strip.quad(x - w / 2 + side * w * 0.6 * (i % 2 ? 1 : -1), cy - h + h * (i - 0.5) / 2, x - w / 2, cy - h + h * i / 2);
    strip.line(x + w / 2, cy + h);
    // The way back up must bend each stretch as the way down did, or the strip would pinch and
    // swell. Here i names the stretch's upper end, not its lower one, so the parity test is
    // reversed: the lowest stretch is i = 4 going down and i = 3 going up, and both bend by -side.
    for (int i = 3; i >= 0; --i) strip.quad(x + w / 2 + side * w * 0.6 * (i % 2 ? -1 : 1), cy - h + h * (i + 0.5) / 2, x + w / 2, cy - h + h * i / 2);
    pen.path(strip.close(), BACON, OUT);
    pen.line(Path().move(x, cy - h + 3).line(x, cy + h - 3), 1.8, BACON_FAT);
    face(pen, x, cy - h * 0.35, w / 12, side > 0);
  }
}

void patty(Pen& pen, double cx, double cy, double hw, double hh, uint32_t inside) {
  const double w = hw * 0.85, h = std::min(hh * 0.55, w * 0.45);
  // A patty cut in two: its crust round the inside's colour.
  pen.rect(cx - w, cy - h, w * 2, h * 2, h * 0.7, PATTY_WELL_DONE, OUT);
  // An inset of 4 on each side leaves the crust showing, so both w and h must be larger than 4.
  pen.rect(cx - w + 4, cy - h + 4, w * 2 - 8, h * 2 - 8, h * 0.5, inside, 0);
  // The limit lies a little above 0.6 so that rounding in the repeated sums cannot lose the fifth
  // mark.
  for (double x = -0.6; x <= 0.61; x += 0.3) pen.line(Path().move(cx + w * x - 3, cy - h).lineBy(6, 0), 2, GRILL_MARK);
  face(pen, cx, cy + 1, h / 10, true);
  star(pen, cx + w * 0.8, cy - h * 1.15, h * 0.45, h * 0.2, GOLD, 5, FINE);
}

}  // namespace

void addFoodPosters(std::vector<Entry>& out) {
  const PosterSpec posters[] = {
      {"poster_american", UI_BLUE, SKY_BOTTOM, [](Pen& p, double x, double y, double w, double h) { cheeseSlice(p, x, y, w, h, CHEESE, 0); }},
      {"poster_swiss", 0x4a8f5a, GRASS, [](Pen& p, double x, double y, double w, double h) { cheeseSlice(p, x, y, w, h, SWISS, 1); }},
      {"poster_pepperjack", SHOP_RED_DARK, SUNSET_TOP, [](Pen& p, double x, double y, double w, double h) { cheeseSlice(p, x, y, w, h, PEPPERJACK, 2); }},
      {"poster_mustard", UI_RED, SUNSET_BOTTOM, [](Pen& p, double x, double y, double w, double h) { bottle(p, x, y, w, h, MUSTARD, SHOP_RED); }},
      {"poster_ketchup", UI_YELLOW, CREAM_LIGHT, [](Pen& p, double x, double y, double w, double h) { bottle(p, x, y, w, h, KETCHUP, WHITE); }},
      {"poster_bbq", UI_ORANGE, SUNSET_BOTTOM, [](Pen& p, double x, double y, double w, double h) { jar(p, x, y, w, h, BBQ_SAUCE, SHOP_RED); }},
      {"poster_mayo", UI_BLUE, SKY_BOTTOM, [](Pen& p, double x, double y, double w, double h) { jar(p, x, y, w, h, MAYO, UI_BLUE); }},
      {"poster_awesome", UI_PURPLE, 0xd9a6ff, [](Pen& p, double x, double y, double w, double h) {
         bottle(p, x, y, w, h, SPECIAL_SAUCE, UI_PURPLE);
         // Odd i goes right and even i left; the first two sit high and the last two low, one
         // sparkle on each side at each level.
         for (int i = 0; i < 4; ++i) sparkle(p, x + (i % 2 ? w * 0.75 : -w * 0.75), y + (i < 2 ? -h * 0.6 : h * 0.3), 4, GOLD);
       }},
      {"poster_shrooms", 0x6a8f3a, GRASS, mushrooms},
      {"poster_tomatoes", 0x3f7a2a, GRASS, tomatoes},
      {"poster_pickle", UI_YELLOW, CREAM_LIGHT, pickle},
      {"poster_lettuce", UI_BLUE, SKY_BOTTOM, lettuce},
      {"poster_onions", UI_PURPLE, 0xe6c8e8, [](Pen& p, double x, double y, double w, double h) { onions(p, x, y, w, h, false); }},
      {"poster_onionrings", SHOP_RED, SUNSET_TOP, [](Pen& p, double x, double y, double w, double h) { onions(p, x, y, w, h, true); }},
      {"poster_bacon", UI_YELLOW, CREAM_LIGHT, bacon},
      {"poster_medium", UI_ORANGE, SUNSET_BOTTOM, [](Pen& p, double x, double y, double w, double h) { patty(p, x, y, w, h, 0xe8867a); }},
      {"poster_rare", SHOP_RED_DARK, SUNSET_TOP, [](Pen& p, double x, double y, double w, double h) { patty(p, x, y, w, h, PATTY_RARE); }},
      {"poster_welldone", WOOD_DARK, FLOOR_TAN, [](Pen& p, double x, double y, double w, double h) { patty(p, x, y, w, h, PATTY_MEDIUM); }},
  };
  // addPosters copies what it needs from each row, so the table may end with this call. Rows whose
  // tag has no footprint add nothing to out.
  addPosters(out, posters);
}

}  // namespace varovaZadi::furniart
