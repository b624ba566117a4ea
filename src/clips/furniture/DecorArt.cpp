/*
 * Draws one-off decorations as still vector symbols and lists them by name for a caller to build
 * later. Every builder follows the same path: it starts a Pen, lays a floor shadow, paints from
 * back to front and hands the pen to still() with its symbol name. The floor is y 0 and heights
 * are negative, so a larger piece reaches further below zero. Paint order stands in for depth,
 * which means moving a line can hide or expose a part. Nothing is drawn while addDecor runs; it
 * only stores names with functions, and flags and balloons share one builder each, set up by small
 * lambdas.
 */
#include <cmath>

#include "clips/furniture/FurnitureParts.h"
#include "clips/furniture/FurnitureSymbols.h"

// The one-off pieces: flags, balloons, the magician's hat, the surfboard,
// carts and stacks, the fireplace, the spooky set and the family painting.
namespace varovaZadi::furniart {

using namespace art::palette;

namespace {

// Turns degrees into radians for std::sin and std::cos; Path::arc is given its angles in degrees.
constexpr double PI = 3.14159265358979;

// `top` is the negative height of the pole's upper end and must lie above the foot at -2: for -112
// the shaft is 110 tall and runs down to -2, with the knob centred at -114.
void pole(Pen& pen, double x, double top) {
  pen.ellipse(x, -2, 9, 3, METAL, FINE);
  pen.rect(x - 2, top, 4, -top - 2, 1, METAL_LIGHT, FINE);
  pen.circle(x, top - 2, 3.5, GOLD, FINE);
}

// A flag flying from a pole, its cloth a gentle wave; `pattern` paints it.
std::shared_ptr<rt::SymbolDef> flag(const std::string& tag, const std::function<void(Pen&, double, double, double, double)>& pattern,
                                    bool pennant) {
  // The cloth hangs from the pole's right edge at x 16. A pennant tapers to a point, while the
  // other shape keeps a 28-unit drop along both sides.
  Pen pen;
  const double x = 14, top = -112, w = 42, h = 28;
  floorShadow(pen, 4, 30);
  pole(pen, x, top);
  Path cloth;
  if (pennant) {
    cloth.move(x + 2, top + 4).quad(x + w * 0.6, top + 8, x + w + 4, top + 18).quad(x + w * 0.5, top + 24, x + 2, top + 34).close();
  } else {
    cloth.move(x + 2, top + 4).quad(x + w * 0.5, top - 2, x + w, top + 6).line(x + w, top + 6 + h).quad(x + w * 0.5, top + h - 2, x + 2, top + 4 + h)
        .close();
  }
  // White cloth first, then the pattern, then the outline again, so that the pattern cannot paint
  // over the edge line. The pattern gets the box from x 16, y -108, 40 wide and 28 high, and does
  // not follow the cloth's wave.
  pen.path(cloth, WHITE, OUT);
  pattern(pen, x + 2, top + 4, w - 2, h);
  pen.line(cloth, OUT);
  return still(tag, pen);
}

std::shared_ptr<rt::SymbolDef> festivalFlag() {
  Pen pen;
  floorShadow(pen, 6, 40);
  pole(pen, 14, -124);
  // A carp streamer flying from the pole.
  Path carp;
  carp.move(16, -116).quad(40, -126, 58, -112).line(52, -106).line(58, -98).quad(40, -90, 16, -100).close();
  pen.path(carp, SHOP_RED, OUT);
  // Three scales, at x 28, 36 and 44, between the eye and the tail.
  for (double x = 28; x < 50; x += 8) pen.path(Path().move(x, -112).quad(x + 5, -108, x, -104).close(), lighter(SHOP_RED, 0.4), 1);
  pen.circle(22, -108, 3.5, WHITE, 1).circle(22, -108, 1.5, INK, 0);
  Path small;
  small.move(16, -92).quad(34, -98, 46, -88).line(42, -84).line(46, -78).quad(34, -72, 16, -80).close();
  pen.path(small, UI_BLUE, OUT);
  pen.circle(21, -86, 2.5, WHITE, 1).circle(21, -86, 1, INK, 0);
  return still("furni_raradovezivuriv_flag", pen);
}

// `count` may be at most 5, the number of spots, and `colours` needs an entry for each balloon
// drawn. With `slices` set, pizza slices hang in place of balloons and `colours` is not read.
std::shared_ptr<rt::SymbolDef> balloons(const std::string& tag, const uint32_t* colours, int count, bool slices, bool tolvenna) {
  Pen pen;
  const double cx = 48;
  floorShadow(pen, cx - 16, cx + 16);
  pen.path(Path().move(cx - 8, 0).line(cx + 8, 0).line(cx + 5, -8).line(cx - 5, -8).close(), tolvenna ? SHOP_RED : GOLD, FINE);
  // Offsets from the centre line, the upper row first: a count of 3 fills left, middle and right,
  // and the fourth and fifth go lower and in front.
  const double spots[][2] = {{-22, -96}, {0, -112}, {22, -98}, {-10, -80}, {12, -82}};
  for (int i = 0; i < count; ++i) {
    const double bx = cx + spots[i][0], by = spots[i][1];
    if (slices) {
      // The string starts 12 below the slice's centre and the slice's tip is at 14, so drawing the
      // string first tucks its end underneath. It ends on top of the weight at y -8.
      pen.line(Path().move(bx, by + 12).cubic(bx + 4, by + 40, cx - 2, -40, cx, -8), 1.2);
      pen.path(Path().move(bx - 13, by - 12).line(bx + 13, by - 12).line(bx, by + 14).close(), CHEESE, OUT);
      pen.line(Path().move(bx - 13, by - 12).line(bx + 13, by - 12), 5, 0xd9a066);
      pen.circle(bx - 3, by - 4, 2.5, TOMATO, 0.8).circle(bx + 4, by - 1, 2.5, TOMATO, 0.8);
    } else {
      balloon(pen, bx, by, 13, 16, colours[i % 5], cx, -8);
      // Index 1 is the top middle spot, so just that balloon carries the burger; the rest of that
      // set stay plain, and the other sets get stars.
      if (tolvenna && i == 1) miniBurger(pen, bx, by + 6, 0.6);
      if (!tolvenna) star(pen, bx, by, 5, 2, WHITE, 5, 0);
    }
  }
  return still(tag, pen);
}

std::shared_ptr<rt::SymbolDef> magicHat() {
  Pen pen;
  const double cx = 48;
  floorShadow(pen, 14, 82);
  // The brim goes down before the crown, which covers its back half.
  pen.ellipse(cx, -8, 34, 8, INK, OUT);
  pen.rect(cx - 22, -60, 44, 52, 3, 0x2f2238, OUT);
  pen.rect(cx - 22, -22, 44, 9, 0, SHOP_RED, FINE);
  pen.ellipse(cx, -60, 22, 5, 0x4a3a5e, OUT);
  // A bunny peeking out.
  for (double s : {-1.0, 1.0}) pen.ellipse(cx + s * 6, -78, 4, 12, WHITE, FINE).ellipse(cx + s * 6, -77, 2, 8, 0xffc0d0, 0);
  // The head covers the roots of the ears, and being drawn after the hat's opening it overlaps the
  // front rim, down to y -54.
  pen.circle(cx, -64, 10, WHITE, FINE);
  face(pen, cx, -64, 0.7, false);
  for (int i = 0; i < 3; ++i) sparkle(pen, cx + 30 - i * 12, -88 + i * 14, 5, GOLD);
  return still("furni_magnifo_hat", pen);
}

std::shared_ptr<rt::SymbolDef> surfboard() {
  Pen pen;
  floorShadow(pen, 10, 54);
  pen.path(Path().move(32, -2).quad(50, -40, 40, -118).quad(32, -136, 24, -118).quad(14, -40, 32, -2).close(), 0x4ac3df, OUT);
  pen.path(Path().move(32, -6).quad(44, -40, 38, -112).quad(32, -124, 30, -112).quad(34, -40, 32, -6).close(), WHITE, 0).alpha(0.9);
  pen.path(Path().move(24, -74).quad(32, -82, 41, -74).line(41, -66).quad(32, -74, 23, -66).close(), UI_ORANGE, 1);
  pen.path(Path().move(30, -40).quad(20, -30, 24, -18).line(30, -22).close(), darker(0x4ac3df, 0.3), FINE);
  // Five petals 72 degrees apart, 5 units from (32, -100). Taking sine for x and minus cosine for
  // y puts the first one straight up, at (32, -105).
  for (int i = 0; i < 5; ++i) {
    const double a = i * 72 * PI / 180;
    pen.circle(32 + 5 * std::sin(a), -100 - 5 * std::cos(a), 3, 0xff6fa0, 0.8);
  }
  return still("furni_surfboard", pen);
}

std::shared_ptr<rt::SymbolDef> tires() {
  Pen pen;
  floorShadow(pen, 6, 154);
  // Each pair is a stack's x and its number of tyres. They are drawn from the floor up, 17 apart,
  // so each tyre overlaps the one beneath it.
  const double stacks[][2] = {{34, 4}, {80, 3}, {124, 2}};
  for (const auto& s : stacks)
    for (int i = 0; i < static_cast<int>(s[1]); ++i) {
      const double y = -10 - i * 17;
      pen.ellipse(s[0], y, 24, 9, 0x2f3136, OUT);
      pen.ellipse(s[0], y - 2, 11, 4, 0x55585e, FINE);
      for (double x = -18; x <= 18; x += 6) pen.line(Path().move(s[0] + x, y + 4).lineBy(2, 3), 1, 0x55585e);
    }
  // The box rests on the shortest stack: its second tyre is centred at y -27 and 9 high above
  // that, which gives the box's lower edge of -36.
  pen.rect(110, -52, 28, 16, 3, SHOP_RED, FINE);
  pen.line(Path().move(114, -44).lineBy(20, 0), 2, WHITE);
  return still("furni_vovirozav_tires", pen);
}

std::shared_ptr<rt::SymbolDef> peanutCart() {
  Pen pen;
  floorShadow(pen, 6, 90);
  pen.circle(22, -10, 9, INK, 0).circle(22, -10, 6, METAL, 1).circle(70, -10, 9, INK, 0).circle(70, -10, 6, METAL, 1);
  // The body reaches down to y -16 and the wheels up to -19, so painting it after them hides their
  // tops.
  block(pen, 8, -50, 76, 34, SHOP_RED);
  pen.rect(14, -44, 64, 10, 2, WHITE, FINE);
  for (double x = 20; x < 76; x += 10) pen.ellipse(x, -39, 3.5, 2.2, 0xd9a066, 0.8);
  pen.rect(12, -92, 3, 42, 0, METAL_LIGHT, 1).rect(78, -92, 3, 42, 0, METAL_LIGHT, 1);
  scallops(pen, 6, 88, -100, 4, SHOP_RED, 6);
  pen.rect(6, -106, 82, 8, 2, WHITE, FINE);
  for (int i = 0; i < 3; ++i) pen.path(Path().move(30 + i * 14, -52).line(40 + i * 14, -52).line(38 + i * 14, -64).line(32 + i * 14, -64).close(), PAPER_YELLOW, 1);
  pen.line(Path().move(84, -40).line(94, -46), 3);
  return still("furni_baseball_peanuts", pen);
}

std::shared_ptr<rt::SymbolDef> pizzaBoxes() {
  Pen pen;
  floorShadow(pen, 14, 84);
  // A wobbly tower, each box a little off the one below.
  for (int i = 0; i < 7; ++i) {
    // The sine gives a fixed, irregular lean of at most 5 units: box 0 stands at x 18, box 1 at
    // about 22.8 and box 4 at about 13.6. The same tower comes out on each build.
    const double x = 18 + std::sin(i * 1.3) * 5, y = -12 - i * 13;
    block(pen, x, y, 56, 11, 0xe8d0a8, 1.6);
    pen.circle(x + 28, y + 5.5, 3, SHOP_RED, 0.8);
  }
  for (double x : {34.0, 52.0}) pen.line(Path().move(x, -110).quad(x - 3, -118, x, -126), 1.5, METAL_LIGHT);
  return still("furni_pizza_pizzaboxes", pen);
}

std::shared_ptr<rt::SymbolDef> sauceWheel() {
  Pen pen;
  const double cx = 80, cy = -86, r = 56;
  floorShadow(pen, 30, 130);
  pen.path(Path().move(cx - 10, cy).line(cx + 10, cy).line(cx + 30, 0).line(cx - 30, 0).close(), WOOD, OUT);
  // One sauce per wedge. The last two repeat the first two, and since the wheel closes with
  // mustard beside ketchup, no two neighbours match.
  const uint32_t sauces[] = {KETCHUP, MUSTARD, MAYO, BBQ_SAUCE, SPECIAL_SAUCE, LETTUCE, KETCHUP, MUSTARD};
  for (int i = 0; i < 8; ++i) {
    const double a0 = i * 45, a1 = a0 + 45;
    pen.path(Path().move(cx, cy).arc(cx, cy, r, r, a0, a1).close(), sauces[i], FINE);
  }
  pen.ring(cx, cy, r - 1, r + 2, INK);
  for (int i = 0; i < 8; ++i) {
    // The extra 22.5 degrees centres each peg on its wedge, and the radius of 61 keeps it outside
    // the rim.
    const double a = (i * 45 + 22.5) * PI / 180;
    pen.circle(cx + (r + 5) * std::cos(a), cy + (r + 5) * std::sin(a), 3, GOLD, 1);
  }
  pen.circle(cx, cy, 10, GOLD, FINE);
  // The pointer's tip ends at y -140, 2 units inside the wheel's top edge at -142, so it is drawn
  // after the wheel and rim.
  pen.path(Path().move(cx - 7, cy - r - 14).line(cx + 7, cy - r - 14).line(cx, cy - r + 2).close(), SHOP_RED, FINE);
  return still("furni_saucewheel", pen);
}

std::shared_ptr<rt::SymbolDef> glassBlocks() {
  Pen pen;
  floorShadow(pen, 4, 92);
  const double size = 14;
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 6; ++c) {
      // Rows build up from y -2 to -86; the metal cap drawn afterwards spans -88 to -84 and covers
      // the top edge.
      const double x = 6 + c * size, y = -(r + 1) * size - 2;
      pen.rect(x, y, size, size, 1.5, lighter(GLASS, (r + c) % 2 ? 0.3 : 0.5), 1.2);
      pen.line(Path().move(x + 3, y + 4).lineBy(4, -1), 1, WHITE);
    }
  pen.rect(4, -88, 88, 4, 1, METAL_LIGHT, FINE);
  sparkle(pen, 26, -56, 5);
  sparkle(pen, 70, -30, 4);
  return still("furni_burger_glassblock", pen);
}

std::shared_ptr<rt::SymbolDef> fireplace() {
  Pen pen;
  floorShadow(pen, 6, 154);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 7; ++c) {
      const double x = 10 + c * 20 + (r % 2) * 10, y = -(r + 1) * 13;
      // Odd rows are shifted by half a brick, so their seventh would end at x 160 and is dropped.
      // Even rows fill x 10 to 150 and odd ones 20 to 140, which leaves a toothed edge on both
      // sides.
      if (x + 20 > 150) continue;
      pen.rect(x, y, 20, 13, 1, r % 3 == 0 ? 0xb05a3a : 0xc0693f, 1);
    }
  pen.rect(4, -112, 150, 10, 2, WOOD_DARK, OUT);
  // The dark opening is painted over the finished brickwork, then logs, outer flame and inner
  // flame are layered into it.
  pen.path(Path().move(44, 0).line(44, -54).quad(80, -78, 116, -54).line(116, 0).close(), 0x2f2238, OUT);
  for (double x : {60.0, 80.0, 98.0}) pen.rect(x - 12, -12, 26, 8, 4, WOOD, FINE);
  pen.path(Path().move(62, -12).quad(58, -36, 72, -52).quad(74, -36, 80, -30).quad(84, -50, 92, -56).quad(104, -32, 98, -12).close(), UI_ORANGE, FINE);
  pen.path(Path().move(70, -12).quad(70, -28, 78, -36).quad(80, -24, 86, -22).quad(92, -26, 90, -12).close(), UI_YELLOW, 0);
  for (double x : {30.0, 130.0}) {
    // Each candle is 18 high and starts at -130, so it stands exactly on the mantel's top at -112.
    pen.rect(x - 6, -130, 12, 18, 2, CREAM_LIGHT, FINE);
    pen.path(Path().move(x, -140).quad(x + 3, -135, x, -131).quad(x - 3, -135, x, -140).close(), GOLD, 0.8);
  }
  return still("furni_cabin2_fireplace", pen);
}

