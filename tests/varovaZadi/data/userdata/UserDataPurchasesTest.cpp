/*
 * Drives buying, owning, placing and earning against a freshly created slot 1. Each test sets its
 * starting point by writing record fields directly, calls the purchase or lobby methods, then
 * compares the record with what reached the slot store and the badge, metric and log recorders.
 * Furniture rows run through the tests as tag, units in the drawer, units placed; placing and
 * removing move a unit between the two counts. Flush counts are compared with a baseline, because
 * creating the slot has already flushed once.
 */
#include "UserDataFixture.h"

namespace {

using varovaZadi::FurniData;
using varovaZadi::FurniInventoryRow;
using varovaZadi::LobbyPlacementRow;

class UserPurchasesTest : public UserDataTest {
 protected:
  UserPurchasesTest() { user().createNewSlot(1, "Ann"); }

  // Picks an item by its properties, so a test does not depend on a particular tag. The matcher is
  // a plain function pointer, so the lambdas passed in must capture nothing. The result points
  // into furniItems, and is null when nothing matches, which is why callers assert it first.
  const FurniData* firstItem(bool (*match)(const FurniData&)) {
    for (const auto& item : game.gameData->furniItems)
      if (match(item)) return &item;
    return nullptr;
  }
};

TEST_F(UserPurchasesTest, UpgradeNeedsTheBankedMoneyAndIsBoughtOnce) {
  // One short of the 3000 price; the refusal must leave the money as it was.
  user().totalTips = 2999;
  user().todayTips = 5000;  // today's tips do not count
  EXPECT_FALSE(user().purchaseBonus(1));
  EXPECT_EQ(user().totalTips, 2999);
  user().totalTips = 3000;
  EXPECT_TRUE(user().purchaseBonus(1));
  EXPECT_EQ(user().totalTips, 0);
  EXPECT_TRUE(user().hasBonus("doorbell"));
  EXPECT_TRUE(badges.called("recordUpgrade doorbell"));
  EXPECT_EQ(metrics.metrics.back(), "Purchases/Purchased Doorbell");
  // Buying index 1 sets the second of 19 entries in the stored list. Entry 0 stays 0 even though
  // hasBonus(0) answers true.
  EXPECT_EQ(*slot(1).getList("bonuses"), (rt::StoreValue::List{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

  user().totalTips = 3000;
  const int flushes = slot(1).flushCount();
  // The four refusals differ: 1 is already bought, 0 counts as held from the start, 19 is one past
  // the last entry and -4 lies below the first. The money is enough for a 3000 upgrade, so lack of
  // money does not explain a refusal of 1.
  for (int index : {1, 0, 19, -4}) EXPECT_FALSE(user().purchaseBonus(index)) << index;
  EXPECT_EQ(user().totalTips, 3000);
  EXPECT_EQ(slot(1).flushCount(), flushes);
  EXPECT_EQ(user().getAvailableBonuses().front(), 2);
  // 19 entries less index 0 and the bought index 1 leave 17, starting at 2.
  EXPECT_EQ(user().getAvailableBonuses().size(), 17u);
}

TEST_F(UserPurchasesTest, BonusesAndHats) {
  EXPECT_TRUE(user().hasBonus(0));
  EXPECT_FALSE(user().hasBonus("nothing_like_it"));
  EXPECT_FALSE(user().hasBonus(40));
  EXPECT_TRUE(user().ownsHat("visor"));
  EXPECT_FALSE(user().ownsHat("crown"));
  EXPECT_FALSE(user().ownsHat("doorbell"));
  // The crown comes with upgrade 18, while the visor needs no upgrade.
  user().bonusUpgrades[18] = 1;
  EXPECT_TRUE(user().ownsHat("crown"));
  // Entry 0 is left out of both totals: 19 entries give 18 upgrades, and setting entry 18 makes
  // one unlocked.
  EXPECT_EQ(user().getTotalBonuses(), 18);
  EXPECT_EQ(user().getStatUpgradesUnlocked(), 1);
}

TEST_F(UserPurchasesTest, BuyPlaceAndReturnALobbyItem) {
  user().totalTips = 100000;
  EXPECT_TRUE(user().purchaseFurniture("poster_bacon"));
  EXPECT_TRUE(user().purchaseFurniture("poster_bacon"));
  EXPECT_TRUE(badges.called("recordFurniture poster_bacon poster"));
  // The second purchase raises the count in the existing row and adds no second row.
  EXPECT_EQ(user().furniInventory, (std::vector<FurniInventoryRow>{{"poster_bacon", 2, 0}}));
  EXPECT_TRUE(user().alreadyOwnsFurniture("poster_bacon"));

  EXPECT_TRUE(user().placeFurniInLobby("poster_bacon", 3, 1));
  EXPECT_EQ(user().furniInventory, (std::vector<FurniInventoryRow>{{"poster_bacon", 1, 1}}));
  EXPECT_EQ(user().lobbyPlacement, (std::vector<LobbyPlacementRow>{{"poster_bacon", 3, 1}}));
  EXPECT_TRUE(user().isFurniInLobby("poster_bacon"));
  // Without the flag the amount covers the drawer alone, 1; with it the placed unit is added, 1 +
  // 1 = 2.
  EXPECT_EQ(user().getFurniAmount("poster_bacon"), 1);
  EXPECT_EQ(user().getFurniAmount("poster_bacon", true), 2);

  // Removal needs the exact tile the item was placed on; row 2 instead of 1 finds nothing.
  EXPECT_FALSE(user().removeFurniFromLobby("poster_bacon", 3, 2));
  EXPECT_TRUE(user().removeFurniFromLobby("poster_bacon", 3, 1));
  EXPECT_EQ(user().furniInventory, (std::vector<FurniInventoryRow>{{"poster_bacon", 2, 0}}));
  EXPECT_TRUE(user().lobbyPlacement.empty());
  EXPECT_EQ(user().getFurniAvailable(), (std::vector<std::string>{"poster_bacon"}));

  EXPECT_FALSE(user().placeFurniInLobby("poster_mayo", 0, 0));
  EXPECT_EQ(user().getFurniAmount("poster_mayo", true), 0);
}

TEST_F(UserPurchasesTest, UnknownOrUnaffordableItemChangesNothing) {
  user().totalTips = 100000;
  EXPECT_FALSE(user().purchaseFurniture("no_such_item"));
  EXPECT_TRUE(log.contains("no_such_item"));
  user().totalTips = 1;
  EXPECT_FALSE(user().purchaseFurniture("poster_bacon"));
  EXPECT_TRUE(user().furniInventory.empty());
  EXPECT_EQ(user().totalTips, 1);
  user().earnMinigameFurniture("no_such_prize", 2);
  EXPECT_TRUE(user().furniInventory.empty());
  // The prize counter must not move either when the tag is unknown, so a counted win has an item
  // behind it.
  EXPECT_EQ(user().minigamePrizes[2], 0);
}

TEST_F(UserPurchasesTest, PlacementWithoutItsInventoryRowStaysPut) {
  // Writing the placement directly leaves no inventory row to return the unit to. Removal then
  // refuses and keeps the placement, so the item does not vanish from both lists.
  user().lobbyPlacement.push_back({"poster_bacon", 1, 1});
  EXPECT_FALSE(user().removeFurniFromLobby("poster_bacon", 1, 1));
  EXPECT_EQ(user().lobbyPlacement.size(), 1u);
  EXPECT_TRUE(user().furniInventory.empty());
}

TEST_F(UserPurchasesTest, WaitingBonusOfUpgradesPlacedItemsAndTheHat) {
  const FurniData* two = firstItem([](const FurniData& f) { return f.type == FurniData::TYPE_FURNI && f.waitingOffset == 2; });
  ASSERT_TRUE(two);
  user().furniInventory.push_back({two->tag, 2, 0});
  ASSERT_TRUE(user().placeFurniInLobby(two->tag, 0, 0));
  ASSERT_TRUE(user().placeFurniInLobby(two->tag, 6, 2));
  // An unknown tag in the lobby adds nothing to the offset and is named in the log.
  user().lobbyPlacement.push_back({"ghost_chair", 1, 1});
  user().lobbyWallpaper = 2;  // wallpaper counts nothing
  user().bonusUpgrades[11] = 1;
  user().wearingHat = "sombrero";  // position 5
  log.clear();
  // Two placed items at 2 each give 4, and the hat adds its position, 5, for 9. With the visor on,
  // the 4 from the furniture is left.
  EXPECT_EQ(user().getBonusWaitOffset(), 9);
  EXPECT_TRUE(log.contains("Get Bonus Wait Offset: 4. Add Hat Offset: 5"));
  EXPECT_TRUE(log.contains("ghost_chair"));
  user().wearingHat = "visor";
  EXPECT_EQ(user().getBonusWaitOffset(), 4);
}

TEST_F(UserPurchasesTest, ScoreItemsRaiseTheirGradeWhilePlaced) {
  const FurniData* score = firstItem([](const FurniData& f) { return f.special == FurniData::SPECIAL_SCORE; });
  ASSERT_TRUE(score);
  EXPECT_FALSE(user().hasBonusFurniture(score->scoreType, score->toppingType));
  // The unknown row goes in ahead of the real one, so the lookup has to get past it.
  user().lobbyPlacement.push_back({"ghost_chair", 1, 1});
  user().furniInventory.push_back({score->tag, 1, 0});
  ASSERT_TRUE(user().placeFurniInLobby(score->tag, 0, 0));
  EXPECT_TRUE(user().hasBonusFurniture(score->scoreType, score->toppingType));
  EXPECT_FALSE(user().hasBonusFurniture(score->scoreType, "nothing"));
}

TEST_F(UserPurchasesTest, MinigamePrizesSaveAtOnceAndSkipLifetimeTotals) {
  const FurniData* prize = firstItem([](const FurniData& f) { return !f.inStore && f.type == FurniData::TYPE_FURNI; });
  ASSERT_TRUE(prize);
  int flushes = slot(1).flushCount();
  user().earnMinigameFurniture(prize->tag, 3);
  EXPECT_EQ(user().minigamePrizes[3], 1);
  EXPECT_EQ(user().getFurniAmount(prize->tag), 1);
  // The increment raises the baseline along with the expectation, so the later flushes + 2 counts
  // one flush for the tips and one for the tickets.
  EXPECT_EQ(slot(1).flushCount(), ++flushes);
  EXPECT_TRUE(badges.called("recordEarningPrize"));
  // A prize is reported under its own call and must not be tallied as bought furniture.
  EXPECT_FALSE(badges.called("recordFurniture " + prize->tag + " furni"));
  EXPECT_EQ(metrics.metrics.back(), "Bonus Furni/Earned " + prize->title);

  user().earnMinigameTips(150);
  user().earnMinigameTickets(4);
  EXPECT_EQ(user().totalTips, 150);
  EXPECT_EQ(user().totalTickets, 4);
  EXPECT_EQ(user().totalMoneyEarned, 0);
  EXPECT_EQ(user().totalTicketsEarned, 0);
  EXPECT_EQ(slot(1).flushCount(), flushes + 2);

  user().recordMinigamePlayed(6);
  // Valid minigame indexes run from 0 to 6; -1 and 7 are ignored and do not resize the list.
  user().recordMinigamePlayed(-1);
  user().recordMinigamePlayed(7);
  EXPECT_EQ(user().minigamesPlayed, (std::vector<int>{0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(UserPurchasesTest, BadgesHeld) {
  user().earnBadge(12, "Twelve", 500, 3);
  // The list grows just far enough to hold index 12, with the gap filled as not earned. Index 99
  // lies past its end and reads as not held.
  EXPECT_EQ(user().medalsEarned.size(), 13u);
  EXPECT_TRUE(user().hasBadge(12));
  EXPECT_FALSE(user().hasBadge(11));
  EXPECT_FALSE(user().hasBadge(99));
  EXPECT_EQ(user().getTotalBadgesEarned(), 1);
  EXPECT_EQ(user().totalTips, 500);
  EXPECT_EQ(user().totalTickets, 3);
  EXPECT_EQ(metrics.metrics.back(), "Badges/Badge 12: Twelve");
  const int flushes = slot(1).flushCount();
  user().saveAfterBadge();
  EXPECT_EQ(slot(1).flushCount(), flushes);
}

}  // namespace
