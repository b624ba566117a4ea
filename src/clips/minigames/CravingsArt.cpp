#include <array>
#include <string>

#include "clips/art/ArtKit.h"
#include "clips/lobby/LobbyArt.h"
#include "clips/minigames/ArcadeHostArt.h"
#include "clips/minigames/CravingsSymbols.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

namespace art::cravings {

namespace {

using namespace palette;
using lobby::roundRect;
using lobby::starPath;

constexpr uint32_t WALL_MINT = 0xbfe8d4;
constexpr uint32_t WALL_MINT_DARK = 0x9dd6bd;
constexpr uint32_t CHECK_RED = SHOP_RED;
constexpr uint32_t LIGHT_SOCKET = 0x7a2f5a;
constexpr uint32_t BULB_OFF = 0xd8cfc2;
constexpr uint32_t BULB_RIGHT = UI_GREEN;
constexpr uint32_t BULB_WRONG = UI_RED;

constexpr double LEFT = stage::DRAWN_LEFT;
constexpr double RIGHT = stage::DRAWN_RIGHT;
constexpr double WIDE = RIGHT - LEFT;
// The five round lights sit along the counter's front, below the customers,
// where the arcade's head-up strip never covers them.
constexpr double LIGHT_Y = COUNTER_Y + 52;
constexpr double LIGHT_GAP = 100;
constexpr double LIGHT_FIRST_X = 320 - 2 * LIGHT_GAP;

// A burger drawn as a sign: a bun, lettuce, a patty and cheese.
void burgerSign(Pen& pen, double x, double y, double s) {
  pen.path(Path().move(x, y - 30 * s).quad(x + 38 * s, y - 30 * s, x + 40 * s, y - 6 * s).line(x, y - 6 * s).mirrorClose(x), BUN,
           LINE_FINE);
  for (double dx : {-16.0, 0.0, 16.0}) pen.ellipse(x + dx * s, y - 20 * s + (dx == 0 ? -4 * s : 0), 3 * s, 1.8 * s, SESAME, 0);
  pen.path(Path().move(x - 42 * s, y - 6 * s).quad(x - 30 * s, y + 2 * s, x - 20 * s, y - 4 * s).quad(x - 8 * s, y + 4 * s, x, y - 4 * s)
               .quad(x + 10 * s, y + 4 * s, x + 20 * s, y - 4 * s).quad(x + 30 * s, y + 2 * s, x + 42 * s, y - 6 * s).close(),
           LETTUCE, LINE_FINE);
  pen.path(Path().move(x - 40 * s, y - 2 * s).line(x + 40 * s, y - 2 * s).line(x + 30 * s, y + 10 * s).line(x + 20 * s, y - 2 * s).close(),
           CHEESE, LINE_FINE);
  pen.rect(x - 40 * s, y, 80 * s, 12 * s, 6 * s, PATTY_MEDIUM, LINE_FINE);
  pen.rect(x - 38 * s, y + 12 * s, 76 * s, 12 * s, 5 * s, BUN_HEEL, LINE_FINE);
}

std::shared_ptr<const rt::VectorContent> backdrop() {
  Pen pen;
  // The diner's wall: mint with soft stripes, a chequered band at the top.
  pen.rect(LEFT, 0, WIDE, COUNTER_Y, 0, WALL_MINT, 0);
  for (double x = LEFT; x < RIGHT; x += 48) pen.rect(x, 0, 20, COUNTER_Y, 0, WALL_MINT_DARK, 0);
  for (double x = LEFT; x < RIGHT; x += 24) {
    const bool dark = static_cast<int>((x - LEFT) / 24) % 2 == 0;
    pen.rect(x, 0, 24, 12, 0, dark ? CHECK_RED : WHITE, 0);
    pen.rect(x, 12, 24, 12, 0, dark ? WHITE : CHECK_RED, 0);
  }
  pen.line(Path().move(LEFT, 24).line(RIGHT, 24), LINE_FINE);
  // Round windows on the far wall, the street's sky beyond.
  for (double x : {60.0, 580.0, -130.0, 770.0}) {
    pen.circle(x, 250, 46, SKY_BOTTOM, LINE_BOLD);
    pen.path(Path().move(x - 40, 268).quad(x - 20, 244, x, 262).quad(x + 20, 238, x + 40, 266).line(x + 38, 280).quad(x, 300, x - 38, 280).close(),
             GRASS, 0);
    pen.ellipse(x - 12, 232, 16, 8, CLOUD, 0);
    pen.ring(x, 250, 40, 46, METAL);
    pen.rect(x - 17, 226, 8, 30, 4, WHITE, 0).alpha(0.4);
  }
  // The kitchen's pass behind the counter, with a shelf of sauces.
  pen.rect(130, 262, 380, COUNTER_Y - 262, 12, METAL_LIGHT, LINE);
  pen.rect(142, 274, 356, COUNTER_Y - 274, 8, darker(METAL_LIGHT, 0.12), LINE_FINE);
  pen.rect(128, 306, 384, 10, 4, WOOD, LINE_FINE);
  constexpr std::array<uint32_t, 6> SAUCES{KETCHUP, MUSTARD, MAYO, BBQ_SAUCE, SPECIAL_SAUCE, PICKLE};
  for (size_t i = 0; i < SAUCES.size(); ++i) {
    const double x = 162 + 62 * static_cast<double>(i);
    pen.path(Path().move(x, 306).line(x + 9, 306).quad(x + 11, 282, x + 5, 278).line(x + 5, 270).line(x, 270).mirrorClose(x), SAUCES[i],
             LINE_FINE);
    pen.rect(x - 3, 264, 6, 7, 2, WHITE, LINE_FINE);
  }
  // A big burger sign on the wall on each side of the marquee.
  burgerSign(pen, 86, 132, 0.9);
  burgerSign(pen, 554, 132, 0.9);
  // The ticket rail: a steel bar on two brackets, across the whole wall.
  pen.rect(LEFT, RAIL_Y - 5, WIDE, 10, 5, METAL, LINE_FINE);
  pen.rect(LEFT, RAIL_Y - 5, WIDE, 4, 2, WHITE, 0).alpha(0.5);
  for (double x : {14.0, 626.0}) pen.rect(x - 6, RAIL_Y - 12, 12, 24, 4, METAL_LIGHT, LINE_FINE);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> counterFront() {
  Pen pen;
  pen.rect(LEFT, COUNTER_Y, WIDE, 480 - COUNTER_Y + 40, 0, SHOP_RED, 0);
  // The counter's top, its edge and the front's panels and chrome trim.
  pen.rect(LEFT, COUNTER_Y - 8, WIDE, 22, 6, WOOD_LIGHT, LINE);
  pen.rect(LEFT, COUNTER_Y - 8, WIDE, 6, 3, lighter(WOOD_LIGHT, 0.35), 0);
  pen.rect(LEFT, COUNTER_Y + 14, WIDE, 8, 0, METAL_LIGHT, LINE_FINE);
  // A panel round each of the five lights, and stars on the panels beside.
  for (double x = LIGHT_FIRST_X - 3 * LIGHT_GAP; x < RIGHT; x += LIGHT_GAP) {
    pen.path(roundRect(x - 42, COUNTER_Y + 26, 84, 52, 12), SHOP_RED_LIGHT, LINE_FINE, SHOP_RED_DEEP);
    const bool lit = x > LIGHT_FIRST_X - 1 && x < LIGHT_FIRST_X + 4 * LIGHT_GAP + 1;
    if (lit) {
      pen.circle(x, LIGHT_Y, 24, LIGHT_SOCKET, LINE_FINE);
    } else {
      pen.path(starPath(x, LIGHT_Y, 16, 7, 5), GOLD, LINE_FINE);
    }
  }
  pen.rect(LEFT, 470, WIDE, 20, 0, SHOP_RED_DEEP, 0);
  return pen.done();
}

std::shared_ptr<const rt::VectorContent> bulb(uint32_t colour, int mark) {
  Pen pen;
  if (mark != 0) pen.circle(0, 0, 24, GOLD_PALE, 0).alpha(0.6);
  pen.circle(0, 0, 18, colour, LINE);
  pen.circle(-6, -6, 5, WHITE, 0).alpha(0.6);
  if (mark == 1) pen.line(Path().move(-8, 0).line(-2, 7).line(9, -7), 5, WHITE);
  if (mark == 2) {
    pen.line(Path().move(-7, -7).line(7, 7), 5, WHITE);
    pen.line(Path().move(7, -7).line(-7, 7), 5, WHITE);
  }
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> light() {
  ClipMaker c("cravingsLight", 3);
  c.startStopped();
  c.draw("", bulb(BULB_OFF, 0), 0, 0, 1, 1);
  c.draw("", bulb(BULB_RIGHT, 1), 0, 0, 2, 2);
  c.draw("", bulb(BULB_WRONG, 2), 0, 0, 3, 3);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> speechBubble() {
  ClipMaker c("cravingsTalk");
  Pen pen;
  // A bubble whose tail points right, down to the host.
  pen.path(roundRect(-88, -40, 176, 74, 22), WHITE, LINE);
  pen.path(Path().move(62, 26).line(96, 52).line(44, 32).close(), WHITE, LINE);
  pen.rect(44, 20, 24, 12, 0, WHITE, 0);
  c.back(pen.done());
  const TextStyle plain{15, CAPTION_BROWN, true, false, rt::TextAlignment::Center};
  c.text("", "Pick the usual of", plain, -84, -34, 168, 22);
  c.text("customername_txt", "", TextStyle{21, SHOP_RED_DARK, true, true, rt::TextAlignment::Center}, -82, -10, 164, 30);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> holder(const std::string& name) { return ClipMaker(name).done(); }

std::shared_ptr<rt::SymbolDef> game() {
  ClipMaker c("minigameCravingsMC");
  c.back(backdrop());
  c.nest("previousholder", holder("cravingsPreviousHolder"), 280, 0);
  c.nest("customerholder", holder("cravingsCustomerHolder"), 690, 0);
  // The host stands behind the counter, hidden below his waist, turned to the
  // customers so that his wand waves over them rather than off the stage.
  c.nest("magnifo", buildCravingsHost(), HOST_X, COUNTER_Y - host::HIP_Y * HOST_SCALE + HOST_SINK).keys.front().scaleX = -1;
  c.draw("counter", counterFront(), 0, 0);
  for (int round = 1; round <= 5; ++round) {
    c.nest("light" + std::to_string(round), light(), LIGHT_FIRST_X + LIGHT_GAP * (round - 1), LIGHT_Y);
  }
  c.nest("talktext", speechBubble(), 430, 296);
  c.nest("holder", holder("cravingsTicketHolder"), 0, 0);
  return c.done();
}

}  // namespace

}  // namespace art::cravings

void registerCravingsSymbols(rt::SymbolLibrary& library) {
  if (library.has("minigameCravingsMC")) return;
  library.registerBuilder("minigameCravingsMC", art::cravings::game);
}

}  // namespace varovaZadi
