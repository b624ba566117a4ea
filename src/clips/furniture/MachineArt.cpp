/*
 * Draws the lobby's arcade cabinets, music makers, and reading and drinking stands as one-frame
 * symbols, and lists a builder for each. A drawing function opens a pen, lays the floor shadow,
 * adds its shapes from back to front and passes the pen to still with its tag. The cabinets share
 * arcade, which takes colours and game from a Cabinet and leaves the screen's picture to
 * arcadeScene; each other piece has a function of its own. Later shapes cover earlier ones, so the
 * order of calls is part of the picture. Heights are negative, since the baseline is y = 0.
 */
#include <cmath>

#include "clips/furniture/FurnitureParts.h"
#include "clips/furniture/FurnitureSymbols.h"

// The lobby's machines: the four arcade cabinets, the three music makers and
// the stands that give waiting customers something to read or drink.
namespace varovaZadi::furniart {

using namespace art::palette;

namespace {

// ---- Arcade cabinets -------------------------------------------------------
// The cabinet stands on the left of its five tiles and faces the room; its
// player stands on its right, facing it, at the controls.
enum class Scene { Racer, Dungeon, Dodge, Blinks };

// What sets one cabinet apart from another: its three colours and the game on its screen. The
// darker side panel, deck, coin door and kick plate are derived from body, so one value recolours
// them together.
struct Cabinet {
  const char* tag;
  uint32_t body, marquee, screen;
  Scene scene;
};

// Draws a game inside the screen whose top-left corner is (x, y). Many sizes here are fixed points
// chosen against the 66 by 44 screen that arcade passes, and nothing here clips them, so a much
// smaller screen would let them spill over the bezel.
void arcadeScene(Pen& pen, Scene scene, double x, double y, double w, double h) {
  const double cx = x + w / 2, cy = y + h / 2;
  switch (scene) {
    case Scene::Racer:
      pen.path(Path().move(cx - 6, y + 2).line(cx + 6, y + 2).line(x + w - 3, y + h - 2).line(x + 3, y + h - 2).close(), 0x55585e, 0);
      // The lane's dashes start at 0.15, 0.45 and 0.75 of the height; the next step, 1.05, ends
      // the loop.
      for (double t = 0.15; t < 1; t += 0.3) pen.rect(cx - 1, y + h * t, 2, h * 0.12, 0, WHITE, 0);
      pen.rect(cx - 8, y + h - 15, 16, 9, 3, SHOP_RED, 1);
      pen.circle(cx - 6, y + h - 6, 2.5, INK, 0).circle(cx + 6, y + h - 6, 2.5, INK, 0);
      break;
    case Scene::Dungeon:
      // Bricks of 8 by 5 on a 9 by 6 pitch leave a one-point joint. On the 66 by 44 screen that
      // makes seven columns and seven rows. Just a brick's start is tested against the edge, so
      // another screen size could let the last one run over.
      for (double bx = x + 2; bx < x + w - 2; bx += 9)
        for (double by = y + 2; by < y + h - 2; by += 6) pen.rect(bx, by, 8, 5, 0, 0x4a4a6a, 0.6);
      pen.line(Path().move(cx - 10, cy + 9).line(cx + 4, cy - 9), 2.5, METAL_LIGHT);
      pen.circle(cx + 8, cy + 4, 5, UI_GREEN, 1).circle(cx + 6, cy + 3, 1, INK, 0).circle(cx + 10, cy + 3, 1, INK, 0);
      break;
    case Scene::Dodge:
      pen.circle(cx, y + h - 9, 6, SKIN_SAND, 1);
      pen.rect(cx - 5, y + h - 18, 10, 4, 1, HAIR_DARK_BROWN, 0.8);
      miniBurger(pen, cx - 12, y + 16, 0.5);
      miniBurger(pen, cx + 10, y + 10, 0.5);
      miniBurger(pen, cx + 2, y + 24, 0.45);
      break;
    case Scene::Blinks:
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
          const uint32_t c[] = {UI_YELLOW, UI_GREEN, SHOP_RED, UI_BLUE};
          // The dots keep 7 points from the edges, and (i + j) % 4 gives the dots on a diagonal
          // the same colour: the far corner, i = 3 and j = 2, is 5 % 4 = 1, green.
          pen.circle(x + 7 + i * (w - 14) / 3, y + 7 + j * (h - 14) / 2, 3, c[(i + j) % 4], 0);
        }
      pen.circle(cx, cy, 6, UI_YELLOW, 1);
      pen.path(Path().move(cx, cy).line(cx + 6, cy - 3).line(cx + 6, cy + 3).close(), INK, 0);
      break;
  }
}

std::shared_ptr<rt::SymbolDef> arcade(const Cabinet& k) {
  Pen pen;
  // The front runs from x = 14 to 104, and the side panel and deck reach 116 and 118. The rest of
  // the five tiles, up to 160, is the player's room, so a wider cabinet would push into it.
  const double x0 = 14, x1 = 104, top = -150;
  floorShadow(pen, 8, 150);
  // The side panel, seen a little from the right, then the front.
  pen.path(Path().move(x1, top + 6).line(x1 + 12, top - 4).line(x1 + 12, -8).line(x1, 0).close(), darker(k.body, 0.25), OUT);
  // The front's outline juts out by 6 between y = -70 and -54, where the deck is laid over it
  // later. Its top edge, at -144, is hidden behind the marquee.
  pen.path(Path().move(x0, 0).line(x0, top + 6).line(x1, top + 6).line(x1, -62).line(x1 + 6, -70).line(x1 + 6, -54)
               .line(x1, -48).line(x1, 0).close(),
           k.body, OUT);
  // Marquee, lit, with a star of the game's colour.
  pen.rect(x0 - 3, top, x1 - x0 + 6, 24, 4, k.marquee, OUT);
  pen.rect(x0 + 4, top + 4, x1 - x0 - 8, 16, 3, lighter(k.marquee, 0.45), FINE);
  star(pen, (x0 + x1) / 2, top + 12, 8, 3.5, GOLD, 5, FINE);
  // Sparkles go from x = 24 in steps of 16 while short of 98, which makes five.
  for (double x = x0 + 10; x < x1 - 6; x += 16) sparkle(pen, x, top + 12, 2.5);
  // The screen in its bezel.
  pen.rect(x0 + 8, top + 32, x1 - x0 - 16, 52, 6, INK, 0);
  pen.rect(x0 + 12, top + 36, x1 - x0 - 24, 44, 3, k.screen, 0);
  arcadeScene(pen, k.scene, x0 + 12, top + 36, x1 - x0 - 24, 44);
  pen.rect(x0 + 16, top + 38, 10, 4, 2, WHITE, 0).alpha(0.4);
  // Control deck sticking out towards the player.
  pen.path(Path().move(x0 + 2, -66).line(x1 + 10, -70).line(x1 + 14, -58).line(x0 + 4, -54).close(), darker(k.body, 0.15), OUT);
  // The stick's ball reaches up to y = -82 while the screen ends at -70, so the stick must come
  // after the screen to stand in front of it.
  pen.line(Path().move(x0 + 30, -62).line(x0 + 28, -76), 3);
  pen.circle(x0 + 28, -78, 4, SHOP_RED, FINE);
  // The buttons climb half a point for every 12 to the right, about the slope of the deck's upper
  // edge, which rises 4 over 98.
  for (int i = 0; i < 3; ++i) pen.ellipse(x0 + 50 + i * 12, -63 - i * 0.5, 4, 2.5, i == 0 ? UI_YELLOW : i == 1 ? UI_BLUE : UI_GREEN, 1);
  // Coin door and kick plate.
  pen.rect(x0 + 30, -42, 30, 22, 3, darker(k.body, 0.35), FINE);
  pen.rect(x0 + 36, -36, 5, 9, 1, GOLD, 1).rect(x0 + 49, -36, 5, 9, 1, GOLD, 1);
  pen.rect(x0 + 2, -10, x1 - x0 - 4, 8, 2, darker(k.body, 0.4), FINE);
  return still(k.tag, pen);
}

// ---- Music -----------------------------------------------------------------
void notes(Pen& pen, double x, double y, uint32_t c) {
  // The stem starts at x + 2.8, just inside the note head's radius of 3, so the two join without a
  // gap. The pair reaches about 15 points right of x and 15 above y.
  pen.circle(x, y, 3, c, 1).line(Path().move(x + 2.8, y).line(x + 2.8, y - 11).quad(x + 7, y - 9, x + 8, y - 5), 1.6);
  pen.circle(x + 12, y - 6, 2.5, c, 1).line(Path().move(x + 14.3, y - 6).line(x + 14.3, y - 15), 1.4);
}

std::shared_ptr<rt::SymbolDef> jukebox() {
  Pen pen;
  const double cx = 48, w = 38, top = -124;
  floorShadow(pen, 6, 92);
  // The arch, its rainbow bands, then the body.
  pen.path(Path().move(cx, 0).line(cx + w, 0).line(cx + w, top + 40).quad(cx + w, top, cx, top).mirrorClose(cx), WOOD, OUT);
  const uint32_t bands[] = {SHOP_RED, UI_ORANGE, UI_YELLOW, UI_GREEN, UI_BLUE};
  for (int i = 0; i < 5; ++i) {
    // Each band is 4 points inside the one before, with radii 34, 30, 26, 22 and 18. The stroke is
    // 3.2 wide, so a thin line of wood shows between bands. The curve's peak drops by the same 4
    // to keep them nested.
    const double r = w - 4 - i * 4;
    pen.line(Path().move(cx - r, top + 44).quad(cx - r, top + 4 + i * 4, cx, top + 4 + i * 4).quad(cx + r, top + 4 + i * 4, cx + r, top + 44),
             3.2, bands[i]);
  }
  // The gold panel's half-width of 16 and its peak at top + 24 fit just within the innermost band,
  // whose radius is 18 and peak is top + 20.
  pen.path(Path().move(cx, top + 44).line(cx + w - 22, top + 44).quad(cx + w - 22, top + 24, cx, top + 24).mirrorClose(cx), GOLD_PALE, FINE);
  for (int i = 0; i < 4; ++i) pen.circle(cx - 12 + i * 8, top + 36, 3, INK, 0.8);
  // The record window and the grille.
  pen.rect(cx - 24, top + 50, 48, 26, 4, 0x2f3136, FINE);
  pen.ellipse(cx, top + 66, 16, 5, INK, 0);
  pen.ellipse(cx, top + 66, 5, 1.8, SHOP_RED, 0);
  pen.rect(cx - 26, top + 82, 52, 30, 5, GOLD, FINE);
  // Six bars, from 20 left of the middle to 20 right of it, start and stop 4 points inside the
  // grille's frame.
  for (double x = cx - 20; x <= cx + 20; x += 8) pen.line(Path().move(x, top + 86).line(x, top + 108), 2, darker(GOLD, 0.35));
  pen.rect(cx - w + 2, -8, 2 * w - 4, 8, 2, darker(WOOD, 0.3), FINE);
  notes(pen, cx + w - 2, top + 10, UI_PURPLE);
  return still("furni_jukebox", pen);
}

std::shared_ptr<rt::SymbolDef> phonograph() {
  Pen pen;
  floorShadow(pen, 8, 90);
  // A little cabinet with the turntable, and the brass horn rising over it.
  block(pen, 14, -50, 62, 50, WOOD);
  pen.rect(22, -40, 46, 30, 3, darker(WOOD, 0.2), FINE);
  pen.line(Path().move(45, -40).line(45, -10), 1.2, darker(WOOD, 0.45));
  pen.ellipse(44, -54, 26, 5, INK, FINE);
  pen.ellipse(44, -55, 8, 2, SHOP_RED, 0);
  // The same curve is stroked twice, 5 wide in ink and then 3 wide in gold, which leaves one point
  // of outline on each side. It ends at (56, -84), where the horn begins.
  pen.line(Path().move(64, -56).quad(66, -74, 56, -84), 5, INK).line(Path().move(64, -56).quad(66, -74, 56, -84), 3, GOLD);
  Path horn;
  horn.move(56, -84).quad(42, -92, 30, -120).quad(52, -124, 78, -116).quad(62, -100, 60, -86).close();
  pen.path(horn, GOLD, OUT);
  // The horn's mouth shares its corners with the horn's top edge, (30, -120) and (78, -116), so
  // both must move together.
  pen.path(Path().move(30, -120).quad(52, -128, 78, -116).quad(54, -112, 30, -120).close(), darker(GOLD, 0.3), FINE);
  pen.line(Path().move(44, -104).quad(52, -110, 64, -108), 1.2, lighter(GOLD, 0.5));
  notes(pen, 78, -96, UI_BLUE);
  return still("furni_phonograph", pen);
}

std::shared_ptr<rt::SymbolDef> boombox() {
  Pen pen;
  const double cx = 48;
  floorShadow(pen, 6, 92);
  // A burger-shaped boombox on a low stand: the patty is the speaker deck.
  pen.rect(cx - 30, -16, 60, 16, 3, WOOD_DARK, OUT);
  pen.rect(cx - 40, -34, 80, 18, 8, BUN_HEEL, OUT);
  // The patty spans -56 to -32, so the speakers' centres at -44 sit at its middle. It overlaps the
  // bottom bun by 2 points, which leaves no floor showing between them.
  pen.rect(cx - 44, -56, 88, 24, 10, PATTY_WELL_DONE, OUT);
  for (double side : {-1.0, 1.0}) {
    pen.circle(cx + side * 26, -44, 10, INK, FINE).circle(cx + side * 26, -44, 6, METAL, 1).circle(cx + side * 26, -44, 2.5, INK, 0);
  }
  pen.rect(cx - 10, -50, 20, 10, 2, UI_GREEN, 1);
  pen.rect(cx - 7, -47, 14, 4, 1, lighter(UI_GREEN, 0.6), 0);
  // The cheese goes on before the top bun, whose lower edge at -58 then lies over the start of the
  // scallops.
  scallops(pen, cx - 44, cx + 44, -59, 2.5, CHEESE, 6);
  pen.path(Path().move(cx, -58).line(cx + 44, -58).quad(cx + 44, -92, cx, -92).mirrorClose(cx), BUN, OUT);
  // The seeds drop a quarter point for each point from the middle, following the dome: the one at
  // -24 is at y = -72 and the one at 6 is at -76.5.
  for (double x : {-24.0, -10.0, 6.0, 20.0}) pen.ellipse(cx + x, -78 + std::abs(x) * 0.25, 2.2, 1.3, SESAME, 0.8);
  // At 22 points from the middle the bun's outline is near y = -89, so the handle's ends at -88
  // meet it.
  pen.line(Path().move(cx - 22, -88).quad(cx, -110, cx + 22, -88), 5, INK).line(Path().move(cx - 22, -88).quad(cx, -110, cx + 22, -88), 3, METAL_LIGHT);
  notes(pen, cx + 36, -92, UI_PURPLE);
  return still("furni_burgertable2_medium", pen);
}

// ---- Reading and drinking --------------------------------------------------
std::shared_ptr<rt::SymbolDef> popMachine() {
  Pen pen;
  floorShadow(pen, 8, 124);
  block(pen, 12, -132, 100, 132, SHOP_RED);
  pen.rect(18, -126, 88, 18, 4, WHITE, FINE);
  pen.path(Path().move(30, -117).quad(62, -128, 94, -117).quad(62, -108, 30, -117).close(), SHOP_RED, 0);
  // The window of bottles, one colour a column.
  pen.rect(18, -102, 60, 70, 4, GLASS, FINE);
  // One array colours both the bottle columns and the buttons, so button i matches column i. Both
  // loops are written for four drinks, and another drink needs both changed as well as room for
  // its column.
  const uint32_t drinks[] = {COLA, UI_ORANGE, UI_GREEN, UI_PURPLE};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 3; ++r) {
      const double x = 26 + c * 14, y = -48 - r * 22;
      pen.path(Path().move(x, y).line(x + 4, y).line(x + 4, y - 11).line(x + 2, y - 16).line(x - 2, y - 16).line(x - 4, y - 11)
                   .line(x - 4, y).close(),
               drinks[c], 1);
    }
  // The pale strip comes after the bottles so that it reads as a shine on the glass in front of
  // them.
  pen.rect(18, -102, 8, 70, 4, WHITE, 0).alpha(0.35);
  // The buttons and the chute.
  for (int i = 0; i < 4; ++i) pen.rect(84, -100 + i * 14, 20, 10, 3, drinks[i], 1);
  pen.rect(86, -40, 16, 6, 2, INK, 0);
  pen.rect(24, -24, 50, 14, 3, INK, 0);
  pen.rect(28, -22, 42, 8, 2, 0x2f3136, 0);
  return still("furni_popmachine", pen);
}

