/*
 * Checks the slots game from filling the reels and drawing an order, through running and stopping,
 * to counting matches and paying out. The rules take their random numbers from a draw function, so
 * the tests pass either a seeded generator or a Script of fixed draws whose use they can count.
 * SlotsReel ties the moving parts together: stop picks the nearest cell, and step then carries the
 * reel there over 20 frames. A strip shows cell 0 again after its last cell, so a chosen index may
 * equal the number of cells.
 */
#include "varovaZadi/models/SlotsRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "runtime/platform/Random.h"
#include "varovaZadi/models/SlotsReel.h"

using varovaZadi::SlotsReel;
using varovaZadi::SlotsRules;

namespace {

// Hands out the given draws in turn, then fails the test if asked for more.
struct Script {
  std::vector<double> draws;
  size_t used = 0;
  // The returned function points back at this Script, so the Script must outlive it and stay where
  // it is.
  SlotsRules::Draw source() {
    return [this] {
      if (used >= draws.size()) {
        ADD_FAILURE() << "more than " << draws.size() << " draws";
        return 0.0;
      }
      return draws[used++];
    };
  }
};

}  // namespace

TEST(SlotsRules, LevelByPrizesOwned) {
  struct Case {
    int owned, speed, cells;
  };
  // Speed and cells climb separately: the speed stops at 25 from 5 prizes on, while the sixth cell
  // comes only at 8.
  for (const Case& c : {Case{0, 16, 3}, Case{1, 17, 3}, Case{2, 19, 4}, Case{3, 21, 4}, Case{4, 23, 4}, Case{5, 25, 5},
                        Case{7, 25, 5}, Case{8, 25, 6}, Case{14, 25, 6}}) {
    EXPECT_EQ(SlotsRules::levelFor(c.owned).speed, c.speed) << c.owned;
    EXPECT_EQ(SlotsRules::levelFor(c.owned).cells, c.cells) << c.owned;
  }
}

TEST(SlotsRules, ToppingsHeightsAndSauces) {
  std::vector<std::string> names;
  for (const auto& t : SlotsRules::toppings()) names.emplace_back(t.name);
  // The order of the names matters, not just the set: a draw picks by position in this list, and
  // the patty reel's last cell goes to the first name left.
  EXPECT_EQ(names, (std::vector<std::string>{"patty", "cheese", "lettuce", "tomato", "onion", "pickle", "bbq", "ketchup",
                                             "mustard", "mayo"}));
  EXPECT_EQ(SlotsRules::toppingHeight("patty"), 15);
  EXPECT_EQ(SlotsRules::toppingHeight("pickle"), 10);
  EXPECT_EQ(SlotsRules::toppingHeight("mayo"), 6);
  // A name that is not in the list has height 0.
  EXPECT_EQ(SlotsRules::toppingHeight("bun"), 0);
  for (const char* sauce : {"bbq", "ketchup", "mustard", "mayo"}) EXPECT_TRUE(SlotsRules::isSauce(sauce)) << sauce;
  for (const char* solid : {"patty", "cheese", "onion", ""}) EXPECT_FALSE(SlotsRules::isSauce(solid)) << solid;
}

// Over many seeds and every reel size: distinct cells, the patty always on
// the patty reel, the order's bottom layer always that patty, the start
// within one cell of cell 0.
TEST(SlotsRules, ReelsAndOrdersHoldTheirInvariantsOverManySeeds) {
  // Three to six cells are the sizes the levels above give.
  for (int cells = 3; cells <= 6; ++cells) {
    for (uint64_t seed = 1; seed <= 400; ++seed) {
      rt::SeededRandom random(seed);
      const SlotsRules::Draw draw = [&] { return random.next(); };
      std::vector<SlotsRules::Reel> reels;
      for (int r = 0; r < SlotsRules::REELS; ++r) {
        reels.push_back(SlotsRules::fillReel(r, cells, draw));
        const double x = SlotsRules::startX(draw);
        ASSERT_GT(x, SlotsRules::START_X - SlotsRules::PADDING);
        ASSERT_LE(x, SlotsRules::START_X);
        const SlotsRules::Reel& reel = reels.back();
        ASSERT_EQ(static_cast<int>(reel.size()), cells);
        ASSERT_EQ(std::set<std::string_view>(reel.begin(), reel.end()).size(), reel.size());
      }
      // Taken only after the loop, since adding a reel may move the earlier ones in memory.
      const SlotsRules::Reel& last = reels[2];
      ASSERT_NE(std::ranges::find(last, SlotsRules::PATTY), last.end()) << seed;
      // The last cell is the first topping of the list not drawn before it.
      for (const auto& t : SlotsRules::toppings()) {
        // The search leaves out the last cell itself. The patty heads the list, so it fills that
        // cell unless it was drawn earlier, and this is what guarantees the reel a patty.
        if (std::find(last.begin(), last.end() - 1, t.name) == last.end() - 1) {
          ASSERT_EQ(last.back(), t.name) << seed;
          break;
        }
      }
      EXPECT_EQ(SlotsRules::pattyReel(reels), 2);
      const auto ordered = SlotsRules::orderCells(reels, draw);
      EXPECT_EQ(last[static_cast<size_t>(ordered[2])], SlotsRules::PATTY);
      for (int r = 0; r < 3; ++r) {
        ASSERT_GE(ordered[static_cast<size_t>(r)], 0);
        ASSERT_LT(ordered[static_cast<size_t>(r)], cells);
      }
    }
  }
}

