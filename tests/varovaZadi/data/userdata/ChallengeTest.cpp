/*
 * Checks how a challenge record fills its fields from a map of parameters, and how its tally
 * relates to its target. The kind passed first decides which keys are read: a key of another kind
 * is ignored, and a missing one leaves a default. The tally calls answer whether the target is
 * reached.
 */
#include "varovaZadi/data/Challenge.h"

#include <gtest/gtest.h>

namespace {

using rt::StoreValue;
using varovaZadi::Challenge;

Challenge withTally(double target, double tally) {
  Challenge c(Challenge::PRIZE, {{"targetAmount", target}});
  c.setTally(tally);
  return c;
}

// The ratio is taken first, then multiplied by 100 and cut to a whole number: 29 / 100 * 100 is
// just under 29 in floating point, so the answer is 28. A target of 0 gives 0, and a tally past
// the target stops at 100.
TEST(ChallengeTest, ProgressPercent) {
  const std::tuple<double, double, int> cases[] = {
      {0, 0, 0}, {0, 5, 0}, {3, 1, 33}, {3, 2, 66}, {100, 29, 28}, {30, 35, 100}, {30, 30, 100},
  };
  for (const auto& [target, tally, percent] : cases)
    EXPECT_EQ(withTally(target, tally).getProgressPercent(), percent) << tally << "/" << target;
}

TEST(ChallengeTest, TallyAnswersWhetherTargetIsReached) {
  Challenge reward(Challenge::REWARDFURNI, {{"targetAmount", 5}});
  EXPECT_EQ(reward.targetAmount, 0);  // this kind reads no target
  // With a target of 0 even a tally of 0 has reached it.
  EXPECT_TRUE(reward.setTally(0));
  EXPECT_TRUE(reward.addToTally());

  Challenge c = withTally(30, 29);
  EXPECT_TRUE(c.addToTally(6));
  EXPECT_TRUE(c.addToTally());
  EXPECT_EQ(c.tally, 36);
  // Without true the tally of 36 stays; clearTally(true) is what brings it back to 0.
  c.clearTally();
  EXPECT_EQ(c.tally, 36);
  c.clearTally(true);
  EXPECT_EQ(c.tally, 0);
  EXPECT_FALSE(c.setTally(29));
}

TEST(ChallengeTest, KindReadsItsKeysAndDefaults) {
  Challenge score(Challenge::SCORE, {{"targetAmount", 10}, {"score", 100}, {"scoreType", "Grilling"}});
  EXPECT_EQ(score.customer, "any");
  EXPECT_EQ(score.score, 100);
  EXPECT_EQ(score.scoreType, "Grilling");

  Challenge meter(Challenge::METER, {{"targetAmount", 1}});
  EXPECT_EQ(meter.machine, "any");
  EXPECT_EQ(meter.scoreType, "any");

  Challenge upgrades(Challenge::UPGRADES, {{"targetAmount", 1}});
  EXPECT_EQ(upgrades.upgrades, StoreValue("any"));
  Challenge toppings(Challenge::UNLOCKTOPPING, {});
  EXPECT_EQ(toppings.toppings, StoreValue("all"));
  Challenge furni(Challenge::FURNITURE, {{"upgrades", "poster"}});
  EXPECT_EQ(furni.upgrades, StoreValue("poster"));

  // A key of another kind is not read.
  Challenge seals(Challenge::SEALS, {{"targetAmount", 5}, {"sealType", "gold"}, {"hat", "crown"}});
  EXPECT_EQ(seals.sealType, "gold");
  EXPECT_EQ(seals.hat, "tacohat");
}

// Changing the caller's list, or the one held in params, after construction must not reach the
// customers field.
TEST(ChallengeTest, ListsAreTheRecordsOwn) {
  StoreValue::List names{"Quillo", "Mara"};
  varovaZadi::ChallengeParams params{{"customers", names}};
  Challenge c(Challenge::SERVECUSTOMERS, params);
  params["customers"].asList()->push_back("Tomo");
  c.params["customers"].asList()->clear();
  EXPECT_EQ(c.customers, StoreValue(names));
}

TEST(ChallengeTest, UnknownKindReadsOnlyCommonKeys) {
  Challenge c("nonsense", {{"targetAmount", 4},
                           {"title", "Big Spender"},
                           {"description", "Spend it all."},
                           {"rewardMoney", 500},
                           {"tickets", 2},
                           {"showTally", true},
                           {"zibboID", "x1"},
                           {"zibboPoints", 10}});
  // The 4 was passed but stays unread, since an unknown kind does not look for a target.
  EXPECT_EQ(c.targetAmount, 0);
  EXPECT_EQ(c.title, "Big Spender");
  EXPECT_EQ(c.description, "Spend it all.");
  EXPECT_EQ(c.getRewardAmount(), 500);
  EXPECT_EQ(c.getTicketAmount(), 2);
  EXPECT_TRUE(c.showTally);
  EXPECT_EQ(c.zibboAchievementID, "x1");
  EXPECT_EQ(c.zibboAchievementPoints, 10);
  EXPECT_FALSE(Challenge(Challenge::RIBBON, {}).zibboAchievementID.has_value());
}

}  // namespace
