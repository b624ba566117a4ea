/*
 * Keeps two boolean occupancy grids, one for the wall and one for the floor, and answers questions
 * about blocks of cells. Reads and writes meet in the two cell() overloads, which pick the array
 * and index it by row first. isFree() reports a block that leaves the grid as not free, while
 * mark() silently trims it.
 */
#include "varovaZadi/screens/LobbyEditorGrids.h"

namespace varovaZadi {

namespace {
bool onGrid(LobbyEditorGrids::Grid grid, int x, int y) {
  return x >= 0 && y >= 0 && x < LobbyEditorGrids::width(grid) && y < LobbyEditorGrids::height(grid);
}
}  // namespace

// No bounds check here: a negative coordinate would turn into a huge size_t index, so callers test
// onGrid() or blockOnGrid() first.
bool& LobbyEditorGrids::cell(Grid grid, int x, int y) {
  return grid == Grid::wall ? wall_[static_cast<size_t>(y)][static_cast<size_t>(x)]
                            : floor_[static_cast<size_t>(y)][static_cast<size_t>(x)];
}

bool LobbyEditorGrids::cell(Grid grid, int x, int y) const {
  return grid == Grid::wall ? wall_[static_cast<size_t>(y)][static_cast<size_t>(x)]
                            : floor_[static_cast<size_t>(y)][static_cast<size_t>(x)];
}

bool LobbyEditorGrids::isTaken(Grid grid, int x, int y) const { return onGrid(grid, x, y) && cell(grid, x, y); }

bool LobbyEditorGrids::isFree(Grid grid, int x, int y, int w, int h) const {
  if (!lobbygrid::blockOnGrid(x, y, w, h, width(grid), height(grid))) return false;
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) {
      if (cell(grid, column, row)) return false;
    }
  }
  return true;
}

void LobbyEditorGrids::mark(Grid grid, int x, int y, int w, int h, bool taken) {
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) {
      if (onGrid(grid, column, row)) cell(grid, column, row) = taken;
    }
  }
}

void LobbyEditorGrids::clear() {
  wall_ = {};
  floor_ = {};
}

// A block larger than the grid makes the loop bound negative, so nothing is tried and the answer
// is empty. On a grid 10 wide, a block of 3 starts at column 7 at the latest.
std::optional<LobbyEditorGrids::Tile> LobbyEditorGrids::firstFreeSpot(Grid grid, int w, int h) const {
  if (grid == Grid::wall) {
    for (int row = 0; row <= height(grid) - h; ++row) {
      for (int column = 0; column <= width(grid) - w; ++column) {
        if (isFree(grid, column, row, w, h)) return Tile{column, row};
      }
    }
    return std::nullopt;
  }
  for (int column = 0; column <= width(grid) - w; ++column) {
    for (int row = 0; row <= height(grid) - h; ++row) {
      if (isFree(grid, column, row, w, h)) return Tile{column, row};
    }
  }
  return std::nullopt;
}

}  // namespace varovaZadi
