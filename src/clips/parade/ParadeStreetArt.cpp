#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/parade/ParadeSymbols.h"

// The town's main street on parade day: a row of bright house fronts with
// the burger shop in the middle, bunting strung across, the crowd cheering
// behind the barrier, the road the parade takes, and two bunches of
// cheering people in front at the edges of the screen.
namespace varovaZadi::art::parade {
using namespace palette;
namespace {

constexpr double LEFT = stage::DRAWN_LEFT;
constexpr double RIGHT = stage::DRAWN_RIGHT;
constexpr double HOUSE_BASE_Y = 262;
constexpr double BARRIER_Y = 288;
constexpr double ROAD_TOP = 298;
constexpr double KERB_Y = 404;
constexpr uint32_t ROAD = 0xa39a93;
constexpr uint32_t ROAD_DARK = 0x8b827c;

constexpr uint32_t HOUSE_COLOURS[] = {0xffd9a8, 0xcdeaf7, 0xffc9d6, 0xd9f0b8, 0xfff0b0, 0xe3d4f5};
constexpr uint32_t SHIRTS[] = {CLOTH_LIME,    CLOTH_PURPLE, CLOTH_YELLOW_ORANGE, CLOTH_SEAFOAM, CLOTH_LIGHT_RED,
                               CLOTH_SKY_BLUE, CLOTH_PINK,   CLOTH_QUARROW,       CLOTH_YELLOW,  CLOTH_MID_BLUE};
constexpr uint32_t FLAG_COLOURS[] = {SHOP_RED, GOLD, UI_BLUE, UI_GREEN, CLOTH_PINK, UI_ORANGE};

// A small fixed shuffle, so the crowd looks mixed but is the same each run.
int pick(int seed, int salt, int count) {
  const unsigned v = static_cast<unsigned>(seed) * 2654435761u + static_cast<unsigned>(salt) * 40503u;
  return static_cast<int>((v >> 7) % static_cast<unsigned>(count));
}

// One cheering onlooker, head and shoulders, standing at (x, y) (the
// bottom of the shoulders) at size s; with `arms`, both hands up.
void onlooker(Pen& pen, double x, double y, double s, int seed, bool arms) {
  const uint32_t skin = SKIN_TONES[pick(seed, 1, static_cast<int>(std::size(SKIN_TONES)))];
  const uint32_t hair = HAIR_COLOURS[pick(seed, 2, static_cast<int>(std::size(HAIR_COLOURS)))];
  const uint32_t shirt = SHIRTS[pick(seed, 3, static_cast<int>(std::size(SHIRTS)))];
  const double r = 11 * s, line = LINE_FINE * std::max(0.6, s);
  const double headY = y - 28 * s - r;
  if (arms) {
    for (double side : {-1.0, 1.0}) {
      pen.path(Path()
                   .move(x + side * 10 * s, y - 20 * s)
                   .line(x + side * 24 * s, headY - 16 * s)
                   .line(x + side * 16 * s, headY - 18 * s)
                   .line(x + side * 4 * s, y - 22 * s)
                   .close(),
               shirt, line);
      pen.circle(x + side * 21 * s, headY - 19 * s, 4.5 * s, skin, line);
    }
  }
  pen.path(Path().move(x - 17 * s, y).quad(x - 18 * s, y - 26 * s, x, y - 27 * s).quad(x + 18 * s, y - 26 * s, x + 17 * s, y).close(),
           shirt, line);
  pen.circle(x, headY, r, skin, line);
  // Hair: a cap over the top, some with a bun.
  pen.path(Path().move(x - r, headY + 1).arc(x, headY, r, r, 180, 360).quad(x + 2 * s, headY - r * 0.4, x - r, headY + 1).close(),
           hair, line);
  if (pick(seed, 4, 4) == 0) pen.circle(x + 2 * s, headY - r - 2 * s, 4.5 * s, hair, line);
  pen.circle(x - 4 * s, headY + 1 * s, 1.4 * s, INK, 0).circle(x + 4 * s, headY + 1 * s, 1.4 * s, INK, 0);
  // An open cheering mouth or a wide smile.
  if (pick(seed, 5, 2) == 0) {
    pen.ellipse(x, headY + 6 * s, 3.2 * s, 2.6 * s, MOUTH_INSIDE, 0);
  } else {
    pen.line(Path().move(x - 4.5 * s, headY + 4.5 * s).quad(x, headY + 9 * s, x + 4.5 * s, headY + 4.5 * s), 1.6 * s);
  }
  pen.ellipse(x - 7 * s, headY + 4 * s, 2.4 * s, 1.5 * s, CHEEK, 0).alpha(0.6);
  pen.ellipse(x + 7 * s, headY + 4 * s, 2.4 * s, 1.5 * s, CHEEK, 0).alpha(0.6);
}

// A little hand flag on a stick, waved by someone in the crowd.
void handFlag(Pen& pen, double x, double y, double s, uint32_t colour) {
  pen.line(Path().move(x, y).line(x, y - 26 * s), 2 * s, WOOD_DARK);
  pen.path(Path().move(x, y - 26 * s).line(x + 18 * s, y - 21 * s).line(x, y - 15 * s).close(), colour, 1.6 * s);
}

void house(Pen& pen, double x, double w, double h, int seed) {
  const uint32_t wall = HOUSE_COLOURS[pick(seed, 7, static_cast<int>(std::size(HOUSE_COLOURS)))];
  const double top = HOUSE_BASE_Y - h;
  if (pick(seed, 8, 2) == 0) {
    pen.path(Path().move(x - 6, top + 2).line(x + w / 2, top - 34).line(x + w + 6, top + 2).close(), SHOP_RED_DARK, LINE);
  } else {
    pen.rect(x - 5, top - 10, w + 10, 14, 4, darker(wall, 0.25), LINE);
  }
  pen.rect(x, top, w, h + 4, 0, wall, LINE);
  const int columns = w > 84 ? 3 : 2;
  const double pane = 16, gap = (w - columns * pane) / (columns + 1);
  for (double wy = top + 16; wy + 26 < HOUSE_BASE_Y - 30; wy += 44) {
    for (int c = 0; c < columns; ++c) {
      const double wx = x + gap + c * (pane + gap);
      pen.rect(wx, wy, pane, 22, 3, GLASS, LINE_FINE);
      pen.line(Path().move(wx + pane / 2, wy).line(wx + pane / 2, wy + 22), 1.5);
      pen.rect(wx - 3, wy + 21, pane + 6, 5, 2, FLOWER_PINK, 1.5);
    }
  }
  pen.rect(x + w / 2 - 11, HOUSE_BASE_Y - 34, 22, 36, 4, WOOD, LINE_FINE);
}

// The burger shop, the pride of the street, with its awning and sign.
void shop(Pen& pen, double x, double w) {
  const double top = HOUSE_BASE_Y - 190;
  pen.rect(x, top, w, 194, 0, CREAM, LINE_BOLD);
  pen.rect(x - 10, top - 14, w + 20, 30, 6, SHOP_RED, LINE_BOLD);
  // The round sign with a burger on it, over the door.
  const double cx = x + w / 2, cy = top - 24;
  pen.circle(cx, cy, 34, GOLD, LINE_BOLD).circle(cx, cy, 27, CREAM_LIGHT, LINE_FINE);
  pen.path(Path().move(cx - 17, cy - 1).quad(cx - 17, cy - 18, cx, cy - 18).quad(cx + 17, cy - 18, cx + 17, cy - 1).close(), BUN, 2.5);
  pen.rect(cx - 19, cy - 1, 38, 5, 2.5, LETTUCE, 2);
  pen.rect(cx - 18, cy + 4, 36, 7, 3.5, PATTY_WELL_DONE, 2);
  pen.rect(cx - 17, cy + 11, 34, 6, 3, BUN_HEEL, 2);
  for (int i = 0; i < 3; ++i) pen.ellipse(cx - 8 + i * 8, cy - 11 + (i % 2) * 3, 1.8, 1.1, SESAME, 0);
  // The striped awning.
  const int stripes = 8;
  const double sw = (w + 16) / stripes;
  for (int i = 0; i < stripes; ++i) {
    const double sx = x - 8 + i * sw;
    pen.path(Path().move(sx, top + 62).line(sx + sw, top + 62).line(sx + sw, top + 86).quad(sx + sw / 2, top + 98, sx, top + 86).close(),
             i % 2 == 0 ? SHOP_RED : WHITE, 3);
  }
  pen.rect(x - 8, top + 54, w + 16, 10, 4, SHOP_RED_DARK, 3);
  pen.rect(x + 14, top + 110, 52, 58, 6, GLASS, LINE);
  pen.rect(x + w - 66, top + 110, 52, 58, 6, GLASS, LINE);
  pen.line(Path().move(x + 20, top + 116).line(x + 40, top + 136), 4, lighter(GLASS, 0.5));
  pen.rect(cx - 20, top + 112, 40, 82, 5, WOOD, LINE);
  pen.circle(cx + 12, top + 156, 3.5, GOLD, 1.5);
}

// Bunting draped from (x0, y0) to (x1, y0), sagging by `sag`.
void bunting(Pen& pen, double x0, double x1, double y0, double sag, int seed) {
  const double mx = (x0 + x1) / 2, my = y0 + sag * 2;
  pen.line(Path().move(x0, y0).quad(mx, my, x1, y0), 2.5);
  const int flags = static_cast<int>((x1 - x0) / 24);
  for (int i = 1; i < flags; ++i) {
    const double t = static_cast<double>(i) / flags, u = 1 - t;
    const double fx = u * u * x0 + 2 * u * t * mx + t * t * x1;
    const double fy = u * u * y0 + 2 * u * t * my + t * t * y0;
    pen.path(Path().move(fx - 8, fy).line(fx + 8, fy).line(fx, fy + 17).close(),
             FLAG_COLOURS[static_cast<size_t>((i + seed) % static_cast<int>(std::size(FLAG_COLOURS)))], 2);
  }
}

std::shared_ptr<const rt::VectorContent> street() {
  Pen pen;
  const double w = RIGHT - LEFT;
  pen.shade(LEFT, -40, w, HOUSE_BASE_Y + 40, 0, SKY_TOP, SKY_BOTTOM, 0);
  pen.circle(596, 44, 30, SUN, 0).circle(596, 44, 40, GOLD_PALE, 0).alpha(0.35);
  // Puffy clouds, each a row of round puffs on a flat bottom.
  for (auto [x, y, s] : {std::array{-70.0, 40.0, 0.8}, {150.0, 26.0, 0.7}, {460.0, 58.0, 0.9}, {720.0, 30.0, 0.7}}) {
    pen.path(Path()
                 .move(x - 44 * s, y)
                 .arc(x - 26 * s, y - 6 * s, 18 * s, 16 * s, 150, 290)
                 .arc(x + 2 * s, y - 16 * s, 24 * s, 22 * s, 200, 340)
                 .arc(x + 28 * s, y - 6 * s, 18 * s, 16 * s, 250, 390)
                 .close(),
             CLOUD, 3, CLOUD_EDGE);
  }
  // The houses either side of the shop: left edge, width, height.
  constexpr std::array<std::array<double, 3>, 9> houses = {{{-150, 84, 150}, {-66, 80, 118}, {14, 88, 168},
                                                            {102, 124, 132}, {414, 94, 150}, {508, 82, 124},
                                                            {590, 86, 170}, {676, 84, 140}, {760, 60, 120}}};
  for (size_t i = 0; i < houses.size(); ++i) house(pen, houses[i][0], houses[i][1], houses[i][2], static_cast<int>(i) * 3 + 1);
  shop(pen, 226, 188);
  // Bunting from roof to roof across the whole street.
  bunting(pen, LEFT, 226, 92, 18, 0);
  bunting(pen, 414, RIGHT, 92, 18, 2);
  bunting(pen, LEFT + 60, RIGHT - 60, 40, 34, 4);
  // The pavement behind the barrier and the crowd on it, two rows deep.
  pen.rect(LEFT, HOUSE_BASE_Y, w, ROAD_TOP - HOUSE_BASE_Y, 0, PAVEMENT, 0);
  pen.line(Path().move(LEFT, HOUSE_BASE_Y).line(RIGHT, HOUSE_BASE_Y), 3);
  int seed = 11;
  for (double x = LEFT + 8; x < RIGHT; x += 27, ++seed) onlooker(pen, x, BARRIER_Y - 12, 0.62, seed, seed % 5 == 0);
  for (double x = LEFT + 20; x < RIGHT; x += 31, ++seed) {
    onlooker(pen, x, BARRIER_Y + 2, 0.78, seed, seed % 4 == 0);
    if (seed % 6 == 0) handFlag(pen, x + 14, BARRIER_Y - 24, 0.8, FLAG_COLOURS[static_cast<size_t>(seed % 5)]);
  }
  // The red and white barrier.
  for (double x = LEFT; x < RIGHT; x += 40) {
    pen.rect(x, BARRIER_Y - 6, 40, 10, 0, (static_cast<int>((x - LEFT) / 40) % 2) ? WHITE : SHOP_RED, 2);
  }
  pen.line(Path().move(LEFT, BARRIER_Y - 6).line(RIGHT, BARRIER_Y - 6), 2.5);
  pen.line(Path().move(LEFT, BARRIER_Y + 4).line(RIGHT, BARRIER_Y + 4), 2.5);
  // The road, with a sprinkle of confetti, and the kerb in front.
  pen.rect(LEFT, ROAD_TOP, w, KERB_Y - ROAD_TOP, 0, ROAD, 0);
  pen.line(Path().move(LEFT, ROAD_TOP).line(RIGHT, ROAD_TOP), 3, ROAD_DARK);
  for (int i = 0; i < 60; ++i) {
    const double cx = LEFT + 7 + pick(i, 21, static_cast<int>(w - 14));
    const double cy = ROAD_TOP + 8 + pick(i, 22, static_cast<int>(KERB_Y - ROAD_TOP - 16));
    pen.rect(cx, cy, 5, 3, 1, FLAG_COLOURS[static_cast<size_t>(i % 6)], 0);
  }
  pen.rect(LEFT, KERB_Y, w, 14, 0, PAVEMENT_LINE, 0);
  pen.line(Path().move(LEFT, KERB_Y).line(RIGHT, KERB_Y), LINE);
  pen.rect(LEFT, KERB_Y + 14, w, 480 - KERB_Y + 40, 0, PAVEMENT, 0);
  pen.line(Path().move(LEFT, KERB_Y + 14).line(RIGHT, KERB_Y + 14), 3, PAVEMENT_LINE);
  for (double x = LEFT + 50; x < RIGHT; x += 110) pen.line(Path().move(x, KERB_Y + 18).line(x - 24, 520), 3, PAVEMENT_LINE);
  return pen.done();
}

// A bunch of balloons on strings held from (x, y).
void balloons(Pen& pen, double x, double y, int seed) {
  for (int i = 0; i < 3; ++i) {
    const double bx = x - 20 + i * 20, by = y - 110 - (i % 2) * 18;
    pen.line(Path().move(x, y).quad(bx, by + 40, bx, by + 22), 1.6);
    pen.ellipse(bx, by, 14, 17, FLAG_COLOURS[static_cast<size_t>((i + seed) % 6)], LINE_FINE);
    pen.ellipse(bx - 5, by - 6, 3.5, 5, WHITE, 0).alpha(0.6);
  }
}

// The onlookers nearest the camera, at one edge of the screen: `dir` 1
// reaches right of the origin (the left edge), -1 left of it.
std::shared_ptr<const rt::VectorContent> foreground(double dir, int seed) {
  Pen pen;
  balloons(pen, dir * 92, 436, seed);
  onlooker(pen, dir * 118, 498, 1.7, seed + 1, true);
  onlooker(pen, dir * 38, 496, 2.0, seed + 2, false);
  handFlag(pen, dir * 70, 462, 1.6, FLAG_COLOURS[static_cast<size_t>(seed % 6)]);
  onlooker(pen, dir * 80, 520, 1.9, seed + 3, true);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> backButton() {
  ClipMaker c("paradeBackButton");
  Pen pen;
  pen.rect(0, 4, 104, 40, 14, SHOP_RED_DEEP, 0);
  pen.rect(0, 0, 104, 40, 14, SHOP_RED, LINE);
  pen.rect(6, 4, 92, 12, 6, SHOP_RED_LIGHT, 0);
  pen.path(Path().move(14, 20).line(28, 9).line(28, 15).line(38, 15).line(38, 25).line(28, 25).line(28, 31).close(), WHITE, 2.5);
  c.back(pen.done());
  c.text("", "BACK", TextStyle{17, WHITE, true, false, rt::TextAlignment::Center, 3, INK}, 38, 8, 62, 24);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> message() {
  ClipMaker c("paradeMessage");
  Pen pen;
  pen.line(Path().move(-150, -8).line(-120, 6).move(150, -8).line(120, 6), 3);
  pen.rect(-170, 0, 340, 58, 12, WOOD, LINE_BOLD);
  pen.rect(-162, 6, 324, 46, 8, CREAM, LINE_FINE);
  for (double x : {-156.0, 156.0}) pen.circle(x, 29, 4, GOLD, 2);
  c.back(pen.done());
  c.text("", "Vantu Brisko's float is still being built. Keep serving!",
         TextStyle{15, CAPTION_BROWN, true, false, rt::TextAlignment::Center, 0, INK, true}, -150, 9, 300, 42);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> fader() {
  ClipMaker c("paradeFader", FADE_FRAMES + 1);
  c.startStopped().label(2, "fadeout").stop(FADE_FRAMES + 1);
  Pen pen;
  pen.rect(LEFT, -40, RIGHT - LEFT, 560, 0, NIGHT, 0);
  auto& veil = c.draw("", pen.done(), 0, 0, 2, FADE_FRAMES + 1);
  keys(veil, {key(2, 0, 0, 1, 0), key(FADE_FRAMES + 1, 0, 0, 1, 1, false)});
  return c.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildParadeScreen() {
  ClipMaker c(SCREEN);
  c.back(street());
  c.nest("holder", ClipMaker("paradeHolder").done(), 0, 0);
  c.nest("fg_left", ClipMaker("paradeCrowdLeft").back(foreground(1, 3)).done(), 0, 0);
  c.nest("fg_right", ClipMaker("paradeCrowdRight").back(foreground(-1, 8)).done(), 640, 0);
  c.nest("message", message(), 320, 14);
  auto& button = c.nest("backtogame_btn", backButton(), 14, 14);
  button.buttonMode = true;
  button.mouseChildren = false;
  auto& fade = c.nest("fader", fader(), 0, 0);
  fade.mouseEnabled = false;
  fade.mouseChildren = false;
  return c.done();
}

}  // namespace varovaZadi::art::parade