std::shared_ptr<rt::SymbolDef> coffeeStation() {
  Pen pen;
  floorShadow(pen, 4, 92);
  block(pen, 6, -42, 80, 42, WOOD_LIGHT);
  pen.rect(12, -36, 32, 28, 2, darker(WOOD_LIGHT, 0.15), FINE);
  pen.rect(48, -36, 32, 28, 2, darker(WOOD_LIGHT, 0.15), FINE);
  // The urn with its tap, a stack of cups, a mug with steam.
  pen.rect(18, -92, 30, 48, 8, METAL_LIGHT, OUT);
  pen.rect(16, -98, 34, 8, 4, METAL, OUT);
  pen.rect(22, -80, 22, 16, 3, SHOP_RED, FINE);
  pen.path(Path().move(30, -74).quad(33, -80, 36, -74).quad(33, -70, 30, -74).close(), WHITE, 0);
  pen.rect(30, -48, 8, 6, 1, INK, 1);
  // The cups are 6 high but stacked 5 apart, so each covers a point of the one below and they look
  // nested.
  for (int i = 0; i < 3; ++i) pen.path(Path().move(58, -44 - i * 5).line(70, -44 - i * 5).line(72, -50 - i * 5).line(56, -50 - i * 5).close(), WHITE, 1);
  pen.rect(74, -58, 12, 14, 3, UI_BLUE, FINE);
  pen.line(Path().move(86, -54).quad(92, -52, 86, -47), 2);
  // The two wisps rise 3 points either side of x = 80, the mug's middle, swaying left and then
  // right.
  for (double x : {77.0, 83.0}) pen.line(Path().move(x, -62).quad(x - 3, -67, x, -72).quad(x + 3, -77, x, -82), 1.5, METAL);
  return still("furni_coffee", pen);
}

