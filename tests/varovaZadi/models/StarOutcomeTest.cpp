/*
 * Checks how applying a customer's earned and lost stars changes the user data, and what it
 * reports. Each test runs on slot 1, seeds stars and seal through holds where it needs them, and
 * compares the returned outcome with the stored state, the badge calls or the metrics.
 */
#include "varovaZadi/models/StarOutcome.h"

#include "varovaZadi/data/userdata/UserDataFixture.h"

namespace {

using varovaZadi::StarOutcome;

class StarOutcomeTest : public UserDataTest {
 protected:
  StarOutcomeTest() { user().createNewSlot(1, "Tess"); }
  void holds(int customer, double stars, double seal) {
    user().earnCustomerStar(customer, stars);
    user().customers[static_cast<size_t>(customer)].seal = seal;
  }
  StarOutcome apply(int customer, int earn, int lose) {
    return StarOutcome::apply(user(), &metrics, customer, earn, lose);
  }
};

TEST_F(StarOutcomeTest, StarsGainedAndLost) {
  holds(20, 2, 0);
  // The earn argument is the star reached, not an amount to add: 2 held and 3 earned gives 3, not
  // 5.
  EXPECT_EQ(apply(20, 3, 0).starWon, 3);
  EXPECT_EQ(user().getCustomerStars(20), 3);
  const StarOutcome lost = apply(20, 0, 3);
  EXPECT_EQ(lost.starsLost, 3);
  EXPECT_EQ(user().getCustomerStars(20), 0);
  EXPECT_TRUE(metrics.metrics.empty());
}

TEST_F(StarOutcomeTest, FifthStarRaisesTheSealUntilGold) {
  // Columns are the seal held, the newSeal reported and whether gold was already reached. At seal
  // 3 the stored seal stays 3 while newSeal is 0.
  const std::tuple<double, int, bool> cases[] = {{0, 1, false}, {2, 3, false}, {3, 0, true}};
  for (const auto& [seal, newSeal, atGold] : cases) {
    holds(20, 4, seal);
    badges.calls.clear();
    const StarOutcome outcome = apply(20, 5, 0);
    EXPECT_EQ(outcome.newSeal, newSeal) << seal;
    EXPECT_EQ(outcome.fifthStarAtGold, atGold) << seal;
    EXPECT_EQ(user().getCustomerStars(20), 0) << "a new row of stars";
    EXPECT_EQ(user().getCustomerSeal(20), atGold ? 3 : newSeal);
    EXPECT_EQ(badges.called("recordCustomerSeal " + std::to_string(newSeal)), !atGold);
  }
}

TEST_F(StarOutcomeTest, TheCriticEarnsOrMissesTheRibbon) {
  EXPECT_FALSE(user().hasRibbon());
  EXPECT_FALSE(apply(StarOutcome::FOOD_CRITIC, 0, 0).ribbonEarned);
  EXPECT_FALSE(user().hasRibbon());
  EXPECT_TRUE(apply(StarOutcome::FOOD_CRITIC, 1, 0).ribbonEarned);
  EXPECT_TRUE(user().hasRibbon());
  EXPECT_TRUE(badges.called("recordRibbon"));
  // Both visits share one list, so the miss must precede the ribbon.
  EXPECT_EQ(metrics.metrics, (std::vector<std::string>{"Events/Missed_Blue_Ribbon", "Events/Earned_Blue_Ribbon"}));
}

}  // namespace
