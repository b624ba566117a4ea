#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "varovaZadi/screens/MiniGameWheelRules.h"

using varovaZadi::SaucePrize;
using varovaZadi::WheelRules;
using varovaZadi::WheelSpin;

TEST(WheelRules, TheMeterSpeedsUpWithThePrizesOwned) {
  const std::vector<int> want = {8, 8, 8, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  for (int owned = 0; owned <= 14; ++owned) EXPECT_EQ(WheelRules::meterSpeed(owned), want[owned]) << "owned " << owned;
}

TEST(WheelRules, EveryPowerChoosesItsSauce) {
  // Power by power: the first sauce takes the empty end and the first five,
  // each later sauce five powers, except that 55 goes to sauce 12.
  const std::vector<int> want = {
      1,  1,  1,  1,  1,  1,  2,  2,  2,  2,  2,  3,  3,  3,  3,  3,  4,  4,  4,  4,  4,  5,  5,  5,  5,  5,
      6,  6,  6,  6,  6,  7,  7,  7,  7,  7,  8,  8,  8,  8,  8,  9,  9,  9,  9,  9,  10, 10, 10, 10, 10, 11,
      11, 11, 11, 12, 12, 12, 12, 12, 12, 13, 13, 13, 13, 13, 14, 14, 14, 14, 14, 15, 15, 15, 15, 15, 16, 16,
      16, 16, 16, 17, 17, 17, 17, 17, 18, 18, 18, 18, 18, 19, 19, 19, 19, 19, 20, 20, 20, 20, 20};
  ASSERT_EQ(want.size(), 101u);
  for (int power = 0; power <= 100; ++power) {
    EXPECT_EQ(WheelRules::sauceForPower(power), want[power]) << "power " << power;
  }
}

TEST(WheelRules, EachSaucePaysItsTipsOrTheTopPrizeWithItsReaction) {
  struct Case {
    int sauce, cents;
    bool top;
    const char *workers, *host, *sound;
  };
  for (const Case& c : {Case{1, 10, false, "score sad", "lose", "customer_pissed.wav"},
                        Case{8, 45, false, "score sad", "lose", "customer_pissed.wav"},
                        Case{9, 50, false, "score ok", "okay", "customer_decent.wav"},
                        Case{12, 65, false, "score ok", "okay", "customer_decent.wav"},
                        Case{16, 90, false, "score ok", "okay", "customer_decent.wav"},
                        Case{17, 100, false, "score happy", "okay", "customer_happy.wav"},
                        Case{18, 150, false, "score happy", "okay", "customer_happy.wav"},
                        Case{19, 200, false, "score happy", "okay", "customer_happy.wav"},
                        Case{20, 0, true, "levelup", "win", "customer_happy.wav"}}) {
    const SaucePrize& p = WheelRules::prizeOf(c.sauce);
    EXPECT_EQ(p.sauce, c.sauce);
    EXPECT_EQ(p.tipsCents, c.cents) << "sauce " << c.sauce;
    EXPECT_EQ(p.topPrize, c.top) << "sauce " << c.sauce;
    EXPECT_EQ(p.reaction.workers, c.workers) << "sauce " << c.sauce;
    EXPECT_EQ(p.reaction.host, c.host) << "sauce " << c.sauce;
    EXPECT_EQ(p.reaction.sound, c.sound) << "sauce " << c.sauce;
  }
  // The tips never fall as the sauces climb, and only the last is the top.
  for (int sauce = 2; sauce <= 19; ++sauce) {
    EXPECT_GT(WheelRules::prizeOf(sauce).tipsCents, WheelRules::prizeOf(sauce - 1).tipsCents) << "sauce " << sauce;
    EXPECT_FALSE(WheelRules::prizeOf(sauce).topPrize);
  }
}

TEST(WheelSpin, ThePressIsFollowedByDelayTurningStopSquirtAndEnd) {
  using Step = WheelSpin::Step;
  const double T = WheelRules::targetRotation(12);
  ASSERT_DOUBLE_EQ(T, 576);
  WheelSpin spin(T);
  std::vector<Step> steps;
  std::vector<double> turns, squirts;
  for (int frame = 1; frame <= 132; ++frame) {
    steps.push_back(spin.step());
    turns.push_back(spin.rotation);
    squirts.push_back(spin.squirtY());
  }
  // Counted from the press: frames 1 to 8 wait, 9 to 98 turn, 99 stops and
  // decides, 100 to 128 the squirt falls, 129 ends, and nothing after.
  const auto at = [&](int frame) { return steps[frame - 1]; };
  for (int f = 1; f <= 8; ++f) EXPECT_EQ(at(f), Step::delay) << f;
  EXPECT_EQ(at(9), Step::firstTurn);
  for (int f = 10; f <= 98; ++f) EXPECT_EQ(at(f), Step::turning) << f;
  EXPECT_EQ(at(99), Step::stop);
  for (int f = 100; f <= 128; ++f) EXPECT_EQ(at(f), Step::squirt) << f;
  EXPECT_EQ(at(129), Step::end);
  for (int f = 130; f <= 132; ++f) EXPECT_EQ(at(f), Step::over) << f;
  // The turn eases out: quick at first, slowing, exactly on the target at the stop.
  EXPECT_DOUBLE_EQ(turns[7], 0);
  EXPECT_NEAR(turns[8], T * (1 - (89.0 / 90) * (89.0 / 90)), 1e-9);
  EXPECT_NEAR(turns[8 + 44], T * 0.75, 1e-9);
  for (int f = 10; f <= 98; ++f) {
    EXPECT_GT(turns[f - 1], turns[f - 2]) << f;
    EXPECT_LE(turns[f - 1] - turns[f - 2], turns[f - 2] - (f > 10 ? turns[f - 3] : 0) + 1e-9) << f;
  }
  EXPECT_DOUBLE_EQ(turns[97], T);
  EXPECT_DOUBLE_EQ(turns[98], T);
  EXPECT_DOUBLE_EQ(turns[131], T);
  // The squirt falls 6 points a frame from below the pointer to out of sight.
  EXPECT_DOUBLE_EQ(squirts[99], 332);
  EXPECT_DOUBLE_EQ(squirts[100], 338);
  EXPECT_DOUBLE_EQ(squirts[127], 500);
}

TEST(WheelSpin, EveryPowerEndsTheWheelWithTheSauceAtThePointer) {
  for (int power = 0; power <= 100; ++power) {
    const int sauce = WheelRules::sauceForPower(power);
    const double T = WheelRules::targetRotation(sauce);
    EXPECT_GE(T, 378) << "power " << power;
    EXPECT_LE(T, 720) << "power " << power;
    // A turn of k steps, whole turns aside, brings sauce k to the pointer.
    EXPECT_DOUBLE_EQ(std::fmod(T, 360), std::fmod(18.0 * sauce, 360)) << "power " << power;
  }
}