std::shared_ptr<rt::SymbolDef> bellTowerGhost() {
  Pen pen;
  floorShadow(pen, 8, 56);
  pen.rect(12, -84, 40, 84, 0, 0x6b5a7a, OUT);
  pen.path(Path().move(32, -118).line(56, -84).line(8, -84).close(), 0x4a3a5e, OUT);
  // The arch is the dark background for the bell, so it has to come first; the clapper follows and
  // peeks out below the bell's rim at -64.
  pen.path(Path().move(20, -56).line(20, -72).quad(32, -84, 44, -72).line(44, -56).close(), 0x2f2238, FINE);
  pen.path(Path().move(32, -78).quad(40, -76, 40, -64).line(24, -64).quad(24, -76, 32, -78).close(), GOLD, FINE);
  pen.circle(32, -62, 2, GOLD, 1);
  for (int r = 0; r < 3; ++r) pen.line(Path().move(14, -40 + r * 12).lineBy(36, 0), 1, darker(0x6b5a7a, 0.3));
  // The friendly ghost floats beside it.
  pen.path(Path().move(44, -60).quad(44, -92, 60, -92).quad(76, -92, 74, -60).line(70, -54).line(64, -60).line(58, -52).line(52, -60).line(46, -54)
               .close(),
           WHITE, OUT);
  pen.ellipse(55, -76, 2, 3, INK, 0).ellipse(65, -76, 2, 3, INK, 0);
  pen.ellipse(60, -68, 3, 2.5, INK, 0);
  return still("furni_halloween_belltower_ghost", pen);
}