std::shared_ptr<rt::SymbolDef> newspaperStand() {
  Pen pen;
  floorShadow(pen, 4, 92);
  // A slanted rack of folded papers on legs.
  leg(pen, 14, -56, 4, UI_BLUE);
  leg(pen, 80, -56, 4, UI_BLUE);
  // The rack is drawn over the legs and hides them above y = -30. Its top is shifted 6 to the
  // right of its bottom, which gives the slant.
  pen.path(Path().move(8, -30).line(86, -30).line(92, -92).line(14, -92).close(), UI_BLUE, OUT);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      const double x = 16 + c * 24 + r * 3, y = -86 + r * 28;
      pen.rect(x, y, 21, 24, 1, PLATE, FINE);
      pen.rect(x + 3, y + 3, 15, 4, 0, INK, 0);
      // The middle column gets a blue picture and the outer two yellow ones, so neighbouring
      // papers in a row differ.
      pen.rect(x + 3, y + 9, 8, 7, 0, c == 1 ? SKY_TOP : PAPER_YELLOW, 0.6);
      for (int l = 0; l < 3; ++l) pen.line(Path().move(x + 13, y + 10 + l * 3).lineBy(5, 0), 0.8, METAL);
    }
  pen.rect(8, -34, 78, 6, 2, darker(UI_BLUE, 0.3), FINE);
  return still("furni_newspapers", pen);
}

