/*
 * Drives the walk in the dark without a game around it. start() sets the pairs and decoys going,
 * then step() is called with a rising timer: up to 100 plus the level's dark time they roam, and
 * from the next frame the pairs head for their doors. step() returns the numbers, from 1, of the
 * pairs that went in with a door sound, and done() tells when the walk is over. Some cases
 * overwrite positions between steps to reach a state that chance would rarely give.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "runtime/platform/Random.h"
#include "varovaZadi/screens/MiniGameHallwayWalk.h"

using varovaZadi::HallwayCast;
using varovaZadi::HallwayLevel;
using varovaZadi::HallwayWalk;

namespace {

constexpr std::array<HallwayWalk::Point, 4> DECOY_STARTS{{{160, 250}, {480, 290}, {320, 270}, {30, 260}}};
// Lights go out on frame 100 and the eyes wait through 115, so 116 is the first frame that moves
// them.
constexpr int FIRST_MOVE = 116;

// Hallway slot k stands before door k: each pair's home is where it starts.
HallwayCast inOrder() { return HallwayCast{.hallway = {8, 9, 10, 11}, .doors = {8, 9, 10, 11}, .marked = 8}; }

// Runs the dark from its first moving frame until the walk is over or the
// limit passes; the frame it ended on, or 0.
int runToTheEnd(HallwayWalk& walk, rt::Random& random, int limit = 3000) {
  for (int timer = FIRST_MOVE; timer < limit; ++timer) {
    walk.step(timer, random);
    if (walk.done()) return timer;
  }
  // No walk can end on 0, as the timer starts at 116, so 0 means the limit was reached.
  return 0;
}

}  // namespace

TEST(HallwayWalk, OverManySeedsAndEveryLevelTheWalkHomeAlwaysEnds) {
  const std::vector<int> pool{8, 9, 10, 11, 12, 13};
  for (int level = 1; level <= 14; ++level) {
    const HallwayLevel row = HallwayLevel::forLevel(level);
    for (uint64_t seed = 1; seed <= 150; ++seed) {
      SCOPED_TRACE(testing::Message() << "level " << level << " seed " << seed);
      // The level is far below 7919, so no two of the 2100 runs share a seed: seed 2 at level 3
      // gives 15841.
      rt::SeededRandom random(seed * 7919 + static_cast<uint64_t>(level));
      const HallwayCast cast = HallwayCast::draw(pool, 12, row.shown, random);
      HallwayWalk walk(row, cast);
      walk.start(random, DECOY_STARTS);
      const int ended = runToTheEnd(walk, random);
      // Fails both for a walk that ends while the dark still has time to run and for one that
      // never ended, which comes back as 0. At level 1 the end must lie beyond frame 220.
      ASSERT_GT(ended, 100 + row.darkTime);
      for (size_t k = 0; k < 4; ++k) {
        EXPECT_TRUE(walk.pairs[k].inside);
        EXPECT_EQ(walk.pairs[k].x, walk.pairs[k].homeX);
        // DOOR_X is indexed by door number from 1, as doorOf returns it, not from 0.
        EXPECT_EQ(walk.pairs[k].homeX, HallwayWalk::DOOR_X[static_cast<size_t>(cast.doorOf(cast.hallway[k]))]);
      }
      // Only the first row.decoys entries are in play, so only those must have left the picture,
      // on either side.
      for (int k = 0; k < row.decoys; ++k) {
        const int x = walk.decoys[static_cast<size_t>(k)].x;
        EXPECT_TRUE(x < 0 || x > HallwayWalk::PICTURE_WIDTH) << "decoy " << k + 1 << " at " << x;
      }
    }
  }
}

TEST(HallwayWalk, APairStandingOnItsHomeWhenTheDarkEndsRisesAtOnceAndGoesInWithOneDoorSound) {
  const HallwayLevel row = HallwayLevel::forLevel(4);
  HallwayWalk walk(row, inOrder());
  rt::SeededRandom random(3);
  walk.start(random, DECOY_STARTS);
  // Puts the pairs on their homes with no direction left, so the first homeward frame has no way
  // across to walk.
  for (auto& pair : walk.pairs) {
    pair.dirX = 0;
    pair.dirY = 0;
    pair.x = pair.homeX;
  }
  // At level 4 the dark lasts 180 frames, so this is frame 281. The roaming frames before it are
  // skipped, which keeps the positions set above.
  const int stop = 101 + row.darkTime;
  walk.step(stop, random);
  for (const auto& pair : walk.pairs) {
    EXPECT_TRUE(pair.returning);
    EXPECT_EQ(pair.dirX, 0);
    EXPECT_EQ(pair.dirY, -1);
  }
  std::vector<int> wentIn;
  std::array<int, 4> previousY{};
  for (size_t k = 0; k < 4; ++k) previousY[k] = walk.pairs[k].y;
  for (int timer = stop + 1; timer < stop + 40; ++timer) {
    for (int k : walk.step(timer, random)) wentIn.push_back(k);
    for (size_t k = 0; k < 4; ++k) {
      // y grows downwards, so a rising pair's y may stay or fall but not grow, and x must not
      // drift off the door.
      EXPECT_LE(walk.pairs[k].y, previousY[k]);
      EXPECT_EQ(walk.pairs[k].x, walk.pairs[k].homeX);
      previousY[k] = walk.pairs[k].y;
    }
  }
  // Pairs may arrive in any order, so the list is sorted. A pair that sounded twice would make it
  // longer than four and fail the comparison.
  std::sort(wentIn.begin(), wentIn.end());
  EXPECT_EQ(wentIn, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(walk.done());
}

TEST(HallwayWalk, AtLevelOneTheUnseenPairsJumpHomeAndGoInWithoutASound) {
  const HallwayLevel row = HallwayLevel::forLevel(1);
  // Slots 3 and 4 hide behind doors 1 and 2.
  const HallwayCast cast{.hallway = {8, 9, 10, 11}, .doors = {10, 11, 8, 9}, .marked = 8};
  HallwayWalk walk(row, cast);
  rt::SeededRandom random(11);
  walk.start(random, DECOY_STARTS);
  EXPECT_TRUE(walk.pairs[0].visible);
  EXPECT_TRUE(walk.pairs[1].visible);
  EXPECT_FALSE(walk.pairs[2].visible);
  EXPECT_FALSE(walk.pairs[3].visible);
  std::vector<int> wentIn;
  // Runs up to and including frame 221, the first homeward one. By its end the hidden pairs
  // already stand at doors 1 and 2.
  for (int timer = FIRST_MOVE; timer <= 101 + row.darkTime && !walk.done(); ++timer) walk.step(timer, random);
  EXPECT_EQ(walk.pairs[2].x, HallwayWalk::DOOR_X[1]);
  EXPECT_EQ(walk.pairs[3].x, HallwayWalk::DOOR_X[2]);
  for (int timer = 102 + row.darkTime; timer < 2000 && !walk.done(); ++timer) {
    for (int k : walk.step(timer, random)) wentIn.push_back(k);
  }
  ASSERT_TRUE(walk.done());
  std::sort(wentIn.begin(), wentIn.end());
  // Only the two visible pairs are reported from frame 222 on, although all four must be inside
  // for the walk to be done.
  EXPECT_EQ(wentIn, (std::vector<int>{1, 2}));
}

TEST(HallwayWalk, TheLightsStayOffWhileAVisibleDecoyIsStillInThePicture) {
  const HallwayLevel row = HallwayLevel::forLevel(5);
  HallwayWalk walk(row, inOrder());
  rt::SeededRandom random(5);
  walk.start(random, DECOY_STARTS);
  for (int timer = FIRST_MOVE; timer <= 100 + row.darkTime; ++timer) walk.step(timer, random);
  // The one decoy in play sets off across the whole picture from its left.
  auto& decoy = walk.decoys[0];
  decoy.x = 12;
  decoy.dirX = 1;
  int timer = 101 + row.darkTime;
  // There is no frame limit here: the loop ends because the decoy keeps its direction and crosses
  // the right edge. Until then done() must stay false, even once the pairs are in.
  for (; decoy.x <= HallwayWalk::PICTURE_WIDTH; ++timer) {
    EXPECT_FALSE(walk.done()) << "decoy at " << decoy.x;
    walk.step(timer, random);
  }
  // Leaves up to 200 frames for pairs that may still be on their way, carrying the same timer on.
  for (int more = 0; more < 200 && !walk.done(); ++more) walk.step(timer++, random);
  EXPECT_TRUE(walk.done());
}

TEST(HallwayWalk, DecoysTurnAtBothSidesWhileRoamingAndNeverStandStillAcross) {
  const HallwayLevel row = HallwayLevel::forLevel(14);
  HallwayWalk walk(row, inOrder());
  bool turnedLeft = false, turnedRight = false;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    rt::SeededRandom random(seed);
    walk.start(random, DECOY_STARTS);
    for (int timer = FIRST_MOVE; timer < 100 + row.darkTime; ++timer) {
      // The direction before the step is needed because a turn at a side changes it within the
      // step.
      std::array<int, 4> before{};
      for (size_t k = 0; k < 4; ++k) before[k] = walk.decoys[k].dirX;
      walk.step(timer, random);
      for (size_t k = 0; k < 4; ++k) {
        const auto& decoy = walk.decoys[k];
        ASSERT_NE(decoy.dirX, 0);
        // The slack of 9 equals the largest x speed in the level 14 row, so overshooting a side by
        // one such step is allowed. The y bounds have no slack.
        EXPECT_GE(decoy.x, HallwayWalk::LEFT - 9);
        EXPECT_LE(decoy.x, HallwayWalk::RIGHT + 9);
        EXPECT_GE(decoy.y, HallwayWalk::DOOR_Y);
        EXPECT_LE(decoy.y, HallwayWalk::DOOR_MAX_Y);
        // One decoy reaching a side exactly, at some point in the 20 seeds, is enough for that
        // side's flag.
        if (decoy.x == HallwayWalk::LEFT && before[k] < 0) turnedRight = true;
        if (decoy.x == HallwayWalk::RIGHT && before[k] > 0) turnedLeft = true;
      }
    }
  }
  EXPECT_TRUE(turnedLeft);
  EXPECT_TRUE(turnedRight);
}
