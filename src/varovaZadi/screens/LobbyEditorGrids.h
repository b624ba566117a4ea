#pragma once

#include <array>
#include <optional>

#include "varovaZadi/data/LobbyGrid.h"

namespace varovaZadi {

// Which cells of the lobby's two grids the editor's registered items take.
// A poster takes a block of its width by its depth on the wall (row 0 at the
// top); a piece of furniture takes its width in one floor row (0 at the back).
class LobbyEditorGrids {
 public:
  enum class Grid { wall, floor };
  struct Tile {
    int x = 0;
    int y = 0;
    bool operator==(const Tile&) const = default;
  };

  // True when every cell of the block lies on the grid and is free.
  bool isFree(Grid grid, int x, int y, int w, int h) const;
  // Marks the block's cells taken or free; cells off the grid are left
  // alone, so a block partly off the grid marks what lies on it.
  void mark(Grid grid, int x, int y, int w, int h, bool taken);
  bool isTaken(Grid grid, int x, int y) const;
  void clear();

  // The first tile whose block of w by h is free. The wall is searched row
  // by row from the top, each row from the left; the floor column by column
  // from the left, each column from the back row to the front, so a spot at
  // the front of column 0 comes before one at the back of column 1.
  std::optional<Tile> firstFreeSpot(Grid grid, int w, int h) const;

  static int width(Grid grid) { return grid == Grid::wall ? lobbygrid::WALL_WIDTH : lobbygrid::FLOOR_WIDTH; }
  static int height(Grid grid) { return grid == Grid::wall ? lobbygrid::WALL_HEIGHT : lobbygrid::FLOOR_HEIGHT; }

 private:
  bool& cell(Grid grid, int x, int y);
  bool cell(Grid grid, int x, int y) const;

  std::array<std::array<bool, lobbygrid::WALL_WIDTH>, lobbygrid::WALL_HEIGHT> wall_{};
  std::array<std::array<bool, lobbygrid::FLOOR_WIDTH>, lobbygrid::FLOOR_HEIGHT> floor_{};
};

}  // namespace varovaZadi