std::shared_ptr<rt::SymbolDef> comicRack() {
  Pen pen;
  floorShadow(pen, 6, 58);
  // A spinner rack of bright comics on one post.
  pen.rect(30, -100, 4, 98, 1, METAL, FINE);
  pen.ellipse(32, -2, 14, 3, METAL, FINE);
  const uint32_t covers[] = {SHOP_RED, UI_BLUE, UI_YELLOW, UI_GREEN, UI_PURPLE, UI_ORANGE};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) {
      const double x = 8 + c * 16, y = -100 + r * 28;
      // Nine comics share six colours in order. The third row has indexes 6 to 8, which wrap to 0
      // to 2 and repeat the first row, so no comic matches the one directly above it.
      pen.rect(x, y, 15, 22, 1, covers[(r * 3 + c) % 6], FINE);
      pen.circle(x + 7.5, y + 12, 4, WHITE, 0.8);
      star(pen, x + 7.5, y + 12, 3, 1.3, GOLD, 5, 0);
    }
  return still("furni_comicbooks", pen);
}

std::shared_ptr<rt::SymbolDef> bookshelf() {
  Pen pen;
  floorShadow(pen, 6, 156);
  block(pen, 10, -112, 136, 112, WOOD);
  const uint32_t spines[] = {SHOP_RED, UI_BLUE, UI_GREEN, UI_YELLOW, UI_PURPLE, UI_ORANGE, CREAM, 0x2fa0a0};
  for (int shelf = 0; shelf < 3; ++shelf) {
    const double y = -104 + shelf * 34;
    pen.rect(16, y, 124, 28, 0, darker(WOOD, 0.4), FINE);
    double x = 18;
    // Starting each shelf three books further on gives it a different sequence. Sizes come from i
    // rather than from chance, so the shelf looks the same whenever it is built.
    int i = shelf * 3;
    while (x < 134) {
      // Widths run from 6 to 10 and heights from 18 to 25, below the recess's 28. Book 1, for
      // instance, is 6 + 7 % 5 = 8 wide and 18 + 5 = 23 high.
      const double w = 6 + (i * 7 % 5), h = 18 + (i * 5 % 8);
      // Books 5, 12 and so on lean. A leaning one is 14 across from foot to top, so x moves on by
      // 15 instead of by w.
      if (i % 7 == 5) {
        pen.path(Path().move(x, y + 28).line(x + 5, y + 28).line(x + 14, y + 28 - h).line(x + 9, y + 28 - h).close(), spines[i % 8], 1);
        x += 15;
      } else {
        pen.rect(x, y + 28 - h, w, h, 0.5, spines[i % 8], 1);
        pen.line(Path().move(x + 1, y + 32 - h).lineBy(w - 2, 0), 0.8, GOLD);
        x += w + 0.5;
      }
      ++i;
    }
    pen.rect(14, y + 28, 128, 4, 0, WOOD_LIGHT, FINE);
  }
  return still("furni_bookshelf", pen);
}

