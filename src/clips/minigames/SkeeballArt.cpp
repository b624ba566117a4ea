#include <string>
#include <utility>

#include "clips/minigames/ArcadeParts.h"
#include "clips/minigames/SkeeballArt.h"
#include "clips/minigames/SkeeballSymbols.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

namespace art::skeeball {

using namespace palette;

namespace {

// Shades only this arcade wears.
constexpr uint32_t ARCADE_WALL = 0x3d2357;
constexpr uint32_t ARCADE_STRIPE = 0x4d2d6e;
constexpr uint32_t BOARD = 0x2bb3b3;
constexpr uint32_t BOARD_INNER = 0x8fe0d6;
constexpr uint32_t BOARD_TILE = 0x7dd3c8;
constexpr uint32_t CABINET = 0xe8473b;
constexpr uint32_t CABINET_DARK = 0xa02a22;
constexpr uint32_t LANE = 0xe0a868;
constexpr uint32_t LANE_PLANK = 0xc98f5a;
constexpr uint32_t COLUMN = 0x2f2140;
constexpr uint32_t ORANGE = 0xff9a2a;
constexpr uint32_t ORANGE_DIMPLE = 0xe87a1a;

// Where the scene's parts stand, in the game's points.
constexpr double BOARD_LEFT = 64, BOARD_RIGHT = 576, BOARD_TOP = 20, BOARD_BOTTOM = 304;
constexpr double LANE_TOP = 300, LANE_TOP_HALF = 222;
// How much wider the lane grows per point down towards the player.
constexpr double LANE_SPREAD = 0.98;
constexpr double LIGHT_STEP = 27;
constexpr double LIGHTS_BOTTOM = 282;
constexpr double BUTTON_Y = 450;

using minigames::signText;

double laneHalf(double y) { return LANE_TOP_HALF + (y - LANE_TOP) * LANE_SPREAD; }

// The arcade behind the machine, drawn out to the widest window, and the
// machine's back board that the holes sit on.
std::shared_ptr<const rt::VectorContent> backdrop() {
  const double L = stage::DRAWN_LEFT, W = stage::DRAWN_RIGHT - stage::DRAWN_LEFT;
  Pen pen;
  pen.rect(L, -40, W, 560, 0, ARCADE_WALL, 0);
  for (double x = L; x < L + W; x += 90) pen.path(Path().move(x, -40).line(x + 40, -40).line(x - 60, 520).line(x - 100, 520).close(), ARCADE_STRIPE, 0);
  // Neon stars on the wall either side of the machine.
  for (double x : {-150.0, -60.0, 700.0, 790.0}) {
    for (double y : {110.0, 250.0}) pen.path(starPath(16, 7).translated(x, y + (x > 320 ? 40 : 0)), GOLD, LINE_FINE);
  }
  // The cabinet's sides, taller than the board.
  for (double x : {BOARD_LEFT - 58, BOARD_RIGHT}) {
    pen.rect(x + 4, BOARD_TOP + 4, 58, 480, 14, CABINET_DARK, 0);
    pen.rect(x, BOARD_TOP, 58, 480, 14, CABINET, LINE_BOLD);
    pen.rect(x + 14, BOARD_TOP + 22, 30, LIGHTS_BOTTOM - BOARD_TOP, 15, COLUMN, LINE);
  }
  // The back board, tiled like a kitchen wall.
  pen.rect(BOARD_LEFT, BOARD_TOP, BOARD_RIGHT - BOARD_LEFT, BOARD_BOTTOM - BOARD_TOP, 18, BOARD, LINE_BOLD);
  pen.rect(BOARD_LEFT + 14, BOARD_TOP + 14, BOARD_RIGHT - BOARD_LEFT - 28, BOARD_BOTTOM - BOARD_TOP - 20, 12, BOARD_INNER, LINE);
  for (double x = BOARD_LEFT + 46; x < BOARD_RIGHT - 20; x += 32) {
    pen.line(Path().move(x, BOARD_TOP + 16).line(x, BOARD_BOTTOM - 8), 2, BOARD_TILE);
  }
  for (double y = BOARD_TOP + 46; y < BOARD_BOTTOM - 8; y += 32) {
    pen.line(Path().move(BOARD_LEFT + 16, y).line(BOARD_RIGHT - 16, y), 2, BOARD_TILE);
  }
  // The ball gutter under the board.
  pen.rect(BOARD_LEFT + 8, BOARD_BOTTOM - 18, BOARD_RIGHT - BOARD_LEFT - 16, 26, 8, NIGHT, 0).alpha(0.45);
  return pen.done();
}

// The lane seen from its foot: wooden planks narrowing to the ramp, drawn
// in front of the board, so a ball falling off the wall drops behind it.
std::shared_ptr<const rt::VectorContent> lane() {
  const double bottom = 500;
  Pen pen;
  // The cabinet's front, out to the widest window.
  pen.rect(stage::DRAWN_LEFT, LANE_TOP + 10, stage::DRAWN_RIGHT - stage::DRAWN_LEFT, 200, 0, CABINET_DARK, 0);
  Path surface;
  surface.move(320 - laneHalf(LANE_TOP), LANE_TOP).line(320 + laneHalf(LANE_TOP), LANE_TOP).line(320 + laneHalf(bottom), bottom).line(
      320 - laneHalf(bottom), bottom).close();
  pen.path(surface, LANE, LINE_BOLD);
  for (int i = 1; i < 8; ++i) {
    const double t = i / 8.0;
    const double top = 320 - laneHalf(LANE_TOP) + 2 * laneHalf(LANE_TOP) * t;
    const double low = 320 - laneHalf(bottom) + 2 * laneHalf(bottom) * t;
    pen.line(Path().move(top, LANE_TOP + 4).line(low, bottom), 2.5, LANE_PLANK);
  }
  // Arrows painted on the lane, pointing at the wall.
  for (double x : {200.0, 320.0, 440.0}) {
    // Leaning with the planks, which meet far beyond the wall.
    const auto at = [x](double dx, double y) { return std::pair{x + dx + (x - 320) * (y - 372) / 400, y}; };
    Path arrow;
    const std::pair<double, double> points[] = {at(0, 326), at(16, 346), at(6, 346), at(6, 370), at(-6, 370), at(-6, 346),
                                                at(-16, 346)};
    for (const auto& [px, py] : points) {
      if (arrow.empty()) {
        arrow.move(px, py);
      } else {
        arrow.line(px, py);
      }
    }
    pen.path(arrow.close(), SHOP_RED, LINE_FINE);
  }
  // The ramp's hump at the top of the lane.
  pen.path(Path().move(320 - laneHalf(LANE_TOP), LANE_TOP).quad(320, LANE_TOP - 16, 320 + laneHalf(LANE_TOP), LANE_TOP)
               .line(320 + laneHalf(LANE_TOP + 14), LANE_TOP + 14).quad(320, LANE_TOP + 2, 320 - laneHalf(LANE_TOP + 14), LANE_TOP + 14)
               .close(),
           WOOD_DARK, LINE);
  return pen.done();
}

std::shared_ptr<rt::SymbolDef> light(int index) {
  // Green at the weak end to red at the top: the higher, the harder.
  static constexpr uint32_t RAMP[] = {UI_GREEN, UI_YELLOW, UI_ORANGE, UI_RED};
  const uint32_t colour = rampAt(RAMP, index / 8.0);
  ClipMaker c("skeeballLight" + std::to_string(index), LIGHT_LAST);
  c.startStopped().label(LIGHT_ON, "on").stop(LIGHT_LIT_LAST).label(LIGHT_OFF, "off").stop(LIGHT_LAST);
  Pen dark;
  dark.circle(0, 0, 10, mix(colour, COLUMN, 0.5), LINE_FINE);
  dark.circle(-3, -3, 2.5, WHITE, 0).alpha(0.25);
  c.back(dark.done());
  Pen lit;
  lit.circle(0, 0, 19, colour, 0).alpha(0.35);
  lit.circle(0, 0, 10, colour, LINE_FINE);
  lit.circle(-3, -3, 3, WHITE, 0).alpha(0.85);
  auto& glow = c.draw("glow", lit.done(), 0, 0, LIGHT_ON, LIGHT_LAST);
  keys(glow, {key(LIGHT_ON, 0, 0, 1.35, 0.6), key(LIGHT_LIT_LAST, 0, 0, 1, 1, false), key(LIGHT_OFF, 0, 0, 1, 0.6),
              key(LIGHT_LAST, 0, 0, 0.8, 0, false)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> lightColumn() {
  // The origin is light 0's centre; the lights climb from there.
  ClipMaker c("skeeballLights");
  for (int i = 0; i <= 8; ++i) c.place("light" + std::to_string(i), "skeeballLight" + std::to_string(i), 0, -i * LIGHT_STEP);
  return c.done();
}


}  // namespace

std::shared_ptr<rt::SymbolDef> buildBall() {
  // An orange for the blender; rolling, its leaf and dimples turn.
  ClipMaker c("minigame_skeeball_ball", BALL_LAST);
  c.startStopped().gotoAndPlay(BALL_LAST, 2);
  const double r = BALL_DIAMETER / 2;
  Pen skin;
  skin.circle(0, 0, r, ORANGE, LINE);
  skin.path(Path().arc(0, 0, r - 4, r - 4, 30, 150).arc(0, 0, r - 14, r - 14, 150, 30).close(), ORANGE_DIMPLE, 0);
  c.back(skin.done());
  Pen face;
  for (int i = 0; i < 10; ++i) {
    const Turned at = turn(10 + (i % 3) * 8, 0, i * 37.0);
    face.circle(at.x, at.y, 1.8, ORANGE_DIMPLE, 0);
  }
  face.path(Path().move(0, -r + 6).quad(14, -r - 10, 24, -r + 2).quad(12, -r + 8, 0, -r + 6).close(), LETTUCE, LINE_FINE);
  face.line(Path().move(0, -r + 6).line(-2, -r - 2), 3, WOOD_DARK);
  auto& turning = c.draw("", face.done(), 0, 0);
  keys(turning, {key(2, 0, 0, 1, 1, true, 0), key(BALL_LAST, 0, 0, 1, 1, false, 315)});
  Pen shine;
  shine.ellipse(-12, -14, 9, 6, WHITE, 0).alpha(0.55);
  c.draw("", shine.done(), 0, 0);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildHitWall() {
  // A splat of juice where a ball bounces off the board.
  ClipMaker c("skeeballHitWall", HITWALL_LAST);
  c.stop(HITWALL_LAST);
  Pen splat;
  for (int i = 0; i < 8; ++i) {
    const Turned tip = turn(34, 0, i * 45.0), left = turn(12, -7, i * 45.0), right = turn(12, 7, i * 45.0);
    splat.path(Path().move(left.x, left.y).line(tip.x, tip.y).line(right.x, right.y).close(), GOLD, LINE_FINE);
  }
  splat.circle(0, 0, 14, ORANGE, LINE_FINE);
  auto& burst = c.draw("", splat.done(), 0, 0, 1, HITWALL_LAST - 1);
  keys(burst, {key(1, 0, 0, 0.3, 1), key(5, 0, 0, 1.1, 1), key(HITWALL_LAST - 1, 0, 0, 1.3, 0, false, 20)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildScene() {
  ClipMaker c("minigameSkeeballMC");
  c.back(backdrop());
  c.place("lights_left", "skeeballLights", BOARD_LEFT - 29, LIGHTS_BOTTOM);
  c.place("lights_right", "skeeballLights", BOARD_RIGHT + 29, LIGHTS_BOTTOM);
  c.nest("holeholder", ClipMaker("skeeballHoleHolder").done(), 0, 0);
  // Parked off the stage until a ball bounces.
  c.place("hitwall", "skeeballHitWall", -1000, -1000);
  c.nest("backholder", ClipMaker("skeeballBackHolder").done(), 0, 0);
  c.draw("lane", lane(), 0, 0);
  c.nest("frontholder", ClipMaker("skeeballFrontHolder").done(), 0, 0);
  c.placeButton("power_btn", "skeeballPowerButton", 320, BUTTON_Y);
  c.placeButton("launch_btn", "skeeballLaunchButton", 320, BUTTON_Y);
  return c.done();
}

}  // namespace art::skeeball

void registerSkeeballSymbols(rt::SymbolLibrary& library) {
  if (library.has("minigameSkeeballMC")) return;
  using namespace art::skeeball;
  for (int i = 0; i <= 8; ++i) library.registerBuilder("skeeballLight" + std::to_string(i), [i] { return light(i); });
  library.registerBuilder("skeeballLights", lightColumn);
  library.registerBuilder("skeeballPowerButton", [] { return art::minigames::pushButton("skeeballPowerButton", "POWER!", art::palette::SHOP_RED, 84, 20, 24); });
  library.registerBuilder("skeeballLaunchButton", [] { return art::minigames::pushButton("skeeballLaunchButton", "ROLL!", art::palette::UI_GREEN, 84, 20, 24); });
  library.registerBuilder("skeeballSwirl", buildSwirl);
  library.registerBuilder("skeeballHitWall", buildHitWall);
  library.registerBuilder("minigame_skeeball_hole", buildHole);
  library.registerBuilder("minigame_skeeball_ball", buildBall);
  library.registerBuilder("minigameSkeeballMC", buildScene);
}

}  // namespace varovaZadi