std::shared_ptr<rt::SymbolDef> spider() {
  Pen pen;
  const double cx = 48, cy = -30;
  floorShadow(pen, 8, 88);
  for (double s : {-1.0, 1.0})
    for (int i = 0; i < 4; ++i) {
      // `s` mirrors the legs left and right. From the front pair to the last, the knees move
      // outward from 26 to 35 units and drop from y -52 to -25, and the feet all land at -2.
      const double y = cy - 6 + i * 6, kx = cx + s * (26 + i * 3), ky = y - 16 + i * 3;
      Path legPath;
      legPath.move(cx + s * 10, y).quad(kx - s * 6, ky - 4, kx, ky).line(kx + s * 10, -2);
      // The same path is stroked twice, 5 wide in ink and then 3 wide in colour, which leaves a
      // 1-unit outline on each side. Body and head come later and hide the inner ends.
      pen.line(legPath, 5, INK).line(legPath, 3, 0x4a3a5e);
    }
  pen.ellipse(cx, cy + 2, 22, 18, 0x4a3a5e, OUT);
  pen.circle(cx, cy - 18, 13, 0x5a4a6e, OUT);
  for (double s : {-1.0, 1.0}) pen.circle(cx + s * 5, cy - 20, 4.5, WHITE, 1).circle(cx + s * 5, cy - 19, 2, INK, 0);
  pen.line(Path().move(cx - 5, cy - 11).quad(cx, cy - 7, cx + 5, cy - 11), 1.4, WHITE);
  pen.ellipse(cx - 12, cy - 2, 5, 3, CHEEK, 0).alpha(0.5);
  return still("furni_halloween_spider", pen);
}

