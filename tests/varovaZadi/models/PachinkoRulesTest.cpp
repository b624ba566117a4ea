/*
 * Checks the pachinko game's numbers: which level is played, which pocket an x falls in, when a
 * ball counts as landed, and how the boards are laid out. The rules are tested with tables of
 * inputs and expected results, and a trace names the failing row. PachinkoPocketWatch keeps a
 * count between frames, so each case feeds a fresh one its y values in order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "varovaZadi/models/PachinkoRules.h"

using varovaZadi::PachinkoBoard;
using varovaZadi::PachinkoPocketWatch;
using varovaZadi::PachinkoRules;
namespace pachinko = varovaZadi::pachinko;

TEST(PachinkoRules, TheLevelFollowsThePrizesOwnedThenIsDrawnOnEveryPlay) {
  struct Case {
    int owned;
    double r;
    int level;
  };
  // Below 14 prizes the level is owned + 1 and r plays no part. At 14 it is r * 14 rounded up: 0.5
  // gives 7, 0.51 gives 7.14 and so 8, and a draw of exactly 0 gives the empty level 0.
  const Case cases[] = {
      {0, 0.7, 1},       {1, 0.7, 2},     {13, 0.7, 14},   {14, 0.0, 0},
      {14, 1e-9, 1},     {14, 0.5, 7},    {14, 0.51, 8},   {14, 0.999999, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.owned << " owned, r " << c.r);
    EXPECT_EQ(PachinkoRules::level(c.owned, c.r), c.level);
  }
}

TEST(PachinkoRules, ThePocketIsDecidedByXAlone) {
  struct Case {
    double x;
    int pocket;
  };
  // Each boundary belongs to the pocket on its right: 160.99 is still pocket 0 and 161 is pocket
  // 1. An x left of zero still gets pocket 0.
  for (const Case& c : {Case{-40, 0}, Case{17, 0}, Case{160.99, 0}, Case{161, 1}, Case{279.9, 1}, Case{280, 2},
                        Case{346.9, 2}, Case{347, 3}, Case{449.9, 3}, Case{450, 4}, Case{700, 4}}) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(PachinkoRules::pocketAt(c.x), c.pocket);
  }
  // Tips by pocket; the middle one wins the prize instead.
  const auto pockets = pachinko::pockets();
  ASSERT_EQ(pockets.size(), 5u);
  const int tips[] = {50, 100, 0, 100, 50};
  for (size_t i = 0; i < pockets.size(); ++i) {
    EXPECT_EQ(pockets[i].tips, tips[i]);
    EXPECT_EQ(pockets[i].top, i == 2);
  }
}

TEST(PachinkoRules, TheBallLandsOnTheFifteenthFrameBelowThePocketLine) {
  struct Case {
    const char* what;
    std::vector<double> ys;
    // The frame it lands on, counting from 1; 0 when it does not.
    int landsOn;
  };
  const auto repeat = [](std::vector<double> ys, double y, int times) {
    ys.insert(ys.end(), static_cast<size_t>(times), y);
    return ys;
  };
  // The first frame below 430 starts the count and the fifteenth after it lands, so a steady 440
  // lands on frame 16. In the last row frames 1 to 15 are below, frame 16 sits on the line, and
  // frame 17 at 431 lands.
  const Case cases[] = {
      {"straight below", repeat({}, 440, 20), 16},
      {"exactly on the line does not start the count", repeat({430, 430}, 440, 16), 18},
      {"back above the line starts afresh", repeat(repeat({440, 441, 442}, 429, 1), 440, 16), 20},
      {"a running count goes on at 430 but cannot land there", repeat(repeat({}, 440, 15), 430, 3), 0},
      {"landing waits until it is below again", repeat(repeat(repeat({}, 440, 15), 430, 1), 431, 1), 17},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PachinkoPocketWatch watch;
    int landed = 0;
    for (size_t i = 0; i < c.ys.size() && landed == 0; ++i) {
      if (watch.update(c.ys[i])) landed = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(landed, c.landsOn);
  }
}

TEST(PachinkoLayout, TheBoardsAreTheFourteenLevelsAndTheEmptyOne) {
  const auto levels = pachinko::levels();
  ASSERT_EQ(levels.size(), 15u);
  EXPECT_TRUE(levels[0].bars.empty());
  EXPECT_TRUE(levels[0].bumpers.empty());
  struct Count {
    int level, bars, bumpers;
  };
  // Six of the fourteen levels are counted here; the bar lengths further down are checked on all
  // fourteen.
  for (const Count& c : {Count{1, 6, 10}, Count{2, 4, 15}, Count{7, 0, 24}, Count{9, 2, 25}, Count{11, 8, 9},
                         Count{14, 4, 16}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(levels[static_cast<size_t>(c.level)].bars.size(), static_cast<size_t>(c.bars));
    EXPECT_EQ(levels[static_cast<size_t>(c.level)].bumpers.size(), static_cast<size_t>(c.bumpers));
  }
  for (int level = 1; level <= pachinko::TOP_LEVEL; ++level) {
    for (const pachinko::Bar& bar : levels[static_cast<size_t>(level)].bars) {
      // Every anchovy is the same fish: 75 to 78.5 points to the half point
      // (level 9's first bar is 74.95).
      const double length = std::round(std::hypot(bar.x2 - bar.x1, bar.y2 - bar.y1) * 2) / 2;
      EXPECT_GE(length, 75) << "level " << level << " bar from " << bar.x1 << ", " << bar.y1;
      EXPECT_LE(length, 78.5) << "level " << level << " bar from " << bar.x1 << ", " << bar.y1;
    }
  }
  // These compare addresses, not contents: the numbers just outside the range must give back the
  // empty board itself.
  EXPECT_EQ(&pachinko::level(-1), &levels[0]);
  EXPECT_EQ(&pachinko::level(15), &levels[0]);
}

TEST(PachinkoLayout, TheWallsAreFifteenSegmentsNoneUpright) {
  const PachinkoBoard board = PachinkoBoard::forLevel(11);
  ASSERT_EQ(board.wallCount, 15);
  // The 15 walls come first and level 11's 8 bars follow, so index 15 is the first bar and
  // isFloating tells the two apart.
  ASSERT_EQ(board.ramps.size(), 15u + 8u);
  for (size_t i = 0; i < board.ramps.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(board.ramps[i].x1, board.ramps[i].x2);
    EXPECT_EQ(board.ramps[i].decay, 0.5);
    EXPECT_EQ(board.ramps[i].isFloating, i >= 15);
  }
  // Bars first to last, as the layout lists them.
  EXPECT_EQ(board.ramps[15].x1, 405);
  EXPECT_EQ(board.ramps.back().x2, 275);
  EXPECT_EQ(board.bumpers.size(), 9u);
}
