#include <gtest/gtest.h>

#include "runtime/window/FixedStepClock.h"

namespace rt {
namespace {

constexpr int64_t kMs = 1'000'000;

TEST(FixedStepClock, KeepsTheRateWithoutDriftWhenTicksRunLate) {
  FixedStepClock clock(30, 0);
  int ticks = 0;
  // Wake up 5 ms late every time: tick 300 still comes 10 s after the start.
  int64_t now = 0;
  while (ticks < 300) {
    now = clock.nextDeadline() + 5 * kMs;
    ticks += clock.ticksDue(now);
  }
  EXPECT_EQ(ticks, 300);
  EXPECT_EQ(now, 10'005 * kMs);
  // Deadlines stay on the 1/30 s grid from the start, not from the last tick.
  EXPECT_EQ(clock.nextDeadline(), 10'033'333'333);
}

TEST(FixedStepClock, NothingIsDueBeforeTheDeadline) {
  FixedStepClock clock(24, 0);
  EXPECT_EQ(clock.ticksDue(41 * kMs), 0);
  EXPECT_EQ(clock.ticksDue(42 * kMs), 1);
  EXPECT_EQ(clock.ticksDue(42 * kMs), 0);
}

TEST(FixedStepClock, AStallSkipsInsteadOfRacing) {
  FixedStepClock clock(30, 0);
  EXPECT_EQ(clock.ticksDue(5000 * kMs), FixedStepClock::kMaxCatchUp);
  // After the stall the grid restarts from then.
  EXPECT_EQ(clock.ticksDue(5001 * kMs), 0);
  EXPECT_EQ(clock.nextDeadline(), 5000 * kMs + 33'333'333);
}

TEST(FixedStepClock, ChangingTheRateStartsANewGrid) {
  FixedStepClock clock(30, 0);
  clock.setFrameRate(1, 100 * kMs);
  EXPECT_EQ(clock.ticksDue(1099 * kMs), 0);
  EXPECT_EQ(clock.ticksDue(1100 * kMs), 1);
  clock.setFrameRate(0, 0);  // nonsense rates are held to a sane range
  EXPECT_GT(clock.frameRate(), 0);
}

}  // namespace
}  // namespace rt