std::shared_ptr<rt::SymbolDef> bats() {
  Pen pen;
  floorShadow(pen, 10, 118);
  // A bare branch on a stand, hung with sleepy bats.
  pen.rect(14, -10, 100, 10, 2, 0x4a3a5e, OUT);
  for (double x : {24.0, 104.0}) pen.rect(x - 3, -96, 6, 86, 1, 0x3b2f45, FINE);
  pen.line(Path().move(16, -96).quad(64, -104, 112, -96), 6, INK).line(Path().move(16, -96).quad(64, -104, 112, -96), 4, 0x5a3a2a);
  for (int i = 0; i < 4; ++i) {
    const double x = 36 + i * 19, y = -98 + (i % 2) * 2;
    pen.line(Path().move(x, y).line(x, y + 6), 1);
    // Half a bat, mirrored about its own x. It starts at the lower end of the 6-unit line, so it
    // hangs from the branch, and odd bats hang 2 units lower.
    pen.path(Path().move(x, y + 6).quad(x + 9, y + 8, x + 8, y + 22).quad(x + 4, y + 28, x, y + 28).mirrorClose(x), 0x2f2238, FINE);
    pen.line(Path().move(x - 3, y + 20).quad(x - 1.5, y + 18, x, y + 20), 1, GOLD).line(Path().move(x + 0.5, y + 20).quad(x + 2, y + 18, x + 3.5, y + 20), 1, GOLD);
  }
  pen.circle(64, -40, 8, 0xf28c28, FINE);
  return still("furni_halloween_bats", pen);
}

