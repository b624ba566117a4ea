/*
 * Checks the meter that swings between 0 and 100, and the mapping from its power to one of nine
 * lights. The helper run records the power after every step, so the tests can compare or scan
 * whole sequences.
 */
#include <gtest/gtest.h>

#include <vector>

#include "varovaZadi/models/PowerMeter.h"

using varovaZadi::PowerMeter;

namespace {

std::vector<int> run(int speed, int frames) {
  PowerMeter meter;
  meter.speed = speed;
  std::vector<int> seen;
  for (int i = 0; i < frames; ++i) {
    meter.step();
    seen.push_back(meter.power);
  }
  return seen;
}

}  // namespace

TEST(PowerMeter, RunsUpAndDownRestingOnEachEndForTheFrameItTurns) {
  const std::vector<int> slow = run(8, 28);
  // 96 + 8 would pass 100, so that step stops at 100 and turns, and the next gives 92.
  const std::vector<int> slowWant = {8,  16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 100, 92,
                                     84, 76, 68, 60, 52, 44, 36, 28, 20, 12, 4,  0,  8,   16};
  EXPECT_EQ(slow, slowWant);
  const std::vector<int> fast = run(19, 13);
  const std::vector<int> fastWant = {19, 38, 57, 76, 95, 100, 81, 62, 43, 24, 5, 0, 19};
  EXPECT_EQ(fast, fastWant);
  // A speed that divides the top lands on it exactly and stays a frame more.
  const std::vector<int> even = run(10, 24);
  // Landing on 100 does not turn the meter yet. The next step would give 110, so it is held at 100
  // and turns then.
  EXPECT_EQ(even[9], 100);
  EXPECT_EQ(even[10], 100);
  EXPECT_EQ(even[20], 0);
  EXPECT_EQ(even[21], 0);
}

TEST(PowerMeter, NeverLeavesItsRangeAtAnySpeed) {
  // At speed 1 a round trip takes 202 frames, so 400 frames meet both ends even at the slowest.
  for (int speed = 1; speed <= 20; ++speed) {
    for (int power : run(speed, 400)) {
      ASSERT_GE(power, 0) << "speed " << speed;
      ASSERT_LE(power, PowerMeter::MAX_POWER) << "speed " << speed;
    }
  }
}

TEST(PowerMeter, EachPowerLightsTheNearestLight) {
  // The first and last power of each light's band.
  struct Band {
    int from, to, light;
  };
  // The lights are 12.5 apart: 6 / 12.5 = 0.48 rounds to light 0 and 7 / 12.5 = 0.56 to light 1.
  for (const Band& b : {Band{0, 6, 0}, Band{7, 18, 1}, Band{19, 31, 2}, Band{32, 43, 3}, Band{44, 56, 4},
                        Band{57, 68, 5}, Band{69, 81, 6}, Band{82, 93, 7}, Band{94, 100, 8}}) {
    for (int power = b.from; power <= b.to; ++power) EXPECT_EQ(PowerMeter::litLight(power), b.light) << "power " << power;
  }
}
