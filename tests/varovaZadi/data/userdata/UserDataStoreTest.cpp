#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "UserDataFixture.h"
#include "runtime/platform/FileStoreProvider.h"

namespace {

using rt::StoreValue;
using varovaZadi::FurniInventoryRow;
using varovaZadi::GameModule;
using varovaZadi::LobbyPlacementRow;
using varovaZadi::UserData;

using SaveSlotTest = UserDataTest;

TEST_F(SaveSlotTest, PresenceRuleDecidesWhatTheSlotListShows) {
  EXPECT_FALSE(user().loadLabelsForSlot(1));  // nothing stored
  for (const StoreValue& rank : {StoreValue(0), StoreValue(std::nan("")), StoreValue(false), StoreValue("")}) {
    slot(1).set("rank", rank);
    EXPECT_FALSE(user().loadLabelsForSlot(1));
  }
  slot(2).set("rank", 3);
  const auto labels = user().loadLabelsForSlot(2);
  ASSERT_TRUE(labels);
  EXPECT_EQ(labels->name, "Anonymous");
  EXPECT_EQ(labels->rank, 3);
  EXPECT_EQ(labels->title, "Tray Cleaner");
  EXPECT_FALSE(user().loadLabelsForSlot(0));
  EXPECT_FALSE(user().loadLabelsForSlot(4));
}

TEST_F(SaveSlotTest, NewSlotIsStoredWithTheCreatorsKeysOnly) {
  user().createNewSlot(3, " ", "loretta");
  const auto labels = user().loadLabelsForSlot(3);
  ASSERT_TRUE(labels);
  EXPECT_EQ(labels->name, "Henrietta");
  EXPECT_EQ(labels->score, 0);
  EXPECT_EQ(labels->rank, 1);
  EXPECT_EQ(labels->title, "Newbie");
  EXPECT_EQ(slot(3).flushCount(), 1);
  for (const char* key : {"hat", "version", "visitedfurni", "visitedlobby", "placedfurni", "trainwaffledrag"})
    EXPECT_FALSE(slot(3).has(key)) << key;
  EXPECT_EQ(*slot(3).getText("character"), "loretta");
  EXPECT_EQ(*slot(3).getBool("continuedgame"), false);
  EXPECT_EQ(slot(3).getList("unlocked")->size(), 66u);
  EXPECT_EQ(user().whichSlot, 3);
  EXPECT_EQ(user().currentDay, 1);

  user().hasVisitedFurniShop = true;
  user().wearingHat = "crown";
  user().loadData(3);
  EXPECT_EQ(user().wearingHat, "visor");
  EXPECT_FALSE(user().hasVisitedFurniShop);
  EXPECT_FALSE(user().hasTrainedWaffleDrag);
}

TEST_F(SaveSlotTest, NamesAreTrimmedFilteredAndShortened) {
  struct Case {
    const char* typed;
    const char* worker;
    const char* stored;
  };
  const Case cases[] = {
      {"", "dwight", "Lennart"},          {"  ", "dwight", "Lennart"},
      {"     ", "loretta", "Henrietta"},  {"\t\n", "dwight", "Lennart"},
      {"  Bo Kim  ", "dwight", "Bo Kim"}, {"O'Hara-Lee", "loretta", "O'Hara-Lee"},
      {"a<b>/c;", "dwight", "abc"},       {"Abcdefghijklmnopqrst", "dwight", "Abcdefghijklmnop"},
      {"Abcdefghijklmno  x", "dwight", "Abcdefghijklmno"},
  };
  for (const auto& c : cases) {
    user().createNewSlot(1, c.typed, c.worker);
    EXPECT_EQ(user().myName, c.stored) << '"' << c.typed << '"';
    EXPECT_EQ(*slot(1).getText("playername"), c.stored);
  }
  user().createNewSlot(1, "Ann", "somebody");
  EXPECT_EQ(user().whichCharacter, "dwight");
}

TEST_F(SaveSlotTest, LoadFillsAbsentAndShortValues) {
  user().createNewSlot(1, "Ann");
  rt::MemoryStore& s = slot(1);
  s.set("tips", 2500);
  s.set("allmoney", 0);
  s.set("tickets", 12);
  s.remove("alltickets");
  s.set("bonuses", StoreValue::List{0, 1, 0, 0, 0, 0, 0});
  StoreValue::List sixty(60, StoreValue(0));
  sixty[20] = 1;
  s.set("unlocked", sixty);
  s.set("hat", "crown");  // not owned
  user().loadData(1);
  EXPECT_EQ(user().totalMoneyEarned, 2500);
  EXPECT_EQ(user().totalTicketsEarned, 12);
  ASSERT_EQ(user().bonusUpgrades.size(), 19u);
  EXPECT_EQ(user().bonusUpgrades[1], 1);
  EXPECT_EQ(user().bonusUpgrades[18], 0);
  ASSERT_EQ(user().customersUnlocked.size(), 66u);
  EXPECT_EQ(user().customersUnlocked[20], 1);
  EXPECT_EQ(user().customersUnlocked[65], 0);
  EXPECT_EQ(user().wearingHat, "visor");

  s.set("bonuses", StoreValue::List(19, StoreValue(1)));
  s.set("hat", "crown");
  user().loadData(1);
  EXPECT_EQ(user().wearingHat, "crown");
}

TEST_F(SaveSlotTest, ContinuedGameMetricFollowsTheStoredFlag) {
  user().createNewSlot(2, "Ann");
  user().loadData(2);
  EXPECT_TRUE(user().hasContinuedGame);
  user().saveData();
  user().loadData(2);
  EXPECT_EQ(metrics.metrics, (std::vector<std::string>{"Slots/Continued_Game", "Slots/Continued_Game_Again"}));
}

TEST_F(SaveSlotTest, EraseEmptiesTheStoreButNotTheRecord) {
  user().createNewSlot(1, "Ann");
  user().totalTips = 777;
  user().eraseSlot(1);
  EXPECT_FALSE(user().loadLabelsForSlot(1));
  EXPECT_TRUE(slot(1).values().empty());
  EXPECT_EQ(user().totalTips, 777);
  EXPECT_EQ(user().whichSlot, 1);
}

TEST_F(SaveSlotTest, LoadingAnEmptySlotLeavesNothingOfTheSlotBefore) {
  user().createNewSlot(1, "Ann");
  user().totalTips = 90000;
  ASSERT_TRUE(user().purchaseFurniture("poster_bacon"));
  ASSERT_TRUE(user().placeFurniInLobby("poster_bacon", 2, 1));
  user().earnBadge(4, "x");
  user().hasTrainedCritic = true;
  user().didShowParade = true;
  user().lobbyWallpaper = 3;
  user().minigamesPlayed[2] = 5;
  user().lastRibbon = 9;
  user().wearingHat = "crown";
  user().saveData();

  user().loadData(2);  // never created
  EXPECT_EQ(user().whichSlot, 2);
  EXPECT_EQ(user().myName, "Anonymous");
  EXPECT_TRUE(user().furniInventory.empty());
  EXPECT_TRUE(user().lobbyPlacement.empty());
  EXPECT_TRUE(user().medalsEarned.empty());
  EXPECT_FALSE(user().hasTrainedCritic);
  EXPECT_FALSE(user().didShowParade);
  EXPECT_EQ(user().lobbyWallpaper, 1);
  EXPECT_EQ(user().minigamesPlayed, std::vector<double>(7, 0));
  EXPECT_EQ(user().lastRibbon, 0);
  EXPECT_EQ(user().wearingHat, "visor");
  EXPECT_EQ(user().totalTips, 0);
  EXPECT_FALSE(slot(2).has("rank"));  // only flushed

  user().saveData();
  EXPECT_TRUE(slot(2).getList("inventory")->empty());
  EXPECT_TRUE(slot(2).getList("medalsEarned")->empty());
}

TEST_F(SaveSlotTest, SavingWithNoSlotOpenWritesNothing) {
  user().saveData();
  EXPECT_TRUE(log.contains("Error Saving Data"));
  EXPECT_TRUE(slot(0).values().empty());
  EXPECT_EQ(metrics.statsSubmitted, 0);
  user().createNewSlot(1, "Ann");
  user().closeSaveSlot();
  EXPECT_EQ(user().whichSlot, 0);
  user().saveData();
  EXPECT_EQ(slot(1).flushCount(), 1);
}

TEST_F(SaveSlotTest, FailedFlushIsLoggedAndTheRecordKept) {
  user().createNewSlot(1, "Ann");
  slot(1).failFlushesWith("disk full");
  user().totalTips = 4242;
  user().saveData();
  EXPECT_TRUE(log.contains("Error Saving Data."));
  EXPECT_EQ(user().totalTips, 4242);
  EXPECT_EQ(metrics.statsSubmitted, 1);
  user().saveData(false);
  EXPECT_EQ(metrics.statsSubmitted, 1);

  slot(2).failFlushesWith("disk full");
  user().createNewSlot(2, "Bo");
  EXPECT_TRUE(log.contains("Error saving new slot."));
  slot(3).failFlushesWith("disk full");
  user().loadData(3);
  EXPECT_TRUE(log.contains("Error Saving Data to Slot."));
}

TEST_F(SaveSlotTest, BadgeTalliesTravelWithTheSlot) {
  user().createNewSlot(1, "Ann");
  EXPECT_EQ(badges.calls.front(), "resetAllTallies");
  badges.tallies = {0, 3, 7};
  user().saveData();
  EXPECT_EQ(*slot(1).getList("medalProgress"), (StoreValue::List{0, 3, 7}));
  badges.tallies = {9, 9, 9};
  badges.calls.clear();
  user().loadData(1);
  EXPECT_EQ(badges.tallies, (std::vector<double>{0, 3, 7}));
  EXPECT_EQ(badges.calls.front(), "resetAllTallies");
  EXPECT_TRUE(badges.called("populateMedalProgress"));
  EXPECT_TRUE(badges.called("syncZibboAchievements"));
}

TEST_F(SaveSlotTest, DamagedSlotTakesNewGameValuesAndSkipsUnknownRows) {
  rt::MemoryStore& s = slot(1);
  s.set("rank", 4);
  s.set("day", "twelve");
  s.set("score", -50);
  s.set("tips", StoreValue::List{1});
  s.set("tickets", -3);
  s.set("unlocked", "everyone");
  s.set("stars", StoreValue::List{0, "x", -2, 4});
  s.set("inventory", StoreValue::List{
                         StoreValue::List{"poster_bacon", 2, -1},
                         StoreValue::List{"no_such_item", 1, 0},
                         StoreValue::List{"poster_bbq"},
                         "poster_mayo",
                         StoreValue::List{"poster_mayo", 1, 0},
                     });
  s.set("lobby", StoreValue::List{StoreValue::List{"poster_bacon", 1, 2},
                                  StoreValue::List{"ghost_chair", 3, 0}});
  s.set("wallpaper", 999);
  s.set("flooring", -3);
  s.set("toppings", "all");
  s.set("minigamesPlayed", StoreValue::List{1, -1});
  s.set("hat", 7);
  s.set("character", "nobody");
  s.set("medalsEarned", StoreValue::List{1, nullptr, 1});

  user().loadData(1);
  EXPECT_EQ(user().myRank, 4);
  EXPECT_EQ(user().lastRankLimit, 1350);
  EXPECT_EQ(user().currentDay, 1);
  EXPECT_EQ(user().totalScore, 0);
  EXPECT_EQ(user().totalTips, 0);
  EXPECT_EQ(user().totalTickets, 0);
  EXPECT_EQ(user().customersUnlocked[13], 1);  // the new-game list
  EXPECT_EQ(user().customersUnlocked[14], 0);
  ASSERT_EQ(user().customerStars.size(), 66u);
  EXPECT_EQ(user().customerStars[1], 0);
  EXPECT_EQ(user().customerStars[2], 0);
  EXPECT_EQ(user().customerStars[3], 4);
  EXPECT_EQ(user().furniInventory, (std::vector<FurniInventoryRow>{{"poster_bacon", 2, 0}, {"poster_mayo", 1, 0}}));
  EXPECT_EQ(user().lobbyPlacement, (std::vector<LobbyPlacementRow>{{"poster_bacon", 1, 2}}));
  EXPECT_EQ(user().lobbyWallpaper, 1);
  EXPECT_EQ(user().lobbyFlooring, 1);
  EXPECT_TRUE(user().hasTopping("mustard"));
  EXPECT_FALSE(user().hasTopping("mayo"));
  EXPECT_EQ(user().minigamesPlayed, (std::vector<double>{1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(user().wearingHat, "visor");
  EXPECT_EQ(user().whichCharacter, "dwight");
  EXPECT_EQ(user().getTotalBadgesEarned(), 2);
  EXPECT_TRUE(log.contains("no_such_item"));
  EXPECT_TRUE(log.contains("ghost_chair"));
}

TEST_F(SaveSlotTest, WallpaperAndFlooringThatExistAreKept) {
  user().createNewSlot(1, "Ann");
  slot(1).set("wallpaper", 5);
  slot(1).set("flooring", 2);
  user().loadData(1);
  EXPECT_EQ(user().lobbyWallpaper, 5);
  EXPECT_EQ(user().lobbyFlooring, 2);
}

class SaveSlotFileTest : public ::testing::Test {
 protected:
  SaveSlotFileTest() { std::filesystem::remove_all(folder); }
  ~SaveSlotFileTest() override { std::filesystem::remove_all(folder); }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tolvenna-userdata-" + std::to_string(getpid()));
  rt::CapturedDebugOutput log;
};

TEST_F(SaveSlotFileTest, DamagedSlotFileListsAsEmptyAndStartsANewGame) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "zirarovezeva_1.json") << "{\"rank\": 5, \"day\": [tru";
  rt::ScriptedRandom random;
  rt::FileStoreProvider stores(folder);
  GameModule game(stores, random);
  game.createModels();
  EXPECT_FALSE(game.userData->loadLabelsForSlot(1));
  game.userData->loadData(1);
  EXPECT_EQ(game.userData->myRank, 1);
  EXPECT_EQ(game.userData->customersUnlocked.size(), 66u);
}

// Every kind of field set, written to a slot file and read back by a game
// started afresh on the same folder.
TEST_F(SaveSlotFileTest, EverySavedFieldComesBack) {
  rt::ScriptedRandom random;
  UserData saved = [&] {
    rt::FileStoreProvider stores(folder);
    GameModule game(stores, random);
    game.createModels();
    UserData& u = *game.userData;
    u.createNewSlot(2, "Ann O'Day", "loretta");
    u.totalTips = 250000;
    EXPECT_TRUE(u.purchaseBonus(18));
    EXPECT_TRUE(u.purchaseFurniture("poster_bacon"));
    EXPECT_TRUE(u.purchaseFurniture("poster_bacon"));
    EXPECT_TRUE(u.placeFurniInLobby("poster_bacon", 4, 2));
    u.earnMinigameFurniture("wall5", 3);
    u.lobbyWallpaper = 5;
    u.wearingHat = "crown";
    u.myRank = 6;
    u.lastRankLimit = UserData::rankThreshold(6);
    u.totalScore = 3200;
    u.currentDay = 17;
    u.lastRibbon = 15;
    u.totalTickets = 8;
    u.totalMoneyEarned = 123456;
    u.totalTicketsEarned = 40;
    u.customersUnlocked[30] = 1;
    u.customerStars[9] = 3;
    u.customerSeals[9] = 2;
    u.customerVisits[9] = 14;
    u.customerFirstVisit[30] = 16;
    u.toppingsUnlocked[13] = 1;
    u.toppingsRevealed[12] = 1;
    u.earnBadge(12, "Twelve");
    u.minigamesPlayed[6] = 2;
    u.seenFloatsInParade = 11;
    u.hasVisitedFurniShop = u.hasPlacedFurniture = u.didShowParade = u.hasTrainedWaffleDrag = true;
    u.hasTrainedCritic = u.hasTrainedMinigame = u.didClickFacebook = true;
    u.saveData();
    return u;
  }();

  rt::FileStoreProvider stores(folder);
  GameModule game(stores, random);
  game.createModels();
  UserData& u = *game.userData;
  ASSERT_TRUE(u.loadLabelsForSlot(2));
  u.loadData(2);
  EXPECT_EQ(u.myName, "Ann O'Day");
  EXPECT_EQ(u.whichCharacter, "loretta");
  EXPECT_EQ(u.wearingHat, "crown");
  EXPECT_EQ(u.myRank, 6);
  EXPECT_EQ(u.lastRankLimit, saved.lastRankLimit);
  EXPECT_EQ(u.totalScore, 3200);
  EXPECT_EQ(u.currentDay, 17);
  EXPECT_EQ(u.lastRibbon, 15);
  EXPECT_EQ(u.totalTips, saved.totalTips);
  EXPECT_EQ(u.totalTickets, 8);
  EXPECT_EQ(u.totalMoneyEarned, 123456);
  EXPECT_EQ(u.totalTicketsEarned, 40);
  EXPECT_EQ(u.customersUnlocked, saved.customersUnlocked);
  EXPECT_EQ(u.customerStars, saved.customerStars);
  EXPECT_EQ(u.customerSeals, saved.customerSeals);
  EXPECT_EQ(u.customerVisits, saved.customerVisits);
  EXPECT_EQ(u.customerFirstVisit, saved.customerFirstVisit);
  EXPECT_EQ(u.toppingsUnlocked, saved.toppingsUnlocked);
  EXPECT_EQ(u.toppingsRevealed, saved.toppingsRevealed);
  EXPECT_EQ(u.bonusUpgrades, saved.bonusUpgrades);
  EXPECT_EQ(u.furniInventory, saved.furniInventory);
  EXPECT_EQ(u.lobbyPlacement, saved.lobbyPlacement);
  EXPECT_EQ(u.lobbyWallpaper, 5);
  EXPECT_EQ(u.medalsEarned, saved.medalsEarned);
  EXPECT_EQ(u.minigamesPlayed, saved.minigamesPlayed);
  EXPECT_EQ(u.minigamePrizes, saved.minigamePrizes);
  EXPECT_EQ(u.purchases, saved.purchases);
  EXPECT_EQ(u.seenFloatsInParade, 11);
  EXPECT_TRUE(u.hasContinuedGame);
  EXPECT_TRUE(u.hasVisitedFurniShop && u.hasPlacedFurniture && u.didShowParade && u.hasTrainedWaffleDrag);
  EXPECT_TRUE(u.hasTrainedCritic && u.hasTrainedMinigame && u.didClickFacebook);
  EXPECT_FALSE(u.hasVisitedLobbyEditor || u.hasTrainedCups || u.didClickTwitter);
}

}  // namespace
