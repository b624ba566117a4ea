/*
 * Checks the rules of the lobby editor on plain objects, with no game or stage. The grids part
 * marks blocks of tiles as taken, asks whether a footprint is free and searches for the first spot
 * that holds a piece. The drawer part covers the page arithmetic, which needs no drawer object,
 * and then the slide, stepped frame by frame through opening, closing and turning back.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "varovaZadi/screens/LobbyEditorDrawer.h"
#include "varovaZadi/screens/LobbyEditorGrids.h"

using varovaZadi::LobbyEditorDrawer;
using varovaZadi::LobbyEditorGrids;
using Grid = LobbyEditorGrids::Grid;
using Tile = LobbyEditorGrids::Tile;

namespace {

// A rectangle of tiles: x and y are its top left tile, w and h its size in tiles, so it covers
// columns x to x + w - 1.
struct Block {
  Grid grid;
  int x, y, w, h;
};

// Turns a search result into text, so that "no spot" compares like any other answer and a failure
// prints the tile, for example "(3, 0)".
std::string spotText(const std::optional<Tile>& t) {
  return t ? "(" + std::to_string(t->x) + ", " + std::to_string(t->y) + ")" : "none";
}

}  // namespace

// Blocks are free only when they lie wholly on their grid: the last column
// is 15, the wall's last row 6 and the floor's 2.
TEST(LobbyEditorGrids, FootprintsAtTheGridEdges) {
  struct Case {
    Block block;
    bool free;
  };
  const LobbyEditorGrids empty;
  // A 3 wide block at column 13 ends on 15 and fits, at 14 it would need column 16 and does not.
  // Blocks that start at -1 are refused even though part of them lies on the grid, and so is a
  // block of zero width.
  for (const Case& c : {
           Case{{Grid::wall, 0, 0, 3, 3}, true},    Case{{Grid::wall, 13, 4, 3, 3}, true},
           Case{{Grid::wall, 14, 0, 3, 1}, false},  Case{{Grid::wall, 15, 6, 1, 1}, true},
           Case{{Grid::wall, 15, 5, 1, 3}, false},  Case{{Grid::wall, 16, 0, 1, 1}, false},
           Case{{Grid::wall, -1, 0, 2, 1}, false},  Case{{Grid::wall, 0, -1, 1, 2}, false},
           Case{{Grid::floor, 11, 2, 5, 1}, true},  Case{{Grid::floor, 12, 2, 5, 1}, false},
           Case{{Grid::floor, 0, 3, 2, 1}, false},  Case{{Grid::floor, 0, 2, 2, 2}, false},
           Case{{Grid::floor, 0, 0, 0, 1}, false},
       }) {
    const Block& b = c.block;
    EXPECT_EQ(empty.isFree(b.grid, b.x, b.y, b.w, b.h), c.free)
        << (b.grid == Grid::wall ? "wall " : "floor ") << b.x << "," << b.y << " " << b.w << "x" << b.h;
  }
}

TEST(LobbyEditorGrids, TakenCellsBlockEveryFootprintOverThemAndFreeingGivesThemBack) {
  LobbyEditorGrids grids;
  // Takes columns 3 to 5 of rows 2 and 3. The checks below touch its last cell, overlap it in the
  // single cell (3, 2), and start just past it at column 6. The floor keeps its own cells, so the
  // same coordinates stay free there.
  grids.mark(Grid::wall, 3, 2, 3, 2, true);
  EXPECT_FALSE(grids.isFree(Grid::wall, 5, 3, 1, 1));
  EXPECT_FALSE(grids.isFree(Grid::wall, 0, 0, 4, 3));
  EXPECT_TRUE(grids.isFree(Grid::wall, 6, 2, 3, 2));
  EXPECT_TRUE(grids.isFree(Grid::floor, 3, 2, 3, 1));
  grids.mark(Grid::wall, 3, 2, 3, 2, false);
  EXPECT_TRUE(grids.isFree(Grid::wall, 0, 0, 16, 7));
  // A block partly off the grid marks only what lies on it.
  grids.mark(Grid::floor, 14, 2, 4, 1, true);
  // The block spans columns 14 to 17. Column 16 is off the grid and reads as not taken, which does
  // not make it free: isFree refuses blocks that reach it.
  EXPECT_TRUE(grids.isTaken(Grid::floor, 15, 2));
  EXPECT_FALSE(grids.isTaken(Grid::floor, 16, 2));
}

// Walls fill row by row from the top left; floors column by column, each
// column from the back row to the front.
TEST(LobbyEditorGrids, FirstFreeSpotSearch) {
  struct Case {
    const char* what;
    std::vector<Block> taken;
    Grid grid;
    int w, h;
    std::optional<Tile> spot;
  };
  // The order shows where two spots would do. With the back row taken from 0 to 4, a 5 wide floor
  // piece goes to (0, 1) and not to (5, 0), because column 0 is tried in every row first. On the
  // wall, a 3 high piece fits below four full rows (4 to 6) but not below five.
  const Case cases[] = {
      {"empty wall, 3 by 2", {}, Grid::wall, 3, 2, Tile{0, 0}},
      {"a second 3 by 2", {{Grid::wall, 0, 0, 3, 2}}, Grid::wall, 3, 2, Tile{3, 0}},
      {"top row full, a 1 by 1", {{Grid::wall, 0, 0, 16, 1}}, Grid::wall, 1, 1, Tile{0, 1}},
      {"3 high, rows 0 to 3 full", {{Grid::wall, 0, 0, 16, 4}}, Grid::wall, 2, 3, Tile{0, 4}},
      {"3 high, rows 0 to 4 full", {{Grid::wall, 0, 0, 16, 5}}, Grid::wall, 1, 3, std::nullopt},
      {"a gap two wide", {{Grid::wall, 0, 0, 5, 7}, {Grid::wall, 7, 0, 9, 7}}, Grid::wall, 2, 2, Tile{5, 0}},
      {"empty floor, 5 wide", {}, Grid::floor, 5, 1, Tile{0, 0}},
      {"back row 0-4 taken, 5 wide", {{Grid::floor, 0, 0, 5, 1}}, Grid::floor, 5, 1, Tile{0, 1}},
      {"back and middle taken at 0", {{Grid::floor, 0, 0, 1, 2}}, Grid::floor, 2, 1, Tile{0, 2}},
      {"column 0 taken in every row", {{Grid::floor, 0, 0, 1, 3}}, Grid::floor, 3, 1, Tile{1, 0}},
      {"floor full", {{Grid::floor, 0, 0, 16, 3}}, Grid::floor, 2, 1, std::nullopt},
      {"only 4 free at the end", {{Grid::floor, 0, 0, 12, 3}}, Grid::floor, 5, 1, std::nullopt},
      {"a smaller piece still fits", {{Grid::floor, 0, 0, 12, 3}}, Grid::floor, 4, 1, Tile{12, 0}},
  };
  for (const Case& c : cases) {
    LobbyEditorGrids grids;
    for (const Block& b : c.taken) grids.mark(b.grid, b.x, b.y, b.w, b.h, true);
    EXPECT_EQ(spotText(grids.firstFreeSpot(c.grid, c.w, c.h)), spotText(c.spot)) << c.what;
  }
}

TEST(LobbyEditorDrawer, PagingByTwelve) {
  struct Case {
    int entries, page;
    int pages, held;
    bool next, previous;
  };
  // An empty stock still has one page, and the 13th entry opens a second. A page past the end
  // falls back to the last one: page 2 of 12 entries is held at 1.
  for (const Case& c : {Case{2, 1, 1, 1, false, false}, Case{12, 1, 1, 1, false, false},
                        Case{13, 1, 2, 1, true, false}, Case{13, 2, 2, 2, false, true},
                        Case{12, 2, 1, 1, false, false}, Case{25, 3, 3, 3, false, true},
                        Case{25, 2, 3, 2, true, true}, Case{0, 1, 1, 1, false, false}}) {
    // The buttons are asked about the held page, not the requested one. hasPrevious knows no entry
    // count, so an unheld page 2 of 12 entries would wrongly offer a way back.
    const int held = LobbyEditorDrawer::heldPage(c.page, c.entries);
    EXPECT_EQ(LobbyEditorDrawer::pageCount(c.entries), c.pages) << c.entries << " entries";
    EXPECT_EQ(held, c.held) << c.entries << " entries, page " << c.page;
    EXPECT_EQ(LobbyEditorDrawer::hasNext(held, c.entries), c.next) << c.entries << " entries, page " << c.page;
    EXPECT_EQ(LobbyEditorDrawer::hasPrevious(held), c.previous) << c.entries << " entries, page " << c.page;
  }
  // Page and panel count from 1, the index from 0: page 2, panel 12 gives 12 + 12 - 1 = 23.
  EXPECT_EQ(LobbyEditorDrawer::entryIndex(1, 1), 0);
  EXPECT_EQ(LobbyEditorDrawer::entryIndex(2, 1), 12);
  EXPECT_EQ(LobbyEditorDrawer::entryIndex(2, 12), 23);
}

// The drawer eases a quarter of the way each frame and lands once within a
// point; a closing drawer opened again turns back at once.
TEST(LobbyEditorDrawer, SlidesByQuartersAndTurnsBack) {
  LobbyEditorDrawer drawer;
  // A new drawer is closed, so closing it is refused, just as opening it a second time is.
  EXPECT_FALSE(drawer.close());
  ASSERT_TRUE(drawer.open());
  EXPECT_FALSE(drawer.open());
  drawer.step();
  // The closed position is 480, and each step keeps three quarters of the distance: 480, 360, 270.
  EXPECT_DOUBLE_EQ(drawer.y(), 360);
  drawer.step();
  EXPECT_DOUBLE_EQ(drawer.y(), 270);
  // Items can be taken while the drawer is still sliding open; closing ends that at once, before
  // the first step.
  EXPECT_TRUE(drawer.takesItems());
  int frames = 2;
  // The limit of 100 ends the loop if the drawer never lands. The landing step jumps to 0 and so
  // is exempt from the ratio check. 480 * 0.75^n drops below 1 at n = 22, well under the 30
  // allowed.
  while (!drawer.isOpen() && frames < 100) {
    const double before = drawer.y();
    drawer.step();
    ++frames;
    if (!drawer.isOpen()) {
      EXPECT_DOUBLE_EQ(drawer.y(), before * 0.75);
    }
  }
  EXPECT_DOUBLE_EQ(drawer.y(), 0);
  EXPECT_LT(frames, 30);

  ASSERT_TRUE(drawer.close());
  EXPECT_FALSE(drawer.takesItems());
  drawer.step();
  // A quarter of the way from 0 to 480. Reopening goes on from there, 120 * 0.75 = 90, without
  // first finishing the close.
  EXPECT_DOUBLE_EQ(drawer.y(), 120);
  ASSERT_TRUE(drawer.open());
  drawer.step();
  EXPECT_DOUBLE_EQ(drawer.y(), 90);
}
