/*
 * Checks the number rules of a ticket round against fixed expected values, so a changed formula
 * shows up as a changed number. The random source carries its state from one draw to the next, so
 * its draws are checked in order from a known seed. The other rules are called with plain
 * arguments and share nothing between tests.
 */
#include "varovaZadi/models/CravingsRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using varovaZadi::CravingsRandom;
using varovaZadi::CravingsRound;
namespace rules = varovaZadi::CravingsRules;

TEST(CravingsRandom, FollowsTheMinimalStandardFromSeedOneAndReturnsTheNudgedShare) {
  CravingsRandom random;
  random.setRandomSeed(1);
  const double first = random.randomize();
  EXPECT_EQ(random.state, 16807.0);
  EXPECT_EQ(first, 16807.0 / 2147483647.0 + 0.000000000233);
  // Each state is the last one times 16807, modulo 2147483647. 16807 squared is 282475249, still
  // below the modulus; the next product is the first to wrap.
  for (const double expected : {282475249.0, 1622650073.0, 984943658.0}) {
    const double drawn = random.randomize();
    EXPECT_EQ(random.state, expected);
    EXPECT_EQ(drawn, expected / 2147483647.0 + 0.000000000233);
  }
  // An empty list takes no draw; a small seed's first draw is tiny.
  random.setRandomSeed(1);
  EXPECT_EQ(random.pick(0), -1);
  EXPECT_EQ(random.state, 1.0);
  // The share drawn is about 0.0000078, and three times that is still below 1, so the index is 0.
  EXPECT_EQ(random.pick(3), 0);
  EXPECT_EQ(random.state, 16807.0);
}

TEST(CravingsRules, TicketsAndOffsetsByLevelAndRound) {
  struct Case {
    int level, round;
    CravingsRound expected;
  };
  for (const Case c : {Case{1, 1, {2, 0}}, Case{1, 2, {2, 0}}, Case{1, 3, {3, 0}}, Case{1, 5, {3, 0}},
                       Case{2, 2, {2, 0}}, Case{2, 4, {3, 1}}, Case{3, 1, {3, 0}}, Case{4, 5, {3, 1}},
                       Case{5, 1, {3, 0}}, Case{8, 2, {3, 1}}, Case{8, 3, {4, 2}}, Case{9, 1, {4, 0}},
                       Case{11, 2, {4, 2}}, Case{11, 5, {5, 3}}, Case{12, 1, {5, 0}}, Case{14, 2, {5, 2}},
                       Case{14, 4, {5, 3}}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " round " << c.round);
    const CravingsRound got = rules::roundFor(c.level, c.round);
    EXPECT_EQ(got.tickets, c.expected.tickets);
    EXPECT_EQ(got.offset, c.expected.offset);
  }
}

TEST(CravingsRules, TicketsStandCentredOnTheStage) {
  struct Case {
    int count;
    std::vector<double> xs;
  };
  for (const Case& c : {Case{2, {265, 375}}, Case{3, {210, 320, 430}}, Case{4, {155, 265, 375, 485}},
                        Case{5, {100, 210, 320, 430, 540}}}) {
    // Neighbours stand 110 apart around x 320: four tickets start at 320 - 1.5 * 110 = 155.
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(rules::ticketX(c.count, i), c.xs[static_cast<size_t>(i)]) << c.count << "/" << i;
  }
}

TEST(CravingsRules, EaseOutStartsFastAndLandsOnTheTarget) {
  EXPECT_EQ(rules::easeOut(0, 905, -640, 30), 905);
  // Halfway through the time, three quarters of the change is done: 0.75 * -640 = -480.
  EXPECT_EQ(rules::easeOut(15, 0, -640, 30), -480);
  EXPECT_EQ(rules::easeOut(30, 905, -640, 30), 265);
  EXPECT_EQ(rules::easeOut(15, 430, -110, 15), 320);
}

TEST(CravingsRules, TipsForFewerThanFiveRightPicks) {
  const int expected[] = {0, 50, 75, 100, 150};
  for (int picks = 0; picks <= 4; ++picks) EXPECT_EQ(rules::tipsFor(picks), expected[picks]) << picks;
}

}  // namespace
