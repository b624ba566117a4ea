/*
 * Checks how a player moves through the game: points and ranks, wages, tips and tickets, seals,
 * and the customers and toppings that unlock. Many tests gather a day's totals and commit them
 * through commitDay, whose saveScores call moves the totals, advances the day, may raise the rank
 * and unlocks what is due. Others set fields such as myRank and currentDay directly, to reach a
 * state without playing up to it.
 */
#include "UserDataFixture.h"

namespace {

using varovaZadi::UserData;

class UserProgressionTest : public UserDataTest {
 protected:
  UserProgressionTest() { user().createNewSlot(1, "Ann"); }
};

// Rank r costs 150 * r points more than the rank before, so rank 4 is 750 + 600 = 1350. Wages are
// in cents and rise by 500 a rank: rank 20 earns 10000 + 19 * 500 = 19500.
TEST_F(UserProgressionTest, RankThresholdsAndWages) {
  const std::tuple<double, double, double> cases[] = {
      {1, 0, 10000},      {2, 300, 10500},     {3, 750, 11000},     {4, 1350, 11500},
      {5, 2100, 12000},   {10, 8100, 14500},   {20, 31350, 19500},  {53, 214500, 36000},
  };
  for (const auto& [rank, points, wage] : cases) {
    EXPECT_EQ(UserData::rankThreshold(rank), points) << rank;
    user().myRank = rank;
    EXPECT_EQ(user().getWeeklyWage(), wage) << rank;
  }
  // Relies on the loop having left myRank at 53.
  EXPECT_EQ(user().getWeeklyWageText(), "$360.00");
}

TEST_F(UserProgressionTest, MoneyText) {
  const std::pair<double, const char*> cases[] = {
      {123456, "$1,234.56"}, {1500, "$15.00"}, {7, "$0.07"}, {0, "$0.00"}, {100000000, "$1,000,000.00"},
  };
  for (const auto& [cents, text] : cases) EXPECT_EQ(UserData::formatMoney(cents), text);
}

// 800 points pass the 750 for rank 3, but one commit moves up one rank at most. The points until
// the next rank are then 750 - 800 = -50, and the next commit, even with no points, takes the
// second step.
TEST_F(UserProgressionTest, CommitGainsAtMostOneRank) {
  EXPECT_EQ(commitDay(299), 1);
  EXPECT_EQ(commitDay(1), 2);
  EXPECT_EQ(user().lastRankLimit, 300);

  user().createNewSlot(1, "Ann");
  EXPECT_EQ(commitDay(800), 2);
  EXPECT_EQ(user().getPointsUntilNextRank(), -50);
  EXPECT_EQ(commitDay(0), 3);
  EXPECT_TRUE(badges.called("recordRank 3"));
  EXPECT_EQ(user().currentDay, 3);
}

TEST_F(UserProgressionTest, CommitMovesTheDaysTotalsAndSaves) {
  user().addToDailyScore(90, 80, 70, 0, 120, 650, 2);
  user().earnExtraDailyTicket();
  EXPECT_EQ(user().getTipsTotal(true), 650);
  EXPECT_EQ(user().getTicketsTotal(true), 3);
  EXPECT_EQ(user().getTotalPoints(true), 120);
  EXPECT_EQ(user().getPointsUntilNextRank(true), 180);
  user().saveScores();
  EXPECT_EQ(user().totalScore, 120);
  EXPECT_EQ(user().totalTips, 650);
  EXPECT_EQ(user().totalMoneyEarned, 650);
  EXPECT_EQ(user().totalTickets, 3);
  EXPECT_EQ(user().totalTicketsEarned, 3);
  EXPECT_EQ(user().todayScore, 0);
  EXPECT_EQ(user().todayTips, 0);
  EXPECT_EQ(user().currentDay, 2);
  EXPECT_EQ(*slot(1).getNumber("day"), 2);
  EXPECT_EQ(*slot(1).getNumber("tips"), 650);
}

// Payday comes every 7 days, so day 8 counts towards 14 and gives 6. endOfDay matters on the
// payday itself, where it puts the wage in the text.
TEST_F(UserProgressionTest, PaydayTexts) {
  const std::tuple<double, bool, const char*> cases[] = {
      {7, false, "Payday Today!"}, {7, true, "Payday! $100.00"}, {6, false, "Payday in 1 Day!"},
      {8, false, "Payday in 6 Days!"}, {1, true, "Payday in 6 Days!"}, {14, true, "Payday! $100.00"},
  };
  for (const auto& [day, endOfDay, text] : cases) {
    user().currentDay = day;
    EXPECT_EQ(user().getPaydayMessage(endOfDay), text) << day;
    EXPECT_EQ(user().isPayday(), day == 7 || day == 14);
  }
}

TEST_F(UserProgressionTest, RibbonHoldsForThreeDaysAfterTheDayItIsWon) {
  user().currentDay = 10;
  EXPECT_FALSE(user().hasRibbon());
  user().earnBlueRibbon();
  EXPECT_TRUE(badges.called("recordRibbon"));
  for (double day : {10, 11, 12, 13}) {
    user().currentDay = day;
    EXPECT_TRUE(user().hasRibbon()) << day;
  }
  user().currentDay = 14;
  EXPECT_FALSE(user().hasRibbon());
}

TEST_F(UserProgressionTest, AveragesAndQuality) {
  EXPECT_EQ(user().getTodayTotalAverage(), 0);
  EXPECT_EQ(user().getCurrentPercentQuality(0), 0);
  // Four arrivals set the divisor for the averages, which are cut, not rounded: 370 / 4 = 92.5
  // gives 92 and 398 / 4 = 99.5 gives 99.
  for (int i = 0; i < 4; ++i) user().addToCustomersToday(8 + i);
  user().addToDailyScore(370, 398, 355, 0, 0, 0);
  EXPECT_EQ(user().getTodayWaitingAverage(), 92);
  EXPECT_EQ(user().getTodayBuildAverage(), 88);
  EXPECT_EQ(user().getTodayGrillAverage(), 99);
  EXPECT_EQ(user().getTodayTotalAverage(), 93);
  // The running meter divides by the planned customers, unrounded:
  // (370 + 355 + 398) / 5 / 3 = 74.87.
  EXPECT_EQ(user().getCurrentPercentQuality(5), 75);
}

TEST_F(UserProgressionTest, TitlesTicketsAndCustomerRecords) {
  EXPECT_EQ(user().getRankTitle(60), "Better Than Vantu!");
  user().myRank = 8;
  EXPECT_EQ(user().getRankTitle(), "Sandwich Artist");
  EXPECT_EQ(user().getRankTitle(0), "!");
  user().totalTickets = 2;
  user().useTicket(3);
  EXPECT_EQ(user().totalTickets, 0);
  // Customer numbers index a list of 66 entries, 0 to 65, so these three lie outside it and must
  // not make it grow.
  for (int n : {200, 66, -1}) {
    EXPECT_EQ(user().getCustomerSeal(n), 0);
    user().earnCustomerSeal(n, 2);  // no entry, nothing changes
    user().recordCustomerVisit(n);
  }
  EXPECT_EQ(user().customers.size(), 66u);
  user().earnCustomerSeal(9, 2);
  EXPECT_TRUE(badges.called("recordCustomerSeal 2"));
  user().earnCustomerStar(9, 3);
  EXPECT_EQ(user().getCustomerStars(9), 3);
  EXPECT_EQ(user().getMeterAwardText("great"), "$0.50");
  EXPECT_EQ(user().getMeterAward("meh"), 0);
}

TEST_F(UserProgressionTest, ArrivalUnlocksAndDatesTheFirstVisit) {
  user().currentDay = 5;
  // An arrival moves the first day as long as no visit is recorded. After recordCustomerVisit the
  // date is fixed, so the arrival on day 6 leaves it at 5.
  user().addToCustomersToday(9);  // started unlocked and "seen" on day 1, never served
  EXPECT_EQ(user().getCustomerFirstDay(9), 5);
  user().recordCustomerVisit(9);
  user().currentDay = 6;
  user().addToCustomersToday(9);
  EXPECT_EQ(user().getCustomerFirstDay(9), 5);
  EXPECT_FALSE(user().alreadyEarnedCustomer(40));
  user().addToCustomersToday(40);
  EXPECT_TRUE(user().alreadyEarnedCustomer(40));
  EXPECT_EQ(user().todayCustomers, 3);
}

// ---- unlocks ----

TEST_F(UserProgressionTest, DayOneUnlocksMayoAndCustomer19) {
  commitDay(0);
  EXPECT_TRUE(user().hasTopping("mayo"));
  EXPECT_TRUE(user().customers[19].unlocked);
  EXPECT_FALSE(user().customers[14].unlocked);
  EXPECT_EQ(user().getNewestCustomer(), 19);
  EXPECT_EQ(user().getToppingToReveal(), "mayo");
  user().rememberRevealedTopping("mayo");
  EXPECT_EQ(user().getToppingToReveal(), "none");

  user().createNewSlot(1, "Ann");
  commitDay(300);
  EXPECT_TRUE(user().hasTopping("bacon"));
  EXPECT_EQ(user().getToppingToReveal(), "mayo");
}

TEST_F(UserProgressionTest, FillersArriveOneADayWithoutARankUp) {
  // At rank 2 with no points a commit of 0 cannot rank up, and day 2 is past the day-one unlocks.
  // That leaves the filler step on its own: 14 to 18, one a commit.
  user().myRank = 2;
  user().lastRankLimit = 300;
  user().currentDay = 2;
  for (int filler = 14; filler <= 18; ++filler) {
    commitDay(0);
    EXPECT_TRUE(user().customers[filler].unlocked) << filler;
    if (filler < 18) {
      EXPECT_FALSE(user().customers[static_cast<size_t>(filler) + 1].unlocked);
    }
  }
  const auto before = user().customers;
  commitDay(0);
  EXPECT_EQ(user().customers, before);
}

TEST_F(UserProgressionTest, RankUpsUnlockByTheSchedule) {
  struct Case {
    double newRank;
    int customer;
    const char* topping;
  };
  // Rank 54 must stay last: the log is cleared in each round, and the message checked after the
  // loop comes from that case. A customer of 0 skips the customer check.
  const Case cases[] = {{8, 23, "mushroom"}, {15, 27, nullptr}, {3, 20, nullptr}, {53, 65, nullptr}, {54, 0, nullptr}};
  for (const auto& c : cases) {
    user().createNewSlot(1, "Ann");
    user().currentDay = 30;
    user().myRank = c.newRank - 1;
    // Puts the score exactly on the old rank's threshold, so the commit lands on the new one: for
    // rank 8, 4050 + 150 * 8 = 5250.
    user().lastRankLimit = UserData::rankThreshold(c.newRank - 1);
    user().totalScore = user().lastRankLimit;
    log.clear();
    commitDay(UserData::rankMultiplier * c.newRank);
    ASSERT_EQ(user().myRank, c.newRank);
    if (c.customer) {
      EXPECT_TRUE(user().customers[static_cast<size_t>(c.customer)].unlocked) << c.newRank;
    }
    if (c.topping) {
      EXPECT_TRUE(user().hasTopping(c.topping));
    }
    EXPECT_EQ(user().getToppingToReveal(), c.topping ? c.topping : "none");
  }
  EXPECT_TRUE(log.contains(">> Ran out of customers, there is no Customer 66 to unlock here."));
  user().createNewSlot(1, "Ann");
  user().currentDay = 3;
  log.clear();
  commitDay(300);
  EXPECT_TRUE(log.contains(">> Rank 2. Unlock Topping 12! Bacon"));
}

TEST_F(UserProgressionTest, CustomerPools) {
  commitDay(0);
  EXPECT_EQ(user().getCustomerPool(3), (std::vector<int>{8, 9, 10, 11, 12, 13, 19}));

  user().recordCustomerVisit(11);
  user().recordCustomerVisit(12);
  // Each draw picks among those still left, at r times their count cut to a whole number: 0.99 * 4
  // = 3.96 is index 3, customer 19. The visited 11 and 12 join without a draw, so three values are
  // enough for a pool of 5.
  random.push(0.0);   // 8 of [8, 9, 10, 13, 19]
  random.push(0.99);  // 19 of [9, 10, 13, 19]
  random.push(0.5);   // 10 of [9, 10, 13]
  EXPECT_EQ(user().getCustomerPool(5, true), (std::vector<int>{8, 10, 11, 12, 19}));
  EXPECT_TRUE(log.contains("Not Enough Non-Gold Customers! Grab from the full pool."));

  // A seal of 3 is gold. The six others are enough when 3 are wanted, so 9 drops out; for 20 they
  // are not, and 9 is back.
  user().customers[9].seal = 3;
  EXPECT_EQ(user().getCustomerPool(3), (std::vector<int>{8, 10, 11, 12, 13, 19}));
  EXPECT_EQ(user().getCustomerPool(20).size(), 7u);  // no more are unlocked
}

TEST_F(UserProgressionTest, NewestAndClosingCustomers) {
  EXPECT_EQ(user().getNewestCustomer(), 8);
  user().customers[30].unlocked = true;
  EXPECT_EQ(user().getNewestCustomer(), 30);
  // Once 30 and 12 share the same first day, the lower number is the answer.
  user().customers[30].firstDay = 4;
  user().customers[12].firstDay = 4;
  EXPECT_EQ(user().getNewestCustomer(), 12);
  // Closers 1 to 7 repeat weekly: day 15 gives (15 - 1) % 7 + 1 = 1.
  const std::pair<double, int> closers[] = {{1, 1}, {7, 7}, {8, 1}, {14, 7}, {15, 1}};
  for (const auto& [day, closer] : closers) {
    user().currentDay = day;
    EXPECT_EQ(user().getCloserCustomer(), closer) << day;
  }
  EXPECT_FALSE(user().isEveryoneGold());
  // Customers 1 to 7 and 65 get no gold here, and the answer is still true.
  for (int n = 8; n <= 64; ++n) user().customers[static_cast<size_t>(n)].seal = 3;
  EXPECT_TRUE(user().isEveryoneGold());
  user().currentDay = 120;
  EXPECT_EQ(user().getDaysUntilVantu(), 0);
}

TEST_F(UserProgressionTest, ToppingsOwned) {
  EXPECT_TRUE(user().hasTopping("small"));
  EXPECT_TRUE(user().hasTopping("large"));
  EXPECT_FALSE(user().hasTopping("crown"));
  EXPECT_TRUE(user().hasTopping("ketchup"));
  EXPECT_FALSE(user().hasTopping(17));
  // 17 is the index of onionring, so the entry shows under both the number and the name. It has
  // not been remembered as revealed, so it is also the one left to reveal.
  user().toppingsUnlocked[17] = 1;
  EXPECT_TRUE(user().hasTopping(17));
  EXPECT_TRUE(user().hasTopping("onionring"));
  EXPECT_FALSE(user().hasTopping(18));
  EXPECT_FALSE(user().hasTopping(-1));
  user().rememberRevealedTopping("crown");  // not a topping: nothing happens
  EXPECT_EQ(user().getToppingToReveal(), "onionring");
}

}  // namespace
