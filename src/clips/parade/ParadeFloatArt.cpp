/*
 * Builds one parade float as a clip, chosen by key from a table of themes. The theme gives the
 * cart's length and colours, the riders' places and two drawing routines, one for the scenery
 * behind the riders and an optional one for what goes over them. buildFloat stacks them from back
 * to front: scenery, wheels, cart, riders, trim. The float reaches from x 0 back to minus its
 * length, so scenery is placed from the rear by adding to the negative length, and heights above
 * the deck are subtracted from FLOAT_DECK_Y.
 */
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "clips/art/ArtKit.h"
#include "clips/customers/ParadeFigure.h"
#include "clips/lobby/LobbyArt.h"
#include "clips/parade/ParadeSymbols.h"

// The seven floats of the parade. Each is a decked cart on four wheels with
// a skirt in its own colours and its own scene at the back of the deck; the
// riders stand at the front, facing the way the float goes. The front of
// the float is at its origin, its wheels on y 0.
namespace varovaZadi::art::parade {
using namespace palette;
namespace {

constexpr double PI = 3.14159265358979323846;
// Wheel centres are placed this far above y 0, so the tyres touch the ground; a change here moves
// both together.
constexpr double WHEEL_R = 15;
// The length of one full turn of the wheel's hub, in frames.
constexpr int WHEEL_FRAMES = 30;
// A figure's soles stand 315 below its origin.
constexpr double FIGURE_SOLE = 315;

// What sets one float apart from another. The key is matched by buildFloat and the length is a
// positive number of points, though the float extends towards negative x.
struct FloatTheme {
  const char* key;
  double length;
  uint32_t skirt;
  uint32_t trim;
  std::vector<double> seats;  // each rider's x; mirrored, a rider reaches left of it
  // The scene behind the riders, and what goes over them.
  std::function<void(Pen&, double length)> back;
  // May be empty, and buildFloat tests for that; the scene behind is called without a test, so a
  // theme must supply one.
  std::function<void(Pen&, double length)> front;
};

// A decoration held up on a thin stick from the deck.
void onStick(Pen& pen, double x, double top) {
  // Scenes draw the stick before the thing it carries, so that the thing covers the stick's upper
  // end.
  pen.line(Path().move(x, FLOAT_DECK_Y).line(x, top), 3, WOOD_DARK);
}

std::shared_ptr<rt::SymbolDef> wheel() {
  ClipMaker c("paradeWheel", WHEEL_FRAMES);
  Pen tyre;
  tyre.circle(0, 0, WHEEL_R, GRILL_DARK, LINE);
  c.back(tyre.done());
  Pen hub;
  hub.circle(0, 0, WHEEL_R - 5, METAL_LIGHT, LINE_FINE);
  // Three lines through the centre make six spokes, 60 degrees apart.
  for (int i = 0; i < 3; ++i) {
    const double a = i * PI / 3;
    hub.line(Path().move(-9 * std::cos(a), -9 * std::sin(a)).line(9 * std::cos(a), 9 * std::sin(a)), 2.5, METAL);
  }
  hub.circle(0, 0, 3.5, GOLD, 1.5);
  auto& spin = c.draw("hub", hub.done());
  // The last frame stops one step short of a full turn: 360 * 29 / 30 is 348 degrees, or 12 a
  // frame. Looping back to frame 1 supplies the missing 12, whereas ending on 360 would show the
  // same position twice and make the wheel hitch.
  keys(spin, {key(1, 0, 0, 1, 1, true, 0), key(WHEEL_FRAMES, 0, 0, 1, 1, false, 360.0 * (WHEEL_FRAMES - 1) / WHEEL_FRAMES)});
  return c.done();
}

// The cart: a deck edged in the trim colour, a skirt with scallops that
// half hides the wheels, and a rounded nose at the front.
std::shared_ptr<const rt::VectorContent> cart(const FloatTheme& t) {
  Pen pen;
  const double l = t.length;
  pen.rect(-l, FLOAT_DECK_Y, l, 36, 12, t.skirt, LINE_BOLD);
  pen.rect(-l + 6, FLOAT_DECK_Y + 4, l - 12, 8, 4, lighter(t.skirt, 0.25), 0);
  // A whole number of scallops near 20 points wide is chosen first, then their width is stretched
  // or shrunk to fill the skirt less 4 points at both ends. A length of 200 gives 10 scallops of
  // 19.2, and 230 gives 11 of about 20.2.
  const int scallops = static_cast<int>(l / 20);
  const double sw = (l - 8) / scallops;
  for (int i = 0; i < scallops; ++i) {
    const double x = -l + 4 + i * sw;
    // The control point is at y 0, but the curve reaches only halfway to it, so a scallop hangs
    // down to -6 and the bottom of the wheels still shows.
    pen.path(Path().move(x, -12).quad(x + sw / 2, 0, x + sw, -12).close(), t.trim, LINE_FINE);
  }
  // The deck's edge overhangs the skirt by 4 at the front and the rear and ends 4 below
  // FLOAT_DECK_Y, the height from which the icicles hang.
  pen.rect(-l - 4, FLOAT_DECK_Y - 6, l + 8, 10, 5, t.trim, LINE);
  return pen.done();
}

// ---- the scenes ----

void burgerScene(Pen& pen, double l) {
  // The widest layer, the lettuce, reaches 58 either side, so a centre 58 in from the rear puts
  // its edge exactly at the end of the cart.
  const double cx = -l + 58, base = FLOAT_DECK_Y;
  onStick(pen, cx, base - 150);
  pen.path(lobby::starPath(cx, base - 156, 20, 9, 5), GOLD, LINE);
  // The burger is built from the bottom up, and the layers overlap so that no gaps open between
  // them. The stick and star come first, which lets the bun hide the stick's lower part.
  pen.rect(cx - 50, base - 26, 100, 24, 12, BUN_HEEL, LINE);
  pen.rect(cx - 54, base - 46, 108, 24, 12, PATTY_WELL_DONE, LINE);
  pen.path(Path().move(cx - 54, base - 46).line(cx + 54, base - 46).line(cx + 46, base - 34).quad(cx + 40, base - 24, cx + 34, base - 34)
               .line(cx - 20, base - 34).quad(cx - 26, base - 22, cx - 32, base - 34).line(cx - 54, base - 40).close(),
           CHEESE, LINE_FINE);
  pen.path(Path().move(cx - 58, base - 50).quad(cx - 40, base - 58, cx - 24, base - 48).quad(cx - 8, base - 58, cx + 8, base - 48)
               .quad(cx + 24, base - 58, cx + 40, base - 48).quad(cx + 52, base - 58, cx + 58, base - 50).line(cx + 54, base - 44)
               .line(cx - 54, base - 44).close(),
           LETTUCE, LINE_FINE);
  pen.path(Path().move(cx - 52, base - 52).quad(cx - 52, base - 110, cx, base - 110).quad(cx + 52, base - 110, cx + 52, base - 52).close(),
           BUN, LINE);
  pen.line(Path().move(cx - 36, base - 76).quad(cx - 30, base - 96, cx - 10, base - 100), 5, lighter(BUN, 0.5));
  for (auto [dx, dy] : {std::pair{-24.0, -88.0}, {-4.0, -96.0}, {16.0, -90.0}, {30.0, -76.0}, {6.0, -76.0}, {-16.0, -72.0}}) {
    pen.ellipse(cx + dx, base + dy, 4, 2.4, SESAME, 1.2);
  }
  // A friendly face on the bun.
  pen.circle(cx - 14, base - 70, 3.5, INK, 0).circle(cx + 14, base - 70, 3.5, INK, 0);
  pen.line(Path().move(cx - 10, base - 62).quad(cx, base - 54, cx + 10, base - 62), 3);
}

void moonScene(Pen& pen, double l) {
  const double cx = -l + 52, cy = FLOAT_DECK_Y - 100;
  onStick(pen, cx, cy + 40);
  // The arc bulges towards the front of the float. At 83 degrees its ends are about 6 right and 50
  // up or down from the centre, so it meets the starting point at cx + 6 without a visible jump.
  pen.path(Path().move(cx + 6, cy - 50).arc(cx, cy, 50, 50, -83, 83).quad(cx - 34, cy + 30, cx - 30, cy).quad(cx - 28, cy - 36, cx + 6, cy - 50).close(),
           GOLD_PALE, LINE);
  // The same outer arc with its inner edge moved to the right leaves a darker crescent along the
  // front rim.
  pen.path(Path().move(cx + 6, cy - 50).arc(cx, cy, 50, 50, -83, 83).quad(cx + 30, cy + 28, cx + 34, cy).quad(cx + 32, cy - 30, cx + 6, cy - 50).close(),
           GOLD, 0);
  // The features all sit right of the centre, so the moon looks the way the float goes.
  pen.line(Path().move(cx + 14, cy - 8).quad(cx + 20, cy - 3, cx + 26, cy - 8), 2.5);
  pen.line(Path().move(cx + 14, cy + 14).quad(cx + 22, cy + 22, cx + 30, cy + 12), 2.5);
  pen.ellipse(cx + 32, cy + 4, 4, 2.5, CHEEK, 0).alpha(0.6);
  for (auto [dx, top, r] : {std::array{-40.0, -150.0, 14.0}, {50.0, -130.0, 11.0}, {90.0, -160.0, 9.0}}) {
    onStick(pen, cx + dx, FLOAT_DECK_Y + top + r);
    pen.path(lobby::starPath(cx + dx, FLOAT_DECK_Y + top, r, r * 0.45, 5), GOLD, LINE_FINE);
  }
}

void forestScene(Pen& pen, double l) {
  const double base = FLOAT_DECK_Y;
  // The values are the trunk's x, its height and the crown's radius. The crown's centre is 0.6 of
  // the radius above the trunk, so the crown covers the trunk's top.
  for (auto [x, h, r] : {std::array{-l + 40, 70.0, 34.0}, {-l + 100, 96.0, 40.0}}) {
    pen.rect(x - 7, base - h, 14, h, 4, WOOD, LINE_FINE);
    pen.circle(x, base - h - r * 0.6, r, GRASS, LINE);
    pen.circle(x - r * 0.4, base - h - r * 0.8, r * 0.35, lighter(GRASS, 0.35), 0);
    // The remainder raises the middle fruit, at 0.5 of the radius instead of 0.3, so the three do
    // not form a straight row.
    for (int i = 0; i < 3; ++i) pen.circle(x - r * 0.5 + i * r * 0.5, base - h - r * (0.3 + 0.2 * (i % 2)), 4, SHOP_RED, 1.5);
  }
  // The second number scales the whole mushroom. The small one's cap reaches 20 * 0.7 = 14 points
  // to the side, which puts its edge exactly at the rear of the cart.
  for (auto [x, s] : {std::pair{-l + 150, 1.0}, {-l + 14, 0.7}}) {
    pen.rect(x - 6 * s, base - 22 * s, 12 * s, 22 * s, 4, SHOE_WHITE, LINE_FINE);
    pen.path(Path().move(x - 20 * s, base - 18 * s).quad(x - 18 * s, base - 44 * s, x, base - 44 * s).quad(x + 18 * s, base - 44 * s, x + 20 * s, base - 18 * s).close(),
             SHOP_RED, LINE_FINE);
    pen.circle(x - 8 * s, base - 30 * s, 3.5 * s, WHITE, 0).circle(x + 7 * s, base - 34 * s, 3 * s, WHITE, 0);
  }
}

void forestFront(Pen& pen, double l) {
  // The row stops before -10 to keep the last flower back from the nose. On the length of 220 the
  // flowers run from -206 to -24.
  for (double x = -l + 14; x < -10; x += 26) {
    for (int p = 0; p < 5; ++p) {
      const double a = p * 2 * PI / 5;
      // Petals 0, 2 and 4 are white and 1 and 3 pink; with five petals, two white ones end up side
      // by side.
      pen.circle(x + 4.5 * std::cos(a), FLOAT_DECK_Y - 1 + 4.5 * std::sin(a), 3.6, p % 2 ? FLOWER_PINK : WHITE, 1.2);
    }
    pen.circle(x, FLOAT_DECK_Y - 1, 2.6, GOLD, 1);
  }
}

void snowScene(Pen& pen, double l) {
  const double cx = -l + 56, base = FLOAT_DECK_Y;
  // The balls go from the bottom up, each a little into the one below: the lowest ends at 62 above
  // the deck and the next begins at 60.
  pen.circle(cx, base - 30, 32, WHITE, LINE).circle(cx, base - 84, 24, WHITE, LINE).circle(cx, base - 124, 18, WHITE, LINE);
  pen.rect(cx - 20, base - 146, 40, 8, 3, CLOTH_NAVY, LINE_FINE).rect(cx - 13, base - 172, 26, 28, 3, CLOTH_NAVY, LINE_FINE);
  pen.rect(cx - 13, base - 152, 26, 6, 0, SHOP_RED, 0);
  pen.circle(cx - 6, base - 128, 2.5, INK, 0).circle(cx + 7, base - 128, 2.5, INK, 0);
  // The carrot points to the front, the way the float goes.
  pen.path(Path().move(cx, base - 122).line(cx + 18, base - 119).line(cx, base - 117).close(), UI_ORANGE, 1.5);
  pen.line(Path().move(cx - 7, base - 112).quad(cx, base - 107, cx + 7, base - 112), 2);
  pen.rect(cx - 24, base - 106, 48, 9, 4, SHOP_RED, LINE_FINE);
  for (int i = 0; i < 3; ++i) pen.circle(cx, base - 90 + i * 13, 2.8, INK, 0);
  for (auto [dx, top] : {std::pair{58.0, -150.0}, {96.0, -128.0}, {-40.0, -150.0}}) {
    onStick(pen, cx + dx, base + top + 12);
    const double fx = cx + dx, fy = base + top;
    // Three lines through the centre give the flake its six arms.
    for (int i = 0; i < 3; ++i) {
      const double a = i * PI / 3;
      pen.line(Path().move(fx - 12 * std::cos(a), fy - 12 * std::sin(a)).line(fx + 12 * std::cos(a), fy + 12 * std::sin(a)), 3.2,
               CLOTH_SKY_BLUE);
    }
    pen.circle(fx, fy, 3, WHITE, 1.2);
  }
}

void icicles(Pen& pen, double l) {
  for (double x = -l + 6; x < -8; x += 16) {
    // The tops start at the lower edge of the deck's trim, 4 below FLOAT_DECK_Y. The coloured
    // outline sets white ice off against the skirt.
    pen.path(Path().move(x, FLOAT_DECK_Y + 4).line(x + 10, FLOAT_DECK_Y + 4).line(x + 5, FLOAT_DECK_Y + 16).close(), WHITE, 1.5,
             CLOTH_DUSTY_BLUE);
  }
}

void shipScene(Pen& pen, double l) {
  const double mast = -l + 70, base = FLOAT_DECK_Y;
  pen.rect(mast - 4, base - 170, 8, 170, 3, WOOD_DARK, LINE_FINE);
  // The sail on the front side is the larger; both are drawn after the mast and stand just clear
  // of it.
  pen.path(Path().move(mast + 6, base - 160).quad(mast + 60, base - 110, mast + 8, base - 40).close(), WHITE, LINE);
  pen.path(Path().move(mast - 6, base - 150).quad(mast - 56, base - 100, mast - 8, base - 44).close(), WHITE, LINE);
  for (int i = 0; i < 3; ++i) {
    const double y = base - 140 + i * 32;
    // The stripes get 2 points shorter with each step down, on both sails.
    pen.line(Path().move(mast + 10, y).line(mast + 28 - i * 2, y + 6), 5, CLOTH_MID_BLUE);
    pen.line(Path().move(mast - 10, y + 8).line(mast - 26 + i * 2, y + 12), 5, SHOP_RED);
  }
  pen.path(Path().move(mast + 4, base - 172).line(mast + 34, base - 164).line(mast + 4, base - 156).close(), SHOP_RED, LINE_FINE);
  // A life ring hung on the rail.
  const double rx = -l + 22, ry = base - 22;
  pen.ring(rx, ry, 9, 17, WHITE);
  for (int i = 0; i < 4; ++i) {
    // Starting at 45 degrees puts the four red bands on the diagonals. They run from 10 to 16,
    // within the ring's 9 to 17.
    const double a = PI / 4 + i * PI / 2;
    pen.line(Path().move(rx + 10 * std::cos(a), ry + 10 * std::sin(a)).line(rx + 16 * std::cos(a), ry + 16 * std::sin(a)), 6, SHOP_RED);
  }
  // The arc stops just short of a full turn and close joins the last gap. The outlines come after
  // the bands so that they stay unbroken.
  pen.line(Path().arc(rx, ry, 17, 17, 0, 359.9).close(), LINE_FINE);
  pen.line(Path().arc(rx, ry, 9, 9, 0, 359.9).close(), LINE_FINE);
}

void portholes(Pen& pen, double l) {
  // The centre is 18 below the deck, halfway down the 36 point skirt.
  for (double x = -l + 30; x < -20; x += 50) pen.circle(x, FLOAT_DECK_Y + 18, 7, GLASS, LINE_FINE);
  // One wave is as long as the step, 28, so each begins where the last ended and they read as a
  // single line. At a length of 230 the eighth ends exactly at the front, x 0; another length
  // would shift that end.
  for (double x = -l + 6; x < -10; x += 28) {
    pen.line(Path().move(x, -8).quad(x + 7, -14, x + 14, -8).quad(x + 21, -2, x + 28, -8), 3, WHITE);
  }
}

void shopScene(Pen& pen, double l) {
  const double base = FLOAT_DECK_Y;
  // The posts rise to 132 above the deck, where the straight part of the awning's stripes ends.
  // The awning goes over the riders and hides the join.
  for (double x : {-l + 10, -10.0}) pen.rect(x - 4, base - 132, 8, 132, 3, WHITE, LINE_FINE);
  pen.rect(-l + 16, base - 30, 60, 30, 4, WOOD_LIGHT, LINE_FINE);
  pen.rect(-l + 12, base - 36, 68, 8, 3, CREAM, LINE_FINE);
}

void awning(Pen& pen, double l) {
  const double base = FLOAT_DECK_Y, top = base - 150;
  // An odd number makes the first and last stripes the same colour.
  const int stripes = 9;
  // The awning overhangs the cart by 6 at both ends: a length of 220 gives nine stripes of about
  // 25.8.
  const double sw = (l + 12) / stripes;
  for (int i = 0; i < stripes; ++i) {
    const double x = -l - 6 + i * sw;
    pen.path(Path().move(x, top).line(x + sw, top).line(x + sw, top + 18).quad(x + sw / 2, top + 28, x, top + 18).close(),
             i % 2 == 0 ? SHOP_RED : GOLD, 3);
  }
  pen.rect(-l - 8, top - 8, l + 16, 10, 4, SHOP_RED_DARK, 3);
  // The burger sign on the roof.
  const double cx = -l / 2, cy = top - 30;
  pen.circle(cx, cy, 22, GOLD, LINE).circle(cx, cy, 17, CREAM_LIGHT, LINE_FINE);
  pen.path(Path().move(cx - 11, cy).quad(cx - 11, cy - 12, cx, cy - 12).quad(cx + 11, cy - 12, cx + 11, cy).close(), BUN, 2);
  pen.rect(cx - 12, cy, 24, 5, 2.5, PATTY_WELL_DONE, 1.6).rect(cx - 11, cy + 5, 22, 5, 2.5, BUN_HEEL, 1.6);
}

void drumScene(Pen& pen, double l) {
  const double cx = -l + 56, base = FLOAT_DECK_Y;
  // The body is painted over the upper half of this ellipse, so just the lower half shows as the
  // drum's round foot.
  pen.ellipse(cx, base - 12, 42, 12, SHOP_RED_DARK, LINE);
  pen.rect(cx - 42, base - 82, 84, 70, 0, SHOP_RED, LINE);
  for (int i = 0; i < 5; ++i) {
    const double x = cx - 42 + i * 21;
    pen.line(Path().move(x, base - 80).line(x + 21, base - 14), 2.5, GOLD);
    pen.line(Path().move(x + 21, base - 80).line(x, base - 14), 2.5, GOLD);
  }
  // The skin comes after the body and the cords to cover their upper ends; the hoops then go over
  // its edge.
  pen.ellipse(cx, base - 82, 42, 12, CREAM_LIGHT, LINE);
  pen.rect(cx - 44, base - 20, 88, 8, 3, GOLD, LINE_FINE).rect(cx - 44, base - 86, 88, 8, 3, GOLD, LINE_FINE);
  // Two big notes on sticks.
  for (auto [x, y] : {std::pair{cx + 70, base - 140}, {cx - 8, base - 160}}) {
    onStick(pen, x, y + 8);
    // The note's head is painted over the end of the stick.
    pen.ellipse(x - 6, y + 8, 11, 8, MUSIC_NOTE, LINE_FINE);
    pen.rect(x + 2, y - 34, 5, 42, 2, MUSIC_NOTE, LINE_FINE);
    pen.path(Path().move(x + 6, y - 34).quad(x + 24, y - 28, x + 20, y - 10).quad(x + 16, y - 22, x + 6, y - 22).close(), MUSIC_NOTE, LINE_FINE);
  }
}

const std::vector<FloatTheme>& themes() {
  // Built once, on the first call, and never changed afterwards, so buildFloat can keep a pointer
  // to an entry. The first entry is also the fallback for unknown keys, so the order matters
  // there. Seats are listed from the front backwards.
  static const std::vector<FloatTheme> table = {
      {.key = "vantubrisko", .length = 200, .skirt = SHOP_RED, .trim = GOLD, .seats = {-26}, .back = burgerScene, .front = nullptr},
      {.key = "corvanti", .length = 180, .skirt = CLOTH_NAVY, .trim = GOLD, .seats = {-28}, .back = moonScene, .front = nullptr},
      {.key = "selvino", .length = 220, .skirt = CLOTH_FOREST, .trim = LETTUCE, .seats = {-24, -72}, .back = forestScene,
       .front = forestFront},
      {.key = "kelvara", .length = 220, .skirt = CLOTH_SKY_BLUE, .trim = WHITE, .seats = {-24, -72}, .back = snowScene,
       .front = icicles},
      {.key = "morvessa", .length = 230, .skirt = CLOTH_MID_BLUE, .trim = WHITE, .seats = {-26, -76}, .back = shipScene,
       .front = portholes},
      {.key = "tolvenna", .length = 220, .skirt = SHOP_RED, .trim = GOLD, .seats = {-40, -96}, .back = shopScene,
       .front = awning},
      {.key = "quarrow", .length = 220, .skirt = CLOTH_QUARROW, .trim = GOLD, .seats = {-24, -72}, .back = drumScene,
       .front = nullptr},
  };
  return table;
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildFloat(const std::string& key) {
  // An unknown key keeps this first theme, so a float is still built, though its clip is named
  // after the key that was asked for.
  const FloatTheme* theme = &themes().front();
  for (const FloatTheme& t : themes()) {
    if (key == t.key) theme = &t;
  }
  const FloatTheme& t = *theme;
  ClipMaker c(FLOAT_PREFIX + key);
  Pen scene;
  t.back(scene, t.length);
  c.back(scene.done());
  // One wheel symbol is made on the first call and shared by all floats built later.
  static const std::shared_ptr<rt::SymbolDef> wheels = wheel();
  // The four places are symmetric about the middle of the cart: a length of 200 gives -174, -124,
  // -76 and -26.
  for (double x : {-t.length + 26, -t.length * 0.62, -t.length * 0.38, -26.0}) c.nest("", wheels, x, -WHEEL_R);
  // Added after the wheels so that the skirt covers their upper part.
  c.draw("cart", cart(t));
  for (size_t i = 0; i < t.seats.size(); ++i) {
    // The figure's origin is lifted by the scaled distance to its soles, which sets the feet on
    // the deck at whatever scale is chosen: at 0.4 it would be 126 points. The riders are named
    // customer0, customer1 and so on in seat order.
    auto& seat = c.place("customer" + std::to_string(i), figure::PARADE_FIGURE, t.seats[i], FLOAT_DECK_Y - FIGURE_SOLE * RIDER_SCALE);
    // The negative sign mirrors the figure so that it faces the front; the size across stays the
    // same as the height's scale.
    seat.keys[0].scaleX = -RIDER_SCALE;
    seat.keys[0].scaleY = RIDER_SCALE;
  }
  // Calling an empty function would throw, so themes without a front part skip this. It is drawn
  // last to lie over the cart and the riders.
  if (t.front) {
    Pen over;
    t.front(over, t.length);
    c.draw("trim", over.done());
  }
  return c.done();
}

}  // namespace varovaZadi::art::parade
