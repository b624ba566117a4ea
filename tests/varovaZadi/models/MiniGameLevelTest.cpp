/*
 * Checks the level decideDifficulty gives for a game type, a number of prizes owned and a draw,
 * first across owned counts at one fixed draw, then across draws with all 14 owned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "varovaZadi/models/MiniGameLevel.h"

using varovaZadi::decideDifficulty;

TEST(MiniGameLevel, EachGameClimbsWithItsPrizesAndTheDrawingGamesDrawOnceAllAreOwned) {
  struct Case {
    std::string type;
    // Expected level at each owned count: slots and wheel give the count itself, the others one
    // more, capped at 14.
    int owned0, owned1, owned13, owned14;
  };
  // The draw is 0.5 throughout: a drawing game with all prizes plays level 7.
  const std::vector<Case> cases{
      {"cravings", 1, 2, 14, 14}, {"hallway", 1, 2, 14, 14}, {"blast", 1, 2, 14, 14},  {"pachinko", 1, 2, 14, 7},
      {"skeeball", 1, 2, 14, 7},  {"slots", 0, 1, 13, 14},   {"wheel", 0, 1, 13, 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(decideDifficulty(c.type, 0, 0.5), c.owned0);
    EXPECT_EQ(decideDifficulty(c.type, 1, 0.5), c.owned1);
    EXPECT_EQ(decideDifficulty(c.type, 13, 0.5), c.owned13);
    EXPECT_EQ(decideDifficulty(c.type, 14, 0.5), c.owned14);
  }
}

TEST(MiniGameLevel, TheDrawnLevelRunsFromOneToFourteenAndIsZeroOnlyForADrawOfZero) {
  struct Case {
    double r;
    int level;
  };
  // The levels match the draw times 14, rounded up: 1.0 / 14 still gives 1, while 0.0715 makes
  // 1.001 and so 2.
  for (const Case c : {Case{0, 0}, Case{0.001, 1}, Case{1.0 / 14, 1}, Case{0.0715, 2}, Case{0.93, 14}, Case{0.9999, 14}}) {
    EXPECT_EQ(decideDifficulty("pachinko", 14, c.r), c.level) << c.r;
    EXPECT_EQ(decideDifficulty("skeeball", 14, c.r), c.level) << c.r;
  }
  // The climbing games never read the draw.
  EXPECT_EQ(decideDifficulty("hallway", 3, 0.99), 4);
}