std::shared_ptr<rt::SymbolDef> tikiPunch() {
  Pen pen;
  floorShadow(pen, 4, 60);
  // A carved tiki stand holding a big bowl of punch.
  pen.rect(14, -46, 36, 46, 4, 0x8a5a32, OUT);
  pen.rect(18, -40, 28, 12, 2, 0xa0783a, FINE);
  pen.circle(25, -34, 2.5, WHITE, 1).circle(39, -34, 2.5, WHITE, 1);
  pen.rect(24, -22, 16, 6, 2, INK, 0);
  for (int i = 0; i < 4; ++i) pen.rect(20 + i * 6, -21, 4, 4, 0, WHITE, 0);
  pen.path(Path().move(32, -46).line(58, -46).quad(56, -70, 32, -72).mirrorClose(32), GLASS, OUT);
  // The punch is 23 wide from the middle against the bowl's 26, which leaves a rim of glass at the
  // sides.
  pen.path(Path().move(32, -56).line(55, -56).quad(52, -69, 32, -70).mirrorClose(32), 0xff6f7a, 0);
  pen.ellipse(32, -69, 22, 3, 0xff8f8f, FINE);
  pen.circle(22, -70, 3, UI_ORANGE, 1).circle(40, -71, 3, LETTUCE, 1);
  pen.line(Path().move(44, -70).line(52, -90), 1.5);
  // The parasol is drawn after its stick, whose tip at (52, -90) ends up hidden under the canopy.
  pen.path(Path().move(42, -86).quad(52, -98, 62, -88).quad(52, -90, 42, -86).close(), UI_YELLOW, FINE);
  return still("furni_tiki_punch", pen);
}

}  // namespace

