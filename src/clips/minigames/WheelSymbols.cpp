/*
 * Builds the stage of the sauce wheel game and registers its symbols by name. The scene and the
 * meter place their parts by those names, so a name used in a place call must match one registered
 * here or by the front end's symbols. Parts are stacked in the order they are added, which puts
 * the pointer over the wheel and the squirt over everything else. The meter lights are separate
 * small clips with their own on and off frames.
 */
#include "clips/minigames/WheelSymbols.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "clips/frontend/FrontEndSymbols.h"
#include "clips/minigames/ArcadeParts.h"
#include "clips/minigames/WheelArt.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

namespace art::wheel {

using namespace palette;

namespace {

// CURTAIN_FOLD is the darker tone for lines on the curtain, and BACKWALL_RAY the lighter one for
// wedges on the wall. METER_CASE is mixed into the unlit meter lights as well, so changing it
// changes them too.
constexpr uint32_t CURTAIN = 0xb8283a;
constexpr uint32_t CURTAIN_FOLD = 0x8e1b2c;
constexpr uint32_t BACKWALL = 0x5b2e7a;
constexpr uint32_t BACKWALL_RAY = 0x6e3a92;
constexpr uint32_t STAGE_FLOOR = 0xe09a4a;
constexpr uint32_t METER_CASE = 0x3a2a4a;

using minigames::signText;

struct Point {
  double x, y;
};

// The part of a convex outline inside a box, so the rays behind the wheel
// end at the wall's edges.
std::vector<Point> clipToBox(std::vector<Point> shape, double left, double top, double right, double bottom) {
  // One side of the box: horizontal says whether it limits y or x, and keepBelow whether values up
  // to the limit are kept or those from it upwards.
  struct Edge {
    bool horizontal;
    double at;
    bool keepBelow;
  };
  // The shape is cut by one side at a time, and each cut works on the result of the last. The
  // shape must be convex, since a cut could otherwise join separate pieces along the edge.
  for (const Edge& e : {Edge{false, left, false}, Edge{false, right, true}, Edge{true, top, false}, Edge{true, bottom, true}}) {
    const auto value = [&](const Point& p) { return e.horizontal ? p.y : p.x; };
    const auto inside = [&](const Point& p) { return e.keepBelow ? value(p) <= e.at : value(p) >= e.at; };
    std::vector<Point> kept;
    for (size_t i = 0; i < shape.size(); ++i) {
      const Point& a = shape[i];
      // The remainder wraps the last corner round to the first. An outline already cut away to
      // nothing skips the loop, so there is no division by a size of zero.
      const Point& b = shape[(i + 1) % shape.size()];
      if (inside(a)) kept.push_back(a);
      if (inside(a) != inside(b)) {
        // The two corners lie on different sides of the limit here, so their values differ and the
        // division is sound. With a limit of 372 and values 352 and 392, t is 0.5 and the new
        // corner lies halfway.
        const double t = (e.at - value(a)) / (value(b) - value(a));
        kept.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
      }
    }
    shape = std::move(kept);
  }
  return shape;
}

// A game-show stage: rays behind the wheel, curtains at either side drawn
// out to the widest window, and a wooden floor.
std::shared_ptr<const rt::VectorContent> backdrop() {
  const double L = stage::DRAWN_LEFT, W = stage::DRAWN_RIGHT - stage::DRAWN_LEFT;
  Pen pen;
  pen.rect(L, -40, W, 560, 0, BACKWALL, 0);
  // Stepping by 2 fills every other one of 24 slices of 15 degrees, which leaves 12 rays with wall
  // between them. They start 900 points long and are then cut at the wall's edges and at the floor
  // line, 372.
  for (int i = 0; i < 24; i += 2) {
    const double a0 = std::numbers::pi * 2 * i / 24, a1 = std::numbers::pi * 2 * (i + 1) / 24;
    const std::vector<Point> ray = clipToBox({{WHEEL_X, WHEEL_Y},
                                              {WHEEL_X + 900 * std::cos(a0), WHEEL_Y + 900 * std::sin(a0)},
                                              {WHEEL_X + 900 * std::cos(a1), WHEEL_Y + 900 * std::sin(a1)}},
                                             L, -40, L + W, 372);
    Path p;
    for (size_t k = 0; k < ray.size(); ++k) {
      if (k == 0) {
        p.move(ray[k].x, ray[k].y);
      } else {
        p.line(ray[k].x, ray[k].y);
      }
    }
    // A ray that lies wholly outside the wall comes back empty and has no path to fill.
    if (!ray.empty()) pen.path(p.close(), BACKWALL_RAY, 0);
  }
  // Marquee bulbs along the top of the wall.
  for (double x = L + 20; x < L + W; x += 40) pen.circle(x, 16, 6, GOLD, LINE_FINE);
  // The stand the wheel turns on.
  pen.path(Path().move(WHEEL_X - 20, WHEEL_Y).line(WHEEL_X - 40, 390).line(WHEEL_X + 40, 390).line(WHEEL_X + 20, WHEEL_Y).close(),
           METAL, LINE);
  // Painted after the stand, so the floor hides the stand's lowest 18 points, from 372 to 390.
  pen.rect(L, 372, W, 150, 0, STAGE_FLOOR, 0);
  for (double x = L + 40; x < L + W; x += 64) pen.line(Path().move(x, 372).line(x - 40, 520), 2, darker(STAGE_FLOOR, 0.18));
  pen.rect(L, 368, W, 10, 0, WOOD_DARK, 0);
  pen.line(Path().move(L, 368).line(L + W, 368), LINE);
  for (int side : {-1, 1}) {
    // Drapes from the window's edge to just inside the stage.
    const double edge = side < 0 ? L : L + W, inner = side < 0 ? 22 : 618;
    Path drape;
    drape.move(edge, -40).line(inner + side * -4, -40).quad(inner + side * 30, 160, inner, 480).line(edge, 480).close();
    pen.path(drape, CURTAIN, LINE);
    for (double f = 0.25; f < 1; f += 0.25) {
      const double x = edge + (inner - edge) * f;
      pen.line(Path().move(x, -40).quad(x + side * 18, 200, x, 480), 3, CURTAIN_FOLD);
    }
  }
  // Painted after the drapes so that it covers their tops.
  pen.path(Path().move(L, -40).line(L + W, -40).line(L + W, 26).quad(320, 52, L, 26).close(), CURTAIN, LINE);
  return pen.done();
}

// The golden arrow under the wheel that the chosen sauce stops at.
std::shared_ptr<const rt::VectorContent> pointer() {
  Pen pen;
  pen.path(Path().move(0, -14).line(16, 14).quad(0, 22, -16, 14).close(), GOLD, LINE);
  pen.path(Path().move(0, -6).line(6, 6).line(-6, 6).close(), GOLD_PALE, 0);
  return pen.done();
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildMeterLight(int index) {
  // Green at the empty end through yellow to red near the top; the top light
  // is a star, the only power that reaches the golden sauce.
  static constexpr uint32_t RAMP[] = {UI_GREEN, UI_YELLOW, UI_ORANGE, UI_RED};
  // Lights 0 to 7 spread evenly from 0 to 1 along the ramp. The divisor must stay a floating point
  // number, or the whole-number division would give 0 for lights 0 to 6.
  const uint32_t colour = index == 8 ? GOLD : rampAt(RAMP, index / 7.0);
  ClipMaker c("wheelMeterLight" + std::to_string(index), LIGHT_LAST);
  // The clip rests dark on frame 1. From "on" it settles at frame 4 and holds, and from "off" it
  // fades to frame 8 and holds there.
  c.startStopped().label(LIGHT_ON, "on").stop(LIGHT_LIT_LAST).label(LIGHT_OFF, "off").stop(LIGHT_LAST);
  const auto shape = [&](Pen& pen, uint32_t fill, double grow) {
    if (index == 8) {
      pen.path(starPath(0, 0, 17 * grow, 8 * grow), fill, LINE_FINE);
    } else {
      pen.circle(0, 0, 12 * grow, fill, LINE_FINE);
    }
  };
  Pen dark;
  shape(dark, mix(colour, METER_CASE, 0.6), 1);
  // The dark shape lies under the glow on all frames, so it is what remains once the glow has
  // faded to nothing on the last one.
  c.back(dark.done());
  Pen lit;
  lit.circle(0, 0, 22, colour, 0).alpha(0.35);
  shape(lit, colour, 1);
  lit.circle(-4, -4, 3.5, WHITE, 0).alpha(0.8);
  auto& glow = c.draw("glow", lit.done(), 0, 0, LIGHT_ON, LIGHT_LAST);
  keys(glow, {key(LIGHT_ON, 0, 0, 1.3, 0.7), key(LIGHT_LIT_LAST, 0, 0, 1, 1, false), key(LIGHT_OFF, 0, 0, 1, 0.7),
              key(LIGHT_LAST, 0, 0, 0.9, 0, false)});
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildMeter() {
  // The origin is light 0's centre; the lights climb from there.
  ClipMaker c("wheelMeter");
  // Light 8 is 8 steps of 35 up, at -280. The case adds 28 beyond the centres at both ends, and
  // its corner radius of 27, half its width, makes the ends round.
  const double top = -8 * METER_STEP;
  Pen pen;
  pen.rect(-27, top - 28, 54, -top + 56, 27, METER_CASE, LINE_BOLD);
  pen.rect(-17, top - 18, 10, -top + 20, 5, WHITE, 0).alpha(0.12);
  c.back(pen.done());
  for (int i = 0; i <= 8; ++i) c.place("light" + std::to_string(i), "wheelMeterLight" + std::to_string(i), 0, -i * METER_STEP);
  c.text("", "POWER", signText(15, GOLD), -50, top - 56, 100, 24);
  return c.done();
}

std::shared_ptr<rt::SymbolDef> buildSpinButton() {
  return minigames::pushButton("wheelSpinButton", "SPIN!", SHOP_RED, 78, 28, 28);
}

std::shared_ptr<rt::SymbolDef> buildScene() {
  ClipMaker c("minigameWheelMC");
  c.back(backdrop());
  c.place("magnifo", "wheelMagnifo", 104, 462);
  c.place("wheel", "wheelFace", WHEEL_X, WHEEL_Y);
  // The arrow's origin comes to y 320 and its tip to 306, halfway across the rim, which spans 298
  // to 314.
  c.draw("pointer", pointer(), WHEEL_X, WHEEL_Y + WHEEL_RADIUS + 6);
  c.place("lights", "wheelMeter", METER_X, METER_BOTTOM_Y);
  c.placeButton("spin_btn", "wheelSpinButton", WHEEL_X, 428);
  // Both workers stand on the same spot at 0.8 of their drawn size.
  for (const char* worker : {"dwight", "loretta"}) {
    auto& figure = c.place(worker, std::string(worker) == "dwight" ? "wheelDwight" : "wheelLoretta", 578, 470);
    figure.keys.front().scaleX = figure.keys.front().scaleY = 0.8;
  }
  // Parked far above the stage, out of sight until it is moved.
  c.place("squirt", "wheelSquirt", WHEEL_X, -1000);
  return c.done();
}

}  // namespace art::wheel

void registerWheelSymbols(rt::SymbolLibrary& library) {
  // The scene is registered last, so finding its name means that the registrations before it have
  // been made as well.
  if (library.has("minigameWheelMC")) return;
  registerFrontEndSymbols(library);
  using namespace art::wheel;
  library.registerBuilder("wheelFace", buildWheelFace);
  library.registerBuilder("wheelSquirt", buildSquirt);
  for (int i = 0; i <= 8; ++i) {
    // The number is captured by copy, so each light's builder keeps its own value after the loop
    // has moved on.
    library.registerBuilder("wheelMeterLight" + std::to_string(i), [i] { return buildMeterLight(i); });
  }
  library.registerBuilder("wheelMeter", buildMeter);
  library.registerBuilder("wheelSpinButton", buildSpinButton);
  library.registerBuilder("wheelDwight", [] { return buildWheelWorker(false); });
  library.registerBuilder("wheelLoretta", [] { return buildWheelWorker(true); });
  library.registerBuilder("wheelMagnifo", buildMagnifo);
  library.registerBuilder("minigameWheelMC", buildScene);
}

}  // namespace varovaZadi