TEST(SlotsRules, FillingFollowsTheDrawsAndThePattyReelEndsOnTheFirstLeft) {
  // Draws of 0 take the first candidate each time; the patty reel's last
  // cell then takes the first name still left.
  Script zeros{std::vector<double>(2, 0.0)};
  // Three cells need only two draws here, because the patty reel's last cell is not drawn. The
  // parentheses in the vector above make two zeros; braces would make the values 2 and 0.
  EXPECT_EQ(SlotsRules::fillReel(2, 3, zeros.source()), (SlotsRules::Reel{"patty", "cheese", "lettuce"}));
  EXPECT_EQ(zeros.used, 2u);
  // A patty drawn early leaves the last cell the first other name.
  Script late{{0.99, 0.0, 0.0}};
  // 0.99 of ten names is index 9, mayo. The two zeros then take patty and cheese, which leaves
  // lettuce as the first name for the last cell.
  EXPECT_EQ(SlotsRules::fillReel(2, 4, late.source()), (SlotsRules::Reel{"mayo", "patty", "cheese", "lettuce"}));
  Script top{{0.65, 0.8, 0.0}};
  // Another reel draws all its cells, each from the names left: 0.65 of ten is index 6, bbq, and
  // 0.8 of the remaining nine is index 7, mustard.
  EXPECT_EQ(SlotsRules::fillReel(0, 3, top.source()), (SlotsRules::Reel{"bbq", "mustard", "patty"}));
  Script start{{0.999}};
  // The offset is a whole number of points: 0.999 * 155 is 154.845, cut to 154.
  EXPECT_EQ(SlotsRules::startX(start.source()), 380 - 154);
}

TEST(SlotsRules, TwoSaucesInARowAreDrawnAgainUpToTenTimes) {
  // The first reel also holds a patty, but the third is the one whose order is fixed to it, at
  // cell 1.
  const std::vector<SlotsRules::Reel> reels = {
      {"ketchup", "patty", "cheese"}, {"mayo", "bbq", "onion"}, {"tomato", "patty", "mustard"}};
  struct Case {
    const char* what;
    std::vector<double> draws;
    std::array<int, 3> ordered;
  };
  const std::vector<Case> cases = {
      // Top ketchup; the middle draws sauces twice, then the onion.
      {"redrawn", {0.0, 0.0, 0.5, 0.9, 0.9}, {0, 2, 1}},
      // No sauce on top: a sauce in the middle stands.
      {"allowed", {0.5, 0.0, 0.0}, {1, 0, 1}},
      // Eleven sauces in a row: the eleventh stands.
      {"given up", {0.0, 0.0, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.0}, {0, 1, 1}},
      // The patty reel always orders its patty, whatever its draw.
      {"patty", {0.9, 0.9, 0.0}, {2, 2, 1}},
  };
  for (const Case& c : cases) {
    Script script{c.draws};
    EXPECT_EQ(SlotsRules::orderCells(reels, script.source()), c.ordered) << c.what;
    // Script complains only when too many draws are asked for, so this catches too few. It also
    // shows that the patty reel uses up a draw although its result is ignored.
    EXPECT_EQ(script.used, c.draws.size()) << c.what;
  }
}

TEST(SlotsRules, TheOrderStacksUpFromTheBottomLayer) {
  // The names run from top to bottom and y shrinks upwards. The patty lies at 0, its height of 15
  // puts the lettuce at -15, and the lettuce's 10 puts the cheese at -25.
  const auto stack = SlotsRules::stackOrder({"cheese", "lettuce", "patty"});
  EXPECT_EQ(stack.layerY, (std::array<double, 3>{-25, -15, 0}));
  EXPECT_EQ(stack.height, 31);
  EXPECT_EQ(stack.bunY, -41);
}

TEST(SlotsRules, RunningReelsWrapWithinTheirStrip) {
  struct Case {
    double x, speed;
    int cells;
    double after;
  };
  // A positive speed moves the strip left. Three cells make it 3 * 155 = 465 long, so -80 - 16 =
  // -96 falls below 380 - 465 = -85 and a whole strip is added. Going right, passing 380 takes one
  // off.
  for (const Case& c : {Case{200, 16, 3, 184}, Case{-80, 16, 3, -96 + 465}, Case{-85, 16, 3, -101 + 465},
                        Case{370, -20, 3, 390 - 465}, Case{380, -20, 6, 400 - 930}, Case{300, -25, 5, 325}}) {
    EXPECT_EQ(SlotsRules::runStep(c.x, c.speed, c.cells), c.after) << c.x << " " << c.speed;
  }
  for (int cells = 3; cells <= 6; ++cells) {
    for (double speed : {16.0, -17.0, 25.0, -25.0}) {
      double x = 380 - 77;
      for (int frame = 0; frame < 400; ++frame) {
        x = SlotsRules::runStep(x, speed, cells);
        ASSERT_GE(x, 380 - 155.0 * cells);
        ASSERT_LE(x, 380);
      }
    }
  }
}

