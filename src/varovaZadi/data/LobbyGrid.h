#pragma once

namespace varovaZadi {

// The lobby's two tile grids, in tiles: posters hang on the wall grid,
// furniture stands on the three rows of the floor grid (0 at the back).
namespace lobbygrid {
inline constexpr int WALL_WIDTH = 16;
inline constexpr int WALL_HEIGHT = 7;
inline constexpr int FLOOR_WIDTH = 16;
inline constexpr int FLOOR_HEIGHT = 3;

// Whether a block of w by h tiles from (x, y) lies wholly on a grid of
// gridW by gridH tiles.
constexpr bool blockOnGrid(int x, int y, int w, int h, int gridW, int gridH) {
  return w > 0 && h > 0 && x >= 0 && y >= 0 && x <= gridW - w && y <= gridH - h;
}
}  // namespace lobbygrid

}  // namespace varovaZadi
