/*
 * Checks the level tuning, depth projection, scales and prizes of BlastRules and BlastProjection
 * against fixed numbers. A level is first turned into a BlastTuning, and the bread draw then takes
 * that tuning; the other rules take plain numbers. The tests share no fixture or state, so they
 * can run in any order. Some expected values repeat the formula rather than its result, so a
 * changed constant in the rules has to be changed here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "varovaZadi/models/BlastRules.h"

using varovaZadi::BlastProjection;
using varovaZadi::BlastResult;
using varovaZadi::BlastRules;
using varovaZadi::BlastTuning;

TEST(BlastRules, TheLevelTableTunesSpeedsShotsHitsAndBread) {
  struct Case {
    int level;
    double speed, boost, jump, jumpRandom, sideways;
    int shots, need;
    std::string bread;
  };
  for (const Case& c : {
           Case{1, 100, 0, 40, 15, 5, 5, 5, "waffle"},
           Case{2, 100, 0, 40, 15, 30, 4, 6, "frenchtoast"},
           Case{3, 100, 0, 40, 15, 30, 3, 6, "pancake"},
           Case{5, 150, 10, 45, 15, 40, 3, 6, "pancake"},
           Case{7, 150, 10, 45, 15, 40, 3, 7, "waffle"},
           Case{8, 200, 20, 50, 15, 60, 3, 8, "frenchtoast"},
           Case{10, 200, 20, 50, 15, 60, 3, 9, "waffle"},
           Case{11, 150, 80, 60, 30, 65, 2, 10, ""},
           Case{14, 150, 80, 60, 30, 65, 2, 10, ""},
           // Out of range reads as the nearest level.
           Case{0, 100, 0, 40, 15, 5, 5, 5, "waffle"},
           Case{20, 150, 80, 60, 30, 65, 2, 10, ""},
       }) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const BlastTuning& t = BlastRules::tuning(c.level);
    EXPECT_EQ(t.baseSpeed, c.speed);
    EXPECT_EQ(t.speedBoostRange, c.boost);
    EXPECT_EQ(t.baseJumpSpeed, c.jump);
    EXPECT_EQ(t.baseJumpRandomizer, c.jumpRandom);
    EXPECT_EQ(t.baseSidewaySpeed, c.sideways);
    EXPECT_EQ(t.shotsPerRound, c.shots);
    EXPECT_EQ(t.needToHit, c.need);
    EXPECT_EQ(t.whichBread, c.bread);
  }
  // The top levels draw their bread, each kind a third of the draws.
  const BlastTuning& top = BlastRules::tuning(12);
  // Level 12 names no fixed bread, so the second argument picks the kind: 0.1 falls in the first
  // third, 0.5 in the second and 0.9 in the last.
  EXPECT_EQ(BlastRules::breadFor(top, 0.1), "pancake");
  EXPECT_EQ(BlastRules::breadFor(top, 0.5), "frenchtoast");
  EXPECT_EQ(BlastRules::breadFor(top, 0.9), "waffle");
  EXPECT_EQ(BlastRules::breadFor(top, 0.0), "pancake");
  // Where the level names its bread the draw has no say: 0.9 would be a waffle on level 12, but
  // level 3 still gives its pancake.
  EXPECT_EQ(BlastRules::breadFor(BlastRules::tuning(3), 0.9), "pancake");
}

TEST(BlastRules, APointInDepthShowsTowardTheCentreAndTheHitRadiusShrinksWithDepth) {
  const BlastProjection view{rt::PerspectiveProjection{}};
  // Half of a 1024 wide view over the tangent of half a 55 degree angle, about 983.5.
  const double f = 512 / std::tan(27.5 * 3.14159265358979323846 / 180);
  EXPECT_NEAR(view.focalLength(), 983.5, 0.05);
  EXPECT_DOUBLE_EQ(view.focalLength(), f);
  struct Case {
    double x, y, z;
    double radius;
  };
  // The radii fit a line from 40 at depth 0 to 20 at depth 5800, held at both ends: 2900 is half
  // way and gives 30.
  for (const Case& c : {Case{100, 650, -200, 40}, Case{900, 200, 0, 40}, Case{1000, 100, 2900, 30},
                        Case{10, 0, 5800, 20}, Case{500, 300, 9000, 20}}) {
    SCOPED_TRACE("z " + std::to_string(c.z));
    // Points are pulled toward 440, 320 by this factor. It is 1 at depth 0, about 0.25 at 2900,
    // and above 1 for a negative depth.
    const double k = f / (f + c.z);
    const rt::Point p = view.project(c.x, c.y, c.z);
    EXPECT_NEAR(p.x, 440 + (c.x - 440) * k, 1e-9);
    EXPECT_NEAR(p.y, 320 + (c.y - 320) * k, 1e-9);
    EXPECT_NEAR(view.depthScale(c.z), k, 1e-12);
    EXPECT_DOUBLE_EQ(BlastRules::hitRadius(c.z), c.radius);
  }
  // A bread waiting on the launch line sits about 34 units above the field's
  // lower edge; a parked one lies beyond the right edge, out of reach.
  EXPECT_NEAR(768 - view.project(512, 650, -200).y, 34, 0.5);
  // At depth -200 the factor is about 1.255, so x comes out as 440 + 560 * 1.255, about 1143.
  EXPECT_GT(view.project(1000, 650, -200).x, 1024);
}

TEST(BlastRules, LaunchDriftSpinAndTheFlatPicturesScales) {
  struct Drift {
    double x, base;
    int speed;
    double spin;
  };
  // Both values follow the distance from x 512, positive to its left and negative to its right. At
  // x 256 half the base applies: 65 gives 32.5, which comes back as the whole number 33, and the
  // spin is half of 45.
  for (const Drift& d : {Drift{1, 5, 5, 45 - 90.0 / 1024}, Drift{512, 30, 0, 0}, Drift{1024, 5, -5, -45},
                         Drift{768, 30, -15, -22.5}, Drift{256, 65, 33, 22.5}, Drift{640, 60, -15, -11.25}}) {
    SCOPED_TRACE("x " + std::to_string(d.x));
    EXPECT_EQ(BlastRules::sidewaySpeed(d.x, d.base), d.speed);
    EXPECT_DOUBLE_EQ(BlastRules::spinFor(d.x), d.spin);
  }
  struct Scale {
    double s, tilt, x, y;
  };
  // Width is s plus 0.01, capped at 1, times 1.6. At tilt -90 the height matches it; at -40, 50
  // degrees away, s 0.2 gains another 0.4 * 50 / 90 in height, while s 0.5 already shows the full
  // 1.6.
  for (const Scale& c : {Scale{1.2, -90, 1.6, 1.6}, Scale{0.5, -90, 0.51 * 1.6, 0.51 * 1.6},
                         Scale{0.5, -40, 0.51 * 1.6, 1.6}, Scale{0.2, -40, 0.21 * 1.6, (0.2 + 0.4 * 50 / 90 + 0.01) * 1.6}}) {
    EXPECT_NEAR(BlastRules::standinScaleX(c.s), c.x, 1e-12);
    EXPECT_NEAR(BlastRules::standinScaleY(c.s, c.tilt), c.y, 1e-12);
  }
  // Full size at or below the launch line, half size 325 above it.
  for (const auto& [y, g] : {std::pair{700.0, 1.0}, {650.0, 1.0}, {487.5, 0.75}, {325.0, 0.5}, {-400.0, 0.5}}) {
    // Between the two ends the scale is linear: 487.5 lies half way from 650 to 325 and gives
    // 0.75.
    EXPECT_DOUBLE_EQ(BlastRules::shadowScale(y), g) << y;
  }
  EXPECT_DOUBLE_EQ(BlastRules::standinShadowScale(0.5, 0.8), 0.5 * 0.8 / 2 * 1.6);
}

TEST(BlastRules, HitsWinTheTopPrizeTipsOrNothing) {
  struct Case {
    int hits, need;
    BlastResult::Kind kind;
    int cents;
  };
  // Each hit short of the need is worth 25 cents, so 4 of 5 pay 100. Reaching the need switches to
  // the top prize with 0 cents, and hits beyond it change nothing.
  for (const Case& c : {Case{0, 5, BlastResult::Kind::nothing, 0}, Case{1, 5, BlastResult::Kind::tips, 25},
                        Case{4, 5, BlastResult::Kind::tips, 100}, Case{5, 5, BlastResult::Kind::topPrize, 0},
                        Case{7, 5, BlastResult::Kind::topPrize, 0}, Case{9, 10, BlastResult::Kind::tips, 225}}) {
    const BlastResult r = BlastRules::result(c.hits, c.need);
    EXPECT_EQ(r.kind, c.kind) << c.hits << " of " << c.need;
    EXPECT_EQ(r.cents, c.cents) << c.hits << " of " << c.need;
  }
}

TEST(BlastRules, TheIntroRevealsOneHitIconEveryFiveFrames) {
  EXPECT_EQ(BlastRules::iconRevealedAt(29, 5), -1);
  EXPECT_EQ(BlastRules::iconRevealedAt(30, 5), -1);
  for (int k = 0; k < 10; ++k) {
    // Icon k is reported for five frames, 31 + 5k to 35 + 5k, so icon 3 covers frames 46 to 50.
    // Outside the icons' frames the answer is -1.
    EXPECT_EQ(BlastRules::iconRevealedAt(31 + 5 * k, 10), k);
    EXPECT_EQ(BlastRules::iconRevealedAt(35 + 5 * k, 10), k);
  }
  // Frame 56 would be icon 5, one past the last of five; with ten icons the same end comes at
  // frame 81.
  EXPECT_EQ(BlastRules::iconRevealedAt(56, 5), -1);
  EXPECT_EQ(BlastRules::iconRevealedAt(76, 10), 9);
  EXPECT_EQ(BlastRules::iconRevealedAt(81, 10), -1);
}