std::shared_ptr<rt::SymbolDef> familyPainting() {
  Pen pen;
  floorShadow(pen, 14, 114);
  // The family portrait on an easel.
  for (double x : {30.0, 98.0}) pen.line(Path().move(x, 0).line(64 + (x - 64) * 0.3, -120), 5, INK).line(Path().move(x, 0).line(64 + (x - 64) * 0.3, -120), 3, WOOD);
  pen.rect(16, -116, 96, 70, 2, GOLD, OUT);
  pen.rect(22, -110, 84, 58, 1, 0x8fb8d8, FINE);
  const uint32_t shirts[] = {SHIRT_BLUE, SHIRT_PURPLE, SHOP_RED, UI_GREEN};
  // Centre x, centre y and radius of each head; body, hair and face are all sized from the radius.
  const double heads[][3] = {{36, -84, 8}, {56, -86, 8}, {76, -80, 7}, {94, -74, 6}};
  for (int i = 0; i < 4; ++i) {
    const double x = heads[i][0], y = heads[i][1], r = heads[i][2];
    // The shoulders start at y -52, the lower edge of the picture, so the figures look cropped by
    // the frame. With a radius of 8 they reach 10.4 to each side, and a later figure overlaps the
    // one before it.
    pen.path(Path().move(x, -52).line(x + r * 1.3, -52).quad(x + r * 1.3, y + r * 1.6, x, y + r * 1.3).mirrorClose(x), shirts[i], 1);
    pen.circle(x, y, r, SKIN_SAND, 1);
    pen.path(Path().move(x - r, y - 1).quad(x - r, y - r - 3, x, y - r - 2).quad(x + r, y - r - 3, x + r, y - 1).quad(x, y - r + 2, x - r, y - 1).close(),
             HAIR_DARK_BROWN, 0.8);
    face(pen, x, y + 1, r / 12, false);
  }
  pen.rect(24, -50, 80, 4, 1, WOOD_DARK, FINE);
  return still("furni_vesparo_painting", pen);
}