void addMachines(std::vector<Entry>& out) {
  const Cabinet cabinets[] = {
      {"furni_vovirozav_arcade_duvo", 0x55585e, UI_ORANGE, 0x6dbb45, Scene::Racer},
      {"furni_arcade_dorritnvale", 0x4a3a6e, UI_PURPLE, 0x2f2238, Scene::Dungeon},
      {"furni_arcade_vantubrisko", SHOP_RED, UI_YELLOW, SKY_TOP, Scene::Dodge},
      {"furni_arcade_tarkle", UI_BLUE, UI_GREEN, NIGHT, Scene::Blinks},
  };
  // Each builder holds its own copy of the cabinet, since the array ends with this call while the
  // entries live on. The plain functions below need no capture.
  for (const Cabinet& k : cabinets) out.push_back({k.tag, [k] { return arcade(k); }});
  out.push_back({"furni_jukebox", jukebox});
  out.push_back({"furni_phonograph", phonograph});
  out.push_back({"furni_burgertable2_medium", boombox});
  out.push_back({"furni_popmachine", popMachine});
  out.push_back({"furni_coffee", coffeeStation});
  out.push_back({"furni_newspapers", newspaperStand});
  out.push_back({"furni_comicbooks", comicRack});
  out.push_back({"furni_bookshelf", bookshelf});
  out.push_back({"furni_tiki_punch", tikiPunch});
}

}  // namespace varovaZadi::furniart
