/*
 * Checks the flight of one piece of bread, from the drawn launch values to the moment it drops out
 * of play. The random draws are passed in as plain numbers, so each result can be worked out by
 * hand. reset() must come first, and each fly() then stands for one frame and reports what
 * happened in it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "varovaZadi/models/BlastBread.h"

using varovaZadi::BlastBread;
using varovaZadi::BlastRules;

TEST(BlastBread, AResetPutsTheBreadOnTheLaunchLineWithItsDrawnFlight) {
  struct Case {
    int level;
    BlastBread::Draws draws;
    double speed, jump, x, sideways, spin;
    int delay;
  };
  // The third draw picks x across 1024. Spin falls from 45 at the left edge to 0 at 512 and -45 at
  // the right, so x 256 gives 22.5.
  for (const Case& c : {
           // Level 1 always flies 160 a frame into the depth, drifting at most 8.
           Case{1, {0.3, 0.0, 0.0, 0.0}, 160, -64, 0, 8, 45, 20},
           Case{1, {0.9, 0.99, 0.9999, 0.99}, 160, -88, 1024, -8, -45, 60},
           Case{5, {0.05, 0.5, 0.5, 0.5}, 241.6, -84.8, 512, 0, 0, 40},
           Case{12, {0.999, 0.001, 0.25, 0.01}, 368, -97.6, 256, 52.8, 22.5, 21},
       }) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " x " + std::to_string(c.x));
    BlastBread bread;
    // Leftovers from an earlier flight, so that the reset has something to clear.
    bread.finished = true;
    bread.inBack = true;
    bread.delayTimer = 17;
    bread.tilt = -40;
    bread.reset(BlastRules::tuning(c.level), c.draws);
    EXPECT_NEAR(bread.speed, c.speed, 1e-9);
    EXPECT_NEAR(bread.jumpSpeed, c.jump, 1e-9);
    EXPECT_EQ(bread.x, c.x);
    EXPECT_EQ(bread.y, 650);
    EXPECT_EQ(bread.z, -200);
    EXPECT_NEAR(bread.sidewaySpeed, c.sideways, 1e-9);
    EXPECT_DOUBLE_EQ(bread.spin, c.spin);
    EXPECT_EQ(bread.tilt, -90);
    EXPECT_EQ(bread.delayBeforeFiring, c.delay);
    EXPECT_EQ(bread.delayTimer, 0);
    EXPECT_FALSE(bread.finished);
    EXPECT_FALSE(bread.inBack);
  }
}

TEST(BlastBread, ItWaitsForItsDelayThenArcsAwayTiltingUpAndFallsOutOfPlay) {
  BlastBread bread;
  bread.reset(BlastRules::tuning(1), {0.5, 0.5, 0.25, 0.5});  // x 256, delay 40, jump -76.8
  for (int frame = 1; frame < 40; ++frame) ASSERT_EQ(bread.fly(), BlastBread::Step::idle) << frame;
  EXPECT_EQ(bread.z, -200);
  ASSERT_EQ(bread.fly(), BlastBread::Step::launched);
  // Gravity first, then the move.
  EXPECT_NEAR(bread.jumpSpeed, -76.8 + 2.4, 1e-9);
  EXPECT_NEAR(bread.y, 650 - 74.4, 1e-9);
  EXPECT_EQ(bread.z, -40);
  EXPECT_NEAR(bread.x, 256 + 4.8, 1e-9);
  EXPECT_NEAR(bread.tilt, -88.8, 1e-9);
  // The launching call has already moved the bread once.
  int flight = 1;
  bool reachedBack = false;
  BlastBread::Step step = BlastBread::Step::flying;
  while ((step = bread.fly()) == BlastBread::Step::flying) {
    ++flight;
    // Tilt rises 1.2 a frame from -90: frame 41 gives -40.8, and frame 42 would give -39.6 but
    // stops at -40.
    if (flight == 41) {
      EXPECT_LT(bread.tilt, -40);
    }
    if (flight == 42) {
      EXPECT_EQ(bread.tilt, -40);
    }
    if (!reachedBack && bread.pastSwitchDepth()) {
      reachedBack = true;
      EXPECT_EQ(bread.z, -200 + 160 * flight);
      EXPECT_LT(bread.z - 160, 2700);
    }
    ASSERT_LT(flight, 200);
  }
  EXPECT_TRUE(reachedBack);
  ASSERT_EQ(step, BlastBread::Step::fellOut);
  // The arc: up 76.8 a frame at first, back below 650 + 800 some 70 frames on.
  EXPECT_GT(flight, 60);
  EXPECT_TRUE(bread.finished);
  EXPECT_EQ(bread.x, 4000);
  EXPECT_EQ(bread.y, 650);
  EXPECT_EQ(bread.z, -200);
  // A finished bread stays idle, parked at x 4000.
  EXPECT_EQ(bread.fly(), BlastBread::Step::idle);
}