std::shared_ptr<rt::SymbolDef> streetLamp() {
  Pen pen;
  const double cx = 32;
  floorShadow(pen, 14, 50);
  // Foot, lantern and roof are given as right halves starting on the centre line and mirrored
  // about it, so a change to one side changes both.
  pen.path(Path().move(cx, 0).line(cx + 10, 0).line(cx + 4, -14).mirrorClose(cx), 0x3b3b4a, OUT);
  pen.rect(cx - 2.5, -118, 5, 106, 1, 0x3b3b4a, FINE);
  pen.line(Path().move(cx - 2, -40).quad(cx - 14, -46, cx - 8, -56), 2, 0x3b3b4a).line(Path().move(cx + 2, -40).quad(cx + 14, -46, cx + 8, -56), 2, 0x3b3b4a);
  // The pale glow must come before the lantern, or it would wash over the glass and roof.
  pen.circle(cx, -132, 22, GOLD_PALE, 0).alpha(0.5);
  pen.path(Path().move(cx, -118).line(cx + 9, -118).line(cx + 12, -140).line(cx + 5, -146).mirrorClose(cx), lighter(GOLD, 0.3), OUT);
  pen.path(Path().move(cx, -146).line(cx + 8, -146).line(cx, -156).mirrorClose(cx), 0x3b3b4a, FINE);
  pen.rect(cx - 10, -120, 20, 4, 1, 0x3b3b4a, FINE);
  return still("furni_dabrelle_streetlamp", pen);
}

}  // namespace

