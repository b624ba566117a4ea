#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "clips/art/ArtKit.h"

// What the lobby's drawings share: the room's geometry, the wallpaper and
// flooring families and the floor's perspective.
namespace varovaZadi::art::lobby {

using Drawing = std::shared_ptr<const rt::VectorContent>;

// Wallpapers and floorings are numbered as the catalogue tags them ("wall7",
// "floor12"); the number is the frame their parts show. Frame 22 of the
// walls and 10 of the floors have no catalogue row and show the first.
inline constexpr int WALLPAPER_FRAMES = 53;
inline constexpr int FLOORING_FRAMES = 37;

// The wall is drawn as strips side by side, each one repeat wide, so that
// every strip is the same drawing; the floor as bands from back to front.
inline constexpr int WALL_STRIPS = 13;
inline constexpr double WALL_STRIP_W = 80;
inline constexpr double WALL_STRIP_H = 380;
inline constexpr int FLOOR_BANDS = 9;

// The lobby room, in the lobby clip's points (x from the widened stage's
// left edge): the wall meets the floor at FLOOR_TOP.
inline constexpr double ROOM_W = 915;
inline constexpr double ROOM_H = 480;
inline constexpr double FLOOR_TOP = 254;

// The colours a wallpaper lends to the trim and the counter.
struct WallLook {
  uint32_t base;
  uint32_t accent;
  uint32_t trim;
};
// Wallpaper `number`'s colours; an unknown number gives the first.
WallLook wallLook(int number);
// One strip of wallpaper `number`, WALL_STRIP_W by WALL_STRIP_H from (0, 0).
Drawing wallStrip(int number);
// Band `band` (0 at the back) of flooring `number`, in lobby points.
Drawing floorBand(int number, int band);

// A pseudo-random number in [0, 1) from a seed, the same on every run.
double jitter(int seed);
// Outlines the pen has no shortcut for with an ink of their own.
Path ellipsePath(double cx, double cy, double rx, double ry);
Path roundRect(double x, double y, double w, double h, double r);
// A star of `points` tips between two radii, the first tip at `turn` degrees.
Path starPath(double cx, double cy, double outer, double inner, int points, double turn = -90);

// The floor seen from the room: a point of the floor plane, `u` along the
// back wall and `w` towards the viewer, both in points at the back edge,
// lands at `project(u, w)`. Far things shrink towards the centre line.
struct FloorView {
  static constexpr double VANISH_X = ROOM_W / 2;
  static constexpr double VANISH_Y = -600;
  static constexpr double DISTANCE = 2390;
  // The floor's depth that reaches the bottom of the room.
  static double depth();
  static double scaleAt(double w) { return DISTANCE / (DISTANCE - w); }
  static rt::Point project(double u, double w);
  // The depth shown at screen height y.
  static double depthAt(double y);
};

// The sky and the town beyond a window at part `frame` of the day (1 early
// morning to 6 sunset, 7 nightfall), covering 151 points left of the stage
// to as far right, 40 above it down to its bottom.
Drawing townSky(int frame);

// Every pattern is a library symbol of its own, a shape of the drawings
// above: one strip of wallpaper `number`, and band `band` (1 at the back) of
// flooring `number`. Whatever shows a pattern places that symbol, so the
// room and any thumbnail of it share one drawing, made on first use.
std::string wallpaperSymbol(int number);
std::string flooringSymbol(int number, int band);
std::shared_ptr<rt::SymbolDef> patternSymbol(Drawing drawing);

// The symbols of the room, for the lobby's registration.
std::shared_ptr<rt::SymbolDef> buildWallPart();
std::shared_ptr<rt::SymbolDef> buildFloorPart(int band);
std::shared_ptr<rt::SymbolDef> buildLobbyBackdrop();
std::shared_ptr<rt::SymbolDef> buildOrderBackdrop();
std::shared_ptr<rt::SymbolDef> buildLobbyScreen();
std::shared_ptr<rt::SymbolDef> buildLobbyWorker(bool female);
std::shared_ptr<rt::SymbolDef> buildCounterWorker(bool female);
std::shared_ptr<rt::SymbolDef> buildTakeOrderScreen();
std::shared_ptr<rt::SymbolDef> buildTakeOrderBubble();
std::shared_ptr<rt::SymbolDef> buildSky();

}  // namespace varovaZadi::art::lobby
