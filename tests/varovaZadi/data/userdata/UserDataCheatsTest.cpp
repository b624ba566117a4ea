/*
 * Checks the slot names that start a game from a preset instead of from the beginning. One kind
 * carries a rank number and levels the new game up to it; the others are fixed names, each with
 * its own state. The cases reuse slot 1, and createNewSlot must start it afresh so that nothing
 * from the preset before shows through.
 */
#include <chrono>

#include "UserDataFixture.h"

namespace {

using CheatPresetTest = UserDataTest;

// Rank 7 needs 4050 points and the preset leaves one more, 4051. The day is the rank plus 20: 27
// here and 40 for rank 20. Upper and lower case both work for this name.
TEST_F(CheatPresetTest, RankPresetLevelsUpToTheNamedRank) {
  user().createNewSlot(1, "ZOVLUPESK7");
  EXPECT_EQ(user().myRank, 7);
  EXPECT_EQ(user().currentDay, 27);
  EXPECT_EQ(user().totalScore, 4051);
  EXPECT_EQ(user().getTipsTotalText(), "$500.00");
  EXPECT_EQ(user().totalTickets, 50);
  EXPECT_EQ(user().getCustomerSeal(22), 3);
  EXPECT_TRUE(user().customers[22].unlocked);
  for (const char* t : {"bacon", "bbq", "swiss"}) EXPECT_TRUE(user().hasTopping(t)) << t;
  EXPECT_EQ(user().getToppingToReveal(), "none");
  EXPECT_EQ(*slot(1).getNumber("rank"), 7);  // the preset is what is stored

  user().createNewSlot(1, "zovlupesk20");
  EXPECT_EQ(user().myRank, 20);
  EXPECT_EQ(user().currentDay, 40);
  EXPECT_EQ(user().totalScore, 31351);
  for (int n = 1; n <= 32; ++n) EXPECT_EQ(user().getCustomerSeal(n), 3) << n;
  EXPECT_FALSE(user().customers[33].unlocked);
  // The topping of the target rank itself is left to be revealed.
  user().createNewSlot(1, "zovlupesk8");
  EXPECT_EQ(user().getToppingToReveal(), "mushroom");

  // Longer than a name may be, so asked directly.
  user().createNewSlot(1, "Ann");
  // Two numbers are present, and the first one counts.
  user().checkForCheats("zovlupesk3zovlupesk9");
  EXPECT_EQ(user().myRank, 3);
}

// What follows the prefix has to be a usable number as a whole, so "2 5" does not count as 2. The
// tips and tickets are granted all the same, but with no levelling the day stays at 1.
TEST_F(CheatPresetTest, RankPresetWithoutAUsableRankStaysAtRankOne) {
  for (const char* name : {"zovlupesk", "zovlupesk1", "zovlupesk2 5", "zovlupesk1e99999", "zovlupeskx"}) {
    user().createNewSlot(1, name);
    EXPECT_EQ(user().myRank, 1) << name;
    EXPECT_EQ(user().currentDay, 1) << name;
    EXPECT_TRUE(user().hasTopping("mayo"));
    EXPECT_EQ(user().getToppingToReveal(), "none");
    EXPECT_TRUE(user().customers[19].unlocked);
    EXPECT_EQ(user().getCustomerFirstDay(19), 1);
    EXPECT_EQ(user().totalTips, 50000);
    EXPECT_EQ(user().totalTickets, 50);
  }
}

// The time limit catches a levelling loop that counts on towards 9999999 instead of stopping at
// rank 53.
TEST_F(CheatPresetTest, HugeRankFinishesAtOnceAtTheHighestRank) {
  const auto start = std::chrono::steady_clock::now();
  user().createNewSlot(1, "zovlupesk9999999");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(user().myRank, 53);
  EXPECT_TRUE(user().customers[65].unlocked);
}

TEST_F(CheatPresetTest, FixedNames) {
  user().createNewSlot(1, "quindrelvo");
  EXPECT_EQ(user().myRank, 44);
  EXPECT_EQ(user().lastRankLimit, 148350);
  EXPECT_EQ(user().currentDay, 999);
  EXPECT_EQ(user().totalTips, 999999);
  EXPECT_EQ(user().getCustomerSeal(64), 2);
  EXPECT_EQ(user().getCustomerSeal(63), 3);
  EXPECT_FALSE(user().customers[65].unlocked);
  EXPECT_EQ(user().getCustomerFirstDay(10), 11);
  EXPECT_EQ(user().getAvailableBonuses().size(), 18u);

  user().createNewSlot(1, "trimowelka");
  EXPECT_EQ(user().getPointsUntilNextRank(), 58800);
  EXPECT_EQ(user().getCustomerSeal(65), 3);

  user().createNewSlot(1, "sivquemot");
  EXPECT_EQ(user().getCustomerSeal(30), 1);
  EXPECT_EQ(user().getCustomerStars(30), 0);

  user().createNewSlot(1, "mevoskirtan");
  EXPECT_TRUE(user().getAvailableBonuses().empty());
  EXPECT_EQ(user().currentDay, 2);

  user().createNewSlot(1, "venqurbisol");
  EXPECT_EQ(user().getToppingToReveal(), "bacon");

  user().createNewSlot(1, "mandov4");
  EXPECT_TRUE(user().hasTopping("mushroom"));
  EXPECT_FALSE(user().hasTopping("special"));
  EXPECT_EQ(user().currentDay, 8);

  user().createNewSlot(1, "mandov52");
  EXPECT_TRUE(user().hasTopping("onionring"));
  EXPECT_EQ(user().currentDay, 15);

  user().createNewSlot(1, "quelvast");
  EXPECT_EQ(user().totalTips, 50000);
  EXPECT_EQ(user().totalTickets, 50);

  // Unlike the rank preset, a fixed name must match in case: the capital letter makes this an
  // ordinary new game.
  user().createNewSlot(1, "Quindrelvo");
  EXPECT_EQ(user().myRank, 1);
  EXPECT_EQ(user().totalTips, 0);
}

}  // namespace