TEST(SlotsRules, TheStopCellIsTheOneNearestTheWindow) {
  struct Case {
    double x;
    int cells, cell;
  };
  // The cell is (380 - x) / 155 rounded to the nearest, with a half going to the later cell: 77.5
  // points along gives 1, while 76 gives 0. Past the last cell it gives the repeat, 3 on a reel of
  // three.
  for (const Case& c : {Case{380, 3, 0}, Case{380 - 76, 3, 0}, Case{380 - 77.5, 3, 1}, Case{225, 3, 1},
                        Case{380 - 155 * 2.5, 3, 3}, Case{380 - 155 * 2.5 + 0.5, 3, 2}, Case{380 - 465, 3, 3},
                        Case{380 - 930, 6, 6}, Case{380 - 155 * 4 - 10, 6, 4}}) {
    EXPECT_EQ(SlotsRules::stopCell(c.x, c.cells), c.cell) << c.x;
  }
  EXPECT_EQ(SlotsRules::cellX(0), 380);
  EXPECT_EQ(SlotsRules::cellX(3), 380 - 465);
}

TEST(SlotsRules, TheElasticSettleOvershootsAndLandsOnItsCell) {
  // Start 0, distance 100: x = 100 (1 + 2^(-t/2) sin((t - 1.5) 60 degrees)).
  struct Case {
    int t;
    double x;
  };
  // At t = 20 the formula alone would still be about 0.05 off, so the exact 100 shows that the
  // last frame is set to the target.
  for (const Case& c : {Case{0, 0}, Case{1, 64.64466094067262}, Case{3, 135.35533905932738}, Case{6, 87.5},
                        Case{9, 104.41941738241592}, Case{20, 100}}) {
    EXPECT_NEAR(SlotsRules::settleX(0, 100, c.t), c.x, 1e-9) << c.t;
  }
  EXPECT_EQ(SlotsRules::settleX(225, 225, 7), 225);
}

TEST(SlotsRules, MatchesCountTheRepeatOfCellZero) {
  struct Case {
    int chosen, ordered, cells;
    bool match;
  };
  // With three cells a chosen 3 is the repeat of cell 0 and matches an order of 0. With four cells
  // 3 is a cell of its own and does not.
  for (const Case& c : {Case{1, 1, 3, true}, Case{2, 1, 3, false}, Case{3, 0, 3, true}, Case{0, 0, 4, true},
                        Case{4, 0, 4, true}, Case{3, 0, 4, false}, Case{6, 0, 6, true}, Case{0, 5, 6, false}}) {
    EXPECT_EQ(SlotsRules::matches(c.chosen, c.ordered, c.cells), c.match) << c.chosen << " " << c.ordered;
  }
  struct Pay {
    int matches;
    bool top;
    int cents;
    const char* sound;
  };
  // Three matches win the top prize in place of tips, hence 0 cents there.
  for (const Pay& p : {Pay{0, false, 0, "customer_pissed.wav"}, Pay{1, false, 50, "customer_decent.wav"},
                       Pay{2, false, 100, "customer_decent.wav"}, Pay{3, true, 0, "customer_happy.wav"}}) {
    const auto& payout = SlotsRules::payoutFor(p.matches);
    EXPECT_EQ(payout.topPrize, p.top);
    EXPECT_EQ(payout.tipsCents, p.cents);
    EXPECT_EQ(payout.sound, p.sound);
  }
}

TEST(SlotsReel, AStoppedReelSettlesOnItsCellInTwentyFrames) {
  struct Case {
    double x;
    int chosen;
  };
  // Mid-cell, exactly halfway, on the repeat of cell 0, and exactly on a cell.
  for (const Case& c : {Case{240, 1}, Case{380 - 77.5, 1}, Case{-80, 3}, Case{225, 1}}) {
    SlotsReel reel;
    reel.x = c.x;
    reel.speed = 16;
    ASSERT_TRUE(reel.stop(3));
    // A second stop is refused while the reel settles, so the chosen cell cannot change.
    EXPECT_FALSE(reel.stop(3));
    EXPECT_EQ(reel.chosen, c.chosen);
    // It takes 20 steps even when the reel already stands on its cell, as in the last case. The
    // check comes before each step, so the reel must not count as settled after 19.
    for (int frame = 0; frame < 20; ++frame) {
      EXPECT_FALSE(reel.settled());
      reel.step(3);
    }
    EXPECT_TRUE(reel.settled());
    reel.step(3);
    EXPECT_EQ(reel.x, SlotsRules::cellX(c.chosen)) << c.x;
    // Further steps must leave a settled reel where it is and not set it running again.
    reel.step(3);
    EXPECT_EQ(reel.x, SlotsRules::cellX(c.chosen));
  }
}
