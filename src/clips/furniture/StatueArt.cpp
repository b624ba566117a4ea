/*
 * Draws trophies, statues and oversized food as still vector symbols. A builder fills a fresh Pen
 * from the floor shadow upwards, with y = 0 at the floor and heights negative, and returns still()
 * with the symbol's tag. Later shapes cover earlier ones, so moving a call changes the picture.
 * The trophies share one cup and take a callback for what stands on it, while the gilded statues
 * and onions each share a builder that scales with its arguments. addStatues pairs each tag with
 * its builder for the caller's list.
 */
#include <cmath>

#include "clips/furniture/FurnitureParts.h"
#include "clips/furniture/FurnitureSymbols.h"

// Trophies, statues, busts and the shop's giant food: things on plinths.
namespace varovaZadi::furniart {

using namespace art::palette;

namespace {

constexpr uint32_t MARBLE = 0xf3eee6;
constexpr uint32_t GILT = 0xf2c230;

// Stacks a foot, a body and a cap. The cap adds 5 to h, so a plinth of 26 ends at -31, and things
// placed on it must start from there. Foot and cap stick out 3 units beyond w on each side and do
// not scale. h must be more than 6, or the body has no height.
void plinth(Pen& pen, double cx, double w, double h, uint32_t fill) {
  pen.rect(cx - w / 2 - 3, -6, w + 6, 6, 1.5, darker(fill, 0.1), OUT);
  pen.rect(cx - w / 2, -h, w, h - 6, 1, fill, OUT);
  pen.rect(cx - w / 2 - 3, -h - 5, w + 6, 6, 1.5, lighter(fill, 0.15), OUT);
}

// A trophy cup on a plinth; `emblem` draws what stands on its lid.
std::shared_ptr<rt::SymbolDef> trophy(const std::string& tag, uint32_t band, const std::function<void(Pen&, double, double)>& emblem) {
  Pen pen;
  const double cx = 48;
  floorShadow(pen, 20, 76);
  plinth(pen, cx, 40, 26, WOOD_DARK);
  pen.rect(cx - 14, -22, 28, 8, 1, GOLD_PALE, 1);
  // The stem runs from the cup's bottom at -50 to -30, 1 unit past the plinth's top, and the foot
  // drawn next crosses it.
  pen.rect(cx - 5, -50, 10, 20, 1, GILT, FINE);
  pen.path(Path().move(cx - 12, -36).line(cx + 12, -36).line(cx + 6, -32).line(cx - 6, -32).close(), GILT, FINE);
  // The handles come before the cup so that it hides their inner ends. s mirrors one shape to both
  // sides, and the ink stroke under the gilt one leaves a rim of 0.9 units.
  for (double s : {-1.0, 1.0})
    pen.line(Path().move(cx + s * 18, -80).quad(cx + s * 32, -78, cx + s * 26, -64).quad(cx + s * 22, -58, cx + s * 14, -60), 4, INK)
        .line(Path().move(cx + s * 18, -80).quad(cx + s * 32, -78, cx + s * 26, -64).quad(cx + s * 22, -58, cx + s * 14, -60), 2.2, GILT);
  pen.path(Path().move(cx, -50).quad(cx + 20, -52, cx + 22, -84).line(cx, -84).mirrorClose(cx), GILT, OUT);
  // The band is 44 wide, as wide as the rim, while the cup has already narrowed at this height, so
  // it stands out a little on both sides.
  pen.rect(cx - 22, -74, 44, 8, 0, band, FINE);
  pen.ellipse(cx - 10, -76, 3, 7, WHITE, 0).alpha(0.5);
  // The emblem gets the cup's axis and a floor 2 units above the rim at -84, and must draw upwards
  // from there. It runs during this call, and an empty function would throw
  // std::bad_function_call.
  emblem(pen, cx, -86);
  return still(tag, pen);
}

// The slice stands on its crust at y with its point at y - 22. Like the other emblems it takes y
// as its lower edge.
void pizzaEmblem(Pen& pen, double cx, double y, uint32_t topping, bool pineapple) {
  pen.path(Path().move(cx - 12, y).line(cx + 12, y).line(cx, y - 22).close(), CHEESE, FINE);
  pen.line(Path().move(cx - 12, y).line(cx + 12, y), 4, 0xd9a066);
  for (int i = 0; i < 3; ++i) {
    // The three toppings sit at cx - 4, cx and cx + 4, and the middle one is 7 units higher, which
    // keeps all of them inside the narrowing slice.
    const double x = cx - 4 + i * 4, yy = y - 5 - (i % 2) * 7;
    if (pineapple) pen.path(Path().move(x - 2.5, yy + 2).line(x + 2.5, yy + 2).line(x, yy - 3).close(), topping, 0.8);
    else pen.circle(x, yy, 2.4, topping, 0.8);
  }
}

std::shared_ptr<rt::SymbolDef> gildedStatue(const std::string& tag, int tiles) {
  // Two tiles give a scale of 0.75, and any other number gives 1.25. The figure's measurements are
  // multiplied by s, so new parts need it too.
  const double w = span(tiles), cx = w / 2, s = tiles == 2 ? 0.75 : 1.25;
  Pen pen;
  floorShadow(pen, cx - 24 * s, cx + 24 * s);
  plinth(pen, cx, 34 * s, 22 * s, MARBLE);
  // A golden burger hero holding a spatula high.
  const double base = -27 * s;
  pen.rect(cx - 8 * s, base - 26 * s, 16 * s, 26 * s, 4 * s, GILT, OUT);
  // The arm is stroked in ink and then in gilt along the same line, so both copies must keep the
  // same points.
  pen.line(Path().move(cx + 8 * s, base - 22 * s).line(cx + 18 * s, base - 44 * s), 4 * s, INK).line(Path().move(cx + 8 * s, base - 22 * s).line(cx + 18 * s, base - 44 * s), 2.4 * s, GILT);
  pen.rect(cx + 12 * s, base - 58 * s, 14 * s, 10 * s, 2 * s, GILT, FINE);
  pen.line(Path().move(cx - 8 * s, base - 22 * s).line(cx - 14 * s, base - 8 * s), 4 * s, INK).line(Path().move(cx - 8 * s, base - 22 * s).line(cx - 14 * s, base - 8 * s), 2.4 * s, GILT);
  // The bun starts at base - 24 * s, 2 * s below the top of the torso, so it overlaps the body and
  // hides the join.
  pen.path(Path().move(cx, base - 24 * s).line(cx + 14 * s, base - 24 * s).quad(cx + 14 * s, base - 46 * s, cx, base - 46 * s).mirrorClose(cx),
           GILT, OUT);
  pen.rect(cx - 15 * s, base - 30 * s, 30 * s, 5 * s, 2 * s, darker(GILT, 0.2), FINE);
  // The face follows the bun and the dark band, since either would cover part of it. Its size is
  // 0.6 on the small statue and 1.0 on the large one.
  face(pen, cx, base - 36 * s, 0.8 * s, false);
  for (double x : {-0.6, 0.7}) sparkle(pen, cx + x * 30 * s, base - 40 * s, 4 * s, WHITE);
  return still(tag, pen);
}

std::shared_ptr<rt::SymbolDef> tallPillar() {
  Pen pen;
  const double cx = 32;
  floorShadow(pen, 10, 54);
  pen.rect(cx - 18, -8, 36, 8, 1, MARBLE, OUT);
  pen.rect(cx - 12, -130, 24, 122, 0, MARBLE, OUT);
  // Gives three grooves, at 26, 32 and 38. The steps are whole numbers, so the <= test reliably
  // includes the last.
  for (double x = cx - 6; x <= cx + 6; x += 6) pen.line(Path().move(x, -126).line(x, -12), 1.2, 0xd8d0c4);
  pen.rect(cx - 18, -140, 36, 10, 1, MARBLE, OUT);
  for (double s : {-1.0, 1.0}) pen.circle(cx + s * 16, -138, 5, MARBLE, OUT);
  // The curve rises only halfway to its control point at -160, so the tuft ends at -150, 10 units
  // above the pillar.
  pen.path(Path().move(cx - 10, -140).quad(cx, -160, cx + 10, -140).close(), GRASS, FINE);
  return still("furni_tall_pillar", pen);
}

std::shared_ptr<rt::SymbolDef> bust() {
  Pen pen;
  const double cx = 32;
  floorShadow(pen, 10, 54);
  plinth(pen, cx, 30, 52, 0x6b6f7a);
  // The boss in marble: broad shoulders, a big moustache and a cap.
  pen.path(Path().move(cx, -58).line(cx + 20, -58).quad(cx + 20, -72, cx + 8, -74).mirrorClose(cx), MARBLE, OUT);
  // The head's lowest point is -73, 1 unit below the top of the shoulders at -74, so the two
  // overlap.
  pen.circle(cx, -88, 15, MARBLE, OUT);
  // The cap must follow the head, whose top at -103 it covers.
  pen.path(Path().move(cx, -100).line(cx + 16, -98).quad(cx + 14, -110, cx, -110).mirrorClose(cx), 0xe3dccf, OUT);
  // The brim reaches 18 units left of the axis but only 10 right, which turns the cap to the left.
  pen.rect(cx - 18, -100, 28, 4, 2, 0xe3dccf, FINE);
  pen.path(Path().move(cx, -84).quad(cx + 8, -86, cx + 11, -80).quad(cx + 4, -82, cx, -80).mirrorClose(cx), 0xc9c1b4, 1);
  pen.circle(cx - 5, -91, 1.4, 0x9a9388, 0).circle(cx + 5, -91, 1.4, 0x9a9388, 0);
  return still("furni_vantubrisko_bust", pen);
}

std::shared_ptr<rt::SymbolDef> onion(const std::string& tag, uint32_t skin, double h, bool open, bool hat) {
  Pen pen;
  // h sets the scale and is not the full height. 96 gives r = 40.32, and the sprout then ends at
  // about -129.
  const double cx = 48, r = h * 0.42;
  floorShadow(pen, cx - r, cx + r);
  // Puts the lowest point of the body at -4 for every size, which leaves room for the feet drawn
  // down to -1.
  const double cy = -r - 4;
  pen.path(Path().move(cx, cy - r * 1.6).quad(cx + r * 0.3, cy - r * 1.1, cx + r * 0.9, cy - r * 0.6).quad(cx + r * 1.3, cy + r * 0.3, cx, cy + r)
               .mirrorClose(cx),
           skin, OUT);
  // The middle rib has s = 0 and is a straight line, while the outer two bend with the sides.
  for (double s : {-0.45, 0.0, 0.45})
    pen.line(Path().move(cx + s * r * 0.4, cy - r * 1.3).quad(cx + s * r * 1.8, cy, cx + s * r * 0.9, cy + r * 0.85), 1.2, darker(skin, 0.25));
  pen.line(Path().move(cx, cy - r * 1.6).quad(cx + 3, cy - r * 1.9, cx - 2, cy - r * 2.1), 3, GRASS_DARK);
  pen.line(Path().move(cx - 6, cy + r).quad(cx - 8, cy + r + 3, cx - 10, cy + r + 3), 1.2, darker(skin, 0.4))
      .line(Path().move(cx + 6, cy + r).quad(cx + 8, cy + r + 3, cx + 10, cy + r + 3), 1.2, darker(skin, 0.4));
  // The face grows with the body: r / 12 is 3.36 for h = 96 and 2.24 for h = 64.
  face(pen, cx, cy, r / 12, open);
  // The hat is drawn over the sprout, and its crown reaches 2.2 * r above cy, past the sprout's
  // tip at 2.1 * r.
  if (hat) {
    pen.rect(cx - r * 0.55, cy - r * 1.75, r * 1.1, 4, 2, SHOP_RED, FINE);
    pen.rect(cx - r * 0.35, cy - r * 2.2, r * 0.7, r * 0.45, 2, SHOP_RED, FINE);
  }
  // The arms end 1.15 * r from the axis, about 46.4 units for h = 96. As cx is fixed at 48, an h
  // above about 99 would carry them past x = 0.
  for (double s : {-1.0, 1.0})
    pen.line(Path().move(cx + s * r * 0.95, cy + r * 0.1).quad(cx + s * r * 1.2, cy - r * 0.1, cx + s * r * 1.15, cy - r * 0.55), 2.2);
  return still(tag, pen);
}

std::shared_ptr<rt::SymbolDef> spatula() {
  Pen pen;
  floorShadow(pen, 10, 54);
  pen.rect(14, -12, 36, 12, 2, WOOD_DARK, OUT);
  // The handle ends at -10, 2 units inside the block, and is drawn in front of it.
  pen.rect(28, -68, 8, 58, 3, WOOD, OUT);
  for (double y = -60; y < -20; y += 10) pen.line(Path().move(29, y).lineBy(6, 0), 1, darker(WOOD, 0.35));
  // The neck overlaps the handle and the blade by 2 units each, and the blade drawn next covers
  // its upper end.
  pen.rect(30, -80, 4, 14, 1, METAL, FINE);
  pen.path(Path().move(14, -78).line(50, -78).line(48, -112).quad(32, -118, 16, -112).close(), METAL_LIGHT, OUT);
  for (double x = 22; x < 46; x += 7) pen.rect(x, -106, 3, 18, 1.5, METAL, 0.8);
  pen.ellipse(22, -108, 3, 5, WHITE, 0).alpha(0.6);
  return still("furni_spatula", pen);
}

std::shared_ptr<rt::SymbolDef> giantBurger() {
  Pen pen;
  const double cx = 64, w = 54;
  floorShadow(pen, cx - w, cx + w);
  // The layers are built from the bottom up, each starting a little inside the one below. The
  // patty ends at -20, for example, 2 units under the top of the heel at -22, so no gap opens
  // between them.
  pen.rect(cx - w + 4, -22, 2 * w - 8, 20, 10, BUN_HEEL, OUT);
  pen.rect(cx - w, -40, 2 * w, 20, 10, PATTY_WELL_DONE, OUT);
  for (double x = -40; x <= 40; x += 20) pen.line(Path().move(cx + x - 5, -34).lineBy(10, 0), 2, GRILL_MARK);
  scallops(pen, cx - w, cx + w, -42, 4, CHEESE, 7);
  // The lettuce runs 2 units wider than the cheese on both sides, so it shows beyond it.
  scallops(pen, cx - w - 2, cx + w + 2, -46, 3, LETTUCE, 9);
  pen.rect(cx - w + 6, -52, 2 * w - 12, 8, 4, TOMATO, FINE);
  pen.path(Path().move(cx, -50).line(cx + w, -50).quad(cx + w, -104, cx, -104).mirrorClose(cx), BUN, OUT);
  // The abs term lowers the seeds towards the edges to follow the dome, and multiples of 3 are
  // raised by 8 to break up the row. The seed at 32 lands at -72.8 and the one at -30 at -81.5.
  // The cast is needed because % does not work on doubles.
  for (double x : {-30.0, -14.0, 2.0, 18.0, 32.0, -6.0, 24.0})
    pen.ellipse(cx + x, -84 + std::abs(x) * 0.35 - (static_cast<int>(x) % 3 == 0 ? 8 : 0), 3, 1.6, SESAME, 0.8);
  pen.ellipse(cx - 26, -86, 10, 6, WHITE, 0).alpha(0.35);
  // The face comes last so that no seed or highlight covers it.
  face(pen, cx, -70, 1.6, true);
  return still("furni_burger_burger", pen);
}

}  // namespace

void addStatues(std::vector<Entry>& out) {
  out.push_back({"furni_taco_trophy", [] {
                   return trophy("furni_taco_trophy", SHOP_RED, [](Pen& pen, double cx, double y) {
                     pen.path(Path().move(cx - 14, y).quad(cx, y - 30, cx + 14, y).close(), GILT, FINE);
                     // The filling peaks at y - 12 and the shell at y - 15, so a gilt edge 3 units
                     // deep shows above it.
                     pen.path(Path().move(cx - 9, y - 4).quad(cx, y - 20, cx + 9, y - 4).close(), LETTUCE, 1);
                   });
                 }});
  out.push_back({"furni_division_pepperoni_trophy", [] {
                   return trophy("furni_division_pepperoni_trophy", SHOP_RED, [](Pen& pen, double cx, double y) { pizzaEmblem(pen, cx, y, 0xc0392b, false); });
                 }});
  out.push_back({"furni_division_onion_trophy", [] {
                   return trophy("furni_division_onion_trophy", UI_PURPLE, [](Pen& pen, double cx, double y) { pizzaEmblem(pen, cx, y, 0xe6c8e8, false); });
                 }});
  out.push_back({"furni_division_pineapple_trophy", [] {
                   return trophy("furni_division_pineapple_trophy", UI_YELLOW, [](Pen& pen, double cx, double y) { pizzaEmblem(pen, cx, y, 0xffe066, true); });
                 }});
  // The tile count also picks the scale inside gildedStatue, so 2 is the small figure and 4 the
  // large one.
  out.push_back({"furni_gilded_small", [] { return gildedStatue("furni_gilded_small", 2); }});
  out.push_back({"furni_gilded_large", [] { return gildedStatue("furni_gilded_large", 4); }});
  out.push_back({"furni_tall_pillar", tallPillar});
  out.push_back({"furni_vantubrisko_bust", bust});
  out.push_back({"furni_onion_1", [] { return onion("furni_onion_1", 0xc9a0d8, 96, false, true); }});
  out.push_back({"furni_onion_2", [] { return onion("furni_onion_2", 0xf2d49a, 84, true, false); }});
  out.push_back({"furni_onion_3", [] { return onion("furni_onion_3", 0xffffff, 64, true, false); }});
  out.push_back({"furni_spatula", spatula});
  out.push_back({"furni_burger_burger", giantBurger});
}

}  // namespace varovaZadi::furniart
