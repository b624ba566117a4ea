/*
 * Draws the plant furniture as still vector symbols, with one builder for each plant or for a
 * family that differs in tag and size. A builder fills a fresh Pen, starting with the floor
 * shadow, and hands it to still() with the symbol's tag. The floor is at y = 0 and heights are
 * negative, and later shapes lie over earlier ones, so the order of the calls is part of each
 * picture. addPlants appends pairs of tag and builder to the caller's list and passes the builders
 * on uncalled.
 */
#include <cmath>

#include "clips/furniture/FurnitureParts.h"
#include "clips/furniture/FurnitureSymbols.h"

// Trees, plants and flowers, each drawn to its own footprint.
namespace varovaZadi::furniart {

using namespace art::palette;

namespace {

constexpr uint32_t POT_TERRACOTTA = 0xd9733a;
// Shared by the Christmas tree and the cabin pines, so a change here recolours both.
constexpr uint32_t PINE = 0x2f8a4a;

// Plots the right half only and closes it about the axis cx. w is a scale and not the full width:
// 9 gives a half width of 6.3 at the foot (y0) and 3.6 at the top (y1).
void trunk(Pen& pen, double cx, double y0, double y1, double w, uint32_t bark) {
  pen.path(Path().move(cx, y0).line(cx + w * 0.7, y0).line(cx + w * 0.4, y1).mirrorClose(cx), bark, OUT);
}

// Stacked triangles of a fir, narrowing to the top.
void fir(Pen& pen, double cx, double base, double h, double w, uint32_t green, int tiers) {
  // Tiers go from the bottom up, so each one covers the top of the tier below. With h = 120 and 4
  // tiers the bases rise by 23.4 while a tier is 50.4 tall, which leaves no gaps. t0 stops short
  // of 1, so the last tier keeps some width.
  for (int i = 0; i < tiers; ++i) {
    const double t0 = static_cast<double>(i) / tiers;
    const double y = base - h * t0 * 0.78, half = w * (1 - t0 * 0.6) / 2;
    const double top = y - h * 0.42;
    Path tier;
    // The control point at y - 4 arches the lower edge upwards by about 2 units at its middle.
    tier.move(cx, top).line(cx + half * 0.35, top + (y - top) * 0.35).quad(cx + half, y - 2, cx + half, y)
        .quad(cx + half * 0.5, y - 4, cx, y).mirrorClose(cx);
    pen.path(tier, green, OUT);
  }
}

std::shared_ptr<rt::SymbolDef> bonsai() {
  Pen pen;
  floorShadow(pen, 8, 56);
  pen.rect(10, -16, 44, 14, 3, 0x3b5a8c, OUT);
  pen.rect(8, -20, 48, 6, 2, lighter(0x3b5a8c, 0.2), OUT);
  // The same curve is stroked twice, wide in ink and then narrower in brown, which leaves an ink
  // rim of 1.25 units on each side. Both paths must be changed together.
  pen.line(Path().move(32, -20).quad(26, -34, 36, -44).quad(44, -54, 30, -64), 7, INK);
  pen.line(Path().move(32, -20).quad(26, -34, 36, -44).quad(44, -54, 30, -64), 4.5, WOOD_DARK);
  // The foliage comes after the trunk so that the last ball, centred at -72, hides the trunk's end
  // at -64.
  leafBall(pen, 18, -58, 11, GRASS_DARK, 7);
  leafBall(pen, 44, -52, 10, GRASS_DARK, 7);
  leafBall(pen, 30, -72, 13, GRASS, 8);
  return still("furni_raradovezivuriv_bonsai", pen);
}

// count must be at least 1 and no more than the number of colours behind leaves, because the index
// is taken modulo count.
std::shared_ptr<rt::SymbolDef> roundTree(const std::string& tag, double w, double h, const uint32_t* leaves, int count) {
  Pen pen;
  const double cx = w / 2;
  floorShadow(pen, cx - 30, cx + 30);
  trunk(pen, cx, 0, -h * 0.45, 9, WOOD_DARK);
  // The smaller of the two limits keeps the crown within the footprint. For 128 by 132 it is 28.16
  // from the width, not 34.32 from the height, and the outer balls then reach about 52 of the 64
  // units on each side.
  const double r = std::min(w * 0.22, h * 0.26);
  // Each pair is an offset across in units of r and a height as a fraction of h, negative because
  // up is negative. The lower balls come first, so the upper ones overlap them.
  const double spots[][2] = {{-0.9, -0.58}, {0.9, -0.6}, {0, -0.72}, {-0.45, -0.88}, {0.5, -0.86}};
  for (int i = 0; i < 5; ++i) leafBall(pen, cx + spots[i][0] * r, h * spots[i][1], r * 0.95, leaves[i % count], 9);
  return still(tag, pen);
}

std::shared_ptr<rt::SymbolDef> christmasTree() {
  Pen pen;
  const double cx = 64;
  floorShadow(pen, 30, 98);
  pen.rect(cx - 14, -18, 28, 18, 2, SHOP_RED, OUT);
  pen.rect(cx - 3, -18, 6, 18, 0, GOLD, 0);
  pen.rect(cx - 6, -26, 12, 10, 1, WOOD_DARK, FINE);
  // With these numbers the tip lands at about -142.6, so the star and burger below depend on this
  // base and height.
  fir(pen, cx, -22, 120, 96, PINE, 4);
  const uint32_t lights[] = {SHOP_RED, UI_YELLOW, UI_BLUE, WHITE};
  // The lights climb from -36 to -126 while their spread shrinks with the tree. Dividing by 13
  // rather than 11 keeps the last spread at about 9 instead of closer to zero. The sine scatters
  // them without a random source, so every build gives the same picture.
  for (int i = 0; i < 11; ++i) {
    const double y = -36 - i * 9, half = 40 * (1 - i / 13.0);
    pen.circle(cx + std::sin(i * 2.3) * half * 0.8, y, 3, lights[i % 4], 1);
  }
  pen.line(Path().move(cx - 34, -40).quad(cx, -30, cx + 30, -52), 2, GOLD);
  pen.line(Path().move(cx - 24, -74).quad(cx, -66, cx + 22, -84), 2, GOLD);
  // The burger star on top.
  star(pen, cx, -138, 12, 5, GOLD, 5, FINE);
  // Drawn after the star so that the burger sits in front of it.
  miniBurger(pen, cx, -134, 0.4);
  return still("furni_christmas_tree", pen);
}

// h is the height given to fir, not that of the finished tree. With h = 90 and 3 tiers the tip is
// at about -98.6, since the foliage starts at -14 and rises 0.94 of h.
std::shared_ptr<rt::SymbolDef> pineTree(const std::string& tag, double w, double h) {
  Pen pen;
  const double cx = w / 2;
  floorShadow(pen, cx - w * 0.35, cx + w * 0.35);
  // The trunk runs up to -20, 6 units past the base of the foliage, so the fir drawn next hides
  // its top.
  trunk(pen, cx, 0, -20, 8, WOOD_DARK);
  fir(pen, cx, -14, h, w * 0.78, PINE, 3);
  for (double s : {-1.0, 1.0}) pen.circle(cx + s * w * 0.18, -h * 0.45, 2.5, 0x8a5a32, 1);
  return still(tag, pen);
}

std::shared_ptr<rt::SymbolDef> potRow(const std::string& tag, int tiles, bool poinsettia) {
  const double w = span(tiles);
  Pen pen;
  floorShadow(pen, 4, w - 4);
  const int pots = tiles;
  // There is one pot to a tile, and each is centred in its own step by the i + 0.5 below.
  const double step = w / pots;
  for (int i = 0; i < pots; ++i) {
    const double cx = step * (i + 0.5);
    // Pots with an even index get blooms or leaves 6 units higher, so the row is not level.
    const double lift = i % 2 ? 0 : 6;
    if (poinsettia) {
      pot(pen, cx, 0, 22, 16, i % 2 ? GOLD : SHOP_RED_DARK);
      // Six petals stand 60 degrees apart around the bloom's centre. The sine and cosine offsets
      // of 4 push the two control points to either side of the petal's axis: at angle 0 it runs
      // from cx to cx + 14 and bulges above and below cx + 10.
      for (int k = 0; k < 6; ++k) {
        const double a = k * 60 * 3.14159 / 180;
        const double px = cx + 10 * std::cos(a), py = -30 - lift + 8 * std::sin(a);
        pen.path(Path().move(cx, -30 - lift).quad(px + 4 * std::sin(a), py - 4 * std::cos(a), px + 4 * std::cos(a), py + 4 * std::sin(a))
                     .quad(px - 4 * std::sin(a), py + 4 * std::cos(a), cx, -30 - lift).close(),
                 k % 2 ? SHOP_RED : 0xd42a3a, 1);
      }
      // Covers the point where the petals meet, so it has to follow them.
      pen.circle(cx, -30 - lift, 3, UI_YELLOW, 1);
    } else {
      pot(pen, cx, 0, 20, 15, i % 2 ? POT_TERRACOTTA : UI_BLUE);
      for (double s : {-1.0, 0.0, 1.0})
        pen.path(Path().move(cx, -20).quad(cx + s * 12, -30 - lift, cx + s * 8, -42 - lift + std::abs(s) * 8)
                     .quad(cx + s * 2, -30 - lift, cx, -20).close(),
                 s == 0 ? GRASS : GRASS_DARK, FINE);
    }
  }
  return still(tag, pen);
}

std::shared_ptr<rt::SymbolDef> cornstalks() {
  Pen pen;
  floorShadow(pen, 6, 122);
  for (int i = 0; i < 5; ++i) {
    const double x = 16 + i * 24, top = -100 - (i % 2) * 14;
    pen.line(Path().move(x, 0).quad(x + 4, top * 0.5, x - 2, top), 6, INK).line(Path().move(x, 0).quad(x + 4, top * 0.5, x - 2, top), 4, 0xd9b36a);
    for (double t : {0.3, 0.55, 0.8}) {
      // Whole tenths of t are 3, 5 and 8, so on an even stalk the two lower leaves point right and
      // the top one left. Odd stalks are the other way round.
      const double y = top * t, s = (i + static_cast<int>(t * 10)) % 2 ? 1 : -1;
      pen.path(Path().move(x, y).quad(x + s * 14, y - 10, x + s * 20, y + 4).quad(x + s * 10, y - 2, x, y + 3).close(), 0xe0b050, 1);
    }
    pen.ellipse(x + 5, top * 0.5, 3.5, 9, CHEESE, 1);
  }
  // The bundle is drawn over the stalks to hide their lower ends.
  pen.path(Path().move(40, -8).line(90, -8).line(94, -28).line(36, -28).close(), 0xd9b36a, FINE);
  for (double x = 44; x < 90; x += 8) pen.line(Path().move(x, -10).line(x + 1, -26), 1, darker(0xd9b36a, 0.35));
  // The circle's lowest point is -40 + 12 = -28, the top edge of the bundle, so the two must move
  // together.
  pen.circle(64, -40, 12, 0xf28c28, OUT);
  pen.rect(62, -56, 4, 6, 1, GRASS_DARK, 1);
  return still("furni_thanksgiving_cornstalks", pen);
}

std::shared_ptr<rt::SymbolDef> palmTree() {
  Pen pen;
  const double cx = 44;
  floorShadow(pen, 16, 80);
  pen.rect(cx - 16, -14, 32, 14, 3, 0xd9b36a, OUT);
  Path trunkPath;
  trunkPath.move(cx - 5, -12).quad(cx - 2, -70, cx + 14, -118).line(cx + 22, -116).quad(cx + 8, -70, cx + 5, -12).close();
  pen.path(trunkPath, 0xa0783a, OUT);
  // The rings follow the lean of the trunk, moving 18 units right over a climb of 104. t takes six
  // values from 0.15 to 0.85.
  for (double t = 0.15; t < 0.9; t += 0.14) pen.line(Path().move(cx - 4 + t * 18, -12 - t * 104).lineBy(9, -1), 1.2, darker(0xa0783a, 0.35));
  // The crown point is the middle of the trunk's top edge, which runs from cx + 14 to cx + 22. If
  // the trunk is reshaped, this must follow.
  const double tx = cx + 18, ty = -118;
  for (int i = 0; i < 6; ++i) {
    // The fronds fan from -170 to 10 degrees in steps of 36. Adding 16 to the height of each tip
    // makes the fan droop: the first tip ends about 11.5 below the crown, the third about 9.7
    // above it.
    const double a = (-170 + i * 36) * 3.14159 / 180;
    const double ex = tx + 40 * std::cos(a), ey = ty + 26 * std::sin(a) + 16;
    pen.path(Path().move(tx, ty).quad((tx + ex) / 2, ey - 18, ex, ey).quad((tx + ex) / 2, ey - 6, tx, ty + 3).close(), i % 2 ? GRASS : GRASS_DARK,
             FINE);
  }
  pen.circle(tx - 4, ty + 6, 4, 0x8a5a32, 1).circle(tx + 4, ty + 7, 4, 0x8a5a32, 1);
  return still("furni_palm_tree", pen);
}

std::shared_ptr<rt::SymbolDef> cactus() {
  Pen pen;
  const double cx = 48;
  floorShadow(pen, 20, 76);
  pot(pen, cx, 0, 40, 22, POT_TERRACOTTA);
  // The corner radius is half the width of 22, which gives the body round ends.
  pen.rect(cx - 11, -100, 22, 76, 11, 0x4a9a3a, OUT);
  // Each arm starts 1 unit inside the body's edge at 11 from the axis, so no gap shows at the
  // joint.
  pen.path(Path().move(cx - 10, -54).quad(cx - 26, -54, cx - 26, -70).line(cx - 26, -80).quad(cx - 20, -86, cx - 16, -80)
               .line(cx - 16, -66).quad(cx - 14, -64, cx - 10, -64).close(),
           0x4a9a3a, OUT);
  pen.path(Path().move(cx + 10, -64).quad(cx + 24, -64, cx + 24, -80).line(cx + 24, -88).quad(cx + 18, -94, cx + 14, -88)
               .line(cx + 14, -76).quad(cx + 12, -74, cx + 10, -74).close(),
           0x4a9a3a, OUT);
  for (double y = -90; y < -32; y += 12) pen.line(Path().move(cx - 4, y).lineBy(-3, -2), 1).line(Path().move(cx + 4, y + 6).lineBy(3, -2), 1);
  face(pen, cx, -66, 0.9, true);
  for (int i = 0; i < 5; ++i) {
    // Sine for x and minus cosine for y put the first petal straight above the flower's centre.
    const double a = i * 72 * 3.14159 / 180;
    pen.circle(cx + 4 * std::sin(a), -104 - 4 * std::cos(a), 3, 0xff6fa0, 1);
  }
  pen.circle(cx, -104, 2, UI_YELLOW, 0);
  return still("furni_taco_cactus", pen);
}

std::shared_ptr<rt::SymbolDef> hangingPlant() {
  Pen pen;
  floorShadow(pen, 10, 54);
  // A shepherd's hook with a basket of trailing leaves.
  pen.line(Path().move(20, 0).line(20, -96).quad(20, -106, 32, -106).quad(42, -106, 42, -96), 4, INK);
  pen.line(Path().move(20, 0).line(20, -96).quad(20, -106, 32, -106).quad(42, -106, 42, -96), 2, METAL);
  pen.ellipse(20, -1, 8, 2, METAL, FINE);
  // Both cords hang from the hook's end at (42, -96) and meet the basket's rim at -80.
  pen.line(Path().move(42, -96).line(34, -80), 1).line(Path().move(42, -96).line(50, -80), 1);
  pen.path(Path().move(30, -80).line(54, -80).quad(52, -64, 42, -64).quad(32, -64, 30, -80).close(), 0xc9a06a, FINE);
  for (double x : {32.0, 38.0, 46.0, 52.0})
    pen.path(Path().move(x, -78).quad(x + 3, -64, x - 1, -50 + std::fmod(x, 7)).quad(x - 3, -64, x, -78).close(), GRASS_DARK, 1);
  leafBall(pen, 42, -84, 11, GRASS, 8);
  return still("furni_burger_hangingplant", pen);
}

}  // namespace

void addPlants(std::vector<Entry>& out) {
  // Static storage lets the tree's lambda use the colours without a capture, after this function
  // has returned. The 5 passed with it must match the length of the list.
  static const uint32_t autumn[] = {0xe8473b, 0xf28c28, GOLD, 0xc0392b, 0xf2a93b};
  // Each tag is written here and again in the builder's still() call, so a rename has to change
  // both.
  out.push_back({"furni_raradovezivuriv_bonsai", bonsai});
  out.push_back({"furni_thanksgiving_tree", [] { return roundTree("furni_thanksgiving_tree", 128, 132, autumn, 5); }});
  out.push_back({"furni_christmas_tree", christmasTree});
  out.push_back({"furni_christmas_poinsettia", [] { return potRow("furni_christmas_poinsettia", 4, true); }});
  out.push_back({"furni_thanksgiving_cornstalks", cornstalks});
  out.push_back({"furni_plants", [] { return potRow("furni_plants", 4, false); }});
  out.push_back({"furni_palm_tree", palmTree});
  out.push_back({"furni_taco_cactus", cactus});
  out.push_back({"furni_cabin_pinetree_small", [] { return pineTree("furni_cabin_pinetree_small", 96, 90); }});
  out.push_back({"furni_cabin_pinetree", [] { return pineTree("furni_cabin_pinetree", 128, 140); }});
  out.push_back({"furni_burger_hangingplant", hangingPlant});
}

}  // namespace varovaZadi::furniart