// Appends to `out` and leaves what it already holds. Where a builder takes its name as an
// argument, the name appears twice in the entry, and both must be changed together.
void addDecor(std::vector<Entry>& out) {
  out.push_back({"furni_flag1", [] {
                   return flag("furni_flag1", [](Pen& pen, double x, double y, double w, double h) {
                     const double s = h / 4;
                     // Squares of 7 units; odd rows start one column in, which makes the checks
                     // alternate. The red band is see-through, so the top row still shows beneath
                     // it.
                     for (int r = 0; r < 4; ++r)
                       for (int c = r % 2; c * s < w - 1; c += 2) pen.rect(x + c * s, y + r * s, s, s, 0, INK, 0);
                     pen.rect(x, y, w, h / 4, 0, SHOP_RED, 0).alpha(0.8);
                   }, false);
                 }});
  out.push_back({"furni_flag2", [] {
                   // The box size is ignored because the pennant narrows; the triangle is drawn
                   // with fixed offsets that narrow along with it.
                   return flag("furni_flag2", [](Pen& pen, double x, double y, double, double) {
                     pen.path(Path().move(x, y + 6).line(x + 26, y + 14).line(x, y + 24).close(), SHOP_RED, 0);
                     miniBurger(pen, x + 10, y + 19, 0.45);
                   }, true);
                 }});
  out.push_back({"furni_flag3", [] {
                   return flag("furni_flag3", [](Pen& pen, double x, double y, double w, double h) {
                     for (int i = 0; i < 5; ++i) pen.rect(x + w * 0.4, y + i * h / 5 + 1, w * 0.6, h / 10, 0, SHOP_RED, 0);
                     // The blue field is 0.42 of the width and the stripes begin at 0.4, so it is
                     // drawn after them to cover their ends without a gap.
                     pen.rect(x, y + 1, w * 0.42, h * 0.55, 0, UI_BLUE, 0);
                     star(pen, x + w * 0.2, y + h * 0.28, 5, 2.2, WHITE, 5, 0);
                   }, false);
                 }});
  out.push_back({"furni_raradovezivuriv_flag", festivalFlag});
  // The tables are static because the lambdas run after this function has returned and use them
  // without a capture. Each has five colours to match the `i % 5` in balloons().
  static const uint32_t shop[] = {SHOP_RED, UI_YELLOW, UI_BLUE, UI_GREEN, UI_ORANGE};
  static const uint32_t magic[] = {UI_PURPLE, 0x2f2238, GOLD, 0xd9a6ff, SHOP_RED};
  out.push_back({"furni_tolvenna_balloon", [] { return balloons("furni_tolvenna_balloon", shop, 5, false, true); }});
  out.push_back({"furni_pizza_balloons", [] { return balloons("furni_pizza_balloons", shop, 3, true, false); }});
  out.push_back({"furni_magnifo_balloon", [] { return balloons("furni_magnifo_balloon", magic, 4, false, false); }});
  out.push_back({"furni_magnifo_hat", magicHat});
  out.push_back({"furni_surfboard", surfboard});
  out.push_back({"furni_vovirozav_tires", tires});
  out.push_back({"furni_baseball_peanuts", peanutCart});
  out.push_back({"furni_pizza_pizzaboxes", pizzaBoxes});
  out.push_back({"furni_saucewheel", sauceWheel});
  out.push_back({"furni_burger_glassblock", glassBlocks});
  out.push_back({"furni_cabin2_fireplace", fireplace});
  out.push_back({"furni_halloween_belltower_ghost", bellTowerGhost});
  out.push_back({"furni_halloween_spider", spider});
  out.push_back({"furni_halloween_bats", bats});
  out.push_back({"furni_vesparo_painting", familyPainting});
  out.push_back({"furni_dabrelle_streetlamp", streetLamp});
}

}  // namespace varovaZadi::furniart
