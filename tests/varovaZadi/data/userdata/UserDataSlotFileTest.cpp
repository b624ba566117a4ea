/*
 * Checks that slot files load to the same record whichever way their numbers are written. One test
 * plays a scripted day through UserData, compares the resulting file with a stored fixture as
 * parsed values, then loads both in fresh games and compares the records. The other feeds
 * handwritten slot texts with different spellings of one number through loadData. Games work on
 * real files in separate folders under one temporary root, which is removed before and after each
 * test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/FileStoreProvider.h"
#include "runtime/platform/Random.h"
#include "runtime/platform/StoreJson.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"

namespace {

using varovaZadi::CustomerRecord;
using varovaZadi::GameModule;
using varovaZadi::UserData;

namespace fs = std::filesystem;

// The second morning of a slot that has seen a bit of everything.
void playFirstDay(UserData& u) {
  // The fixture holds the outcome of these exact calls, so changing an argument, adding a step or
  // dropping one makes the stored values differ from it. Order counts too: the tips come first to
  // pay for the purchases, and an item must be owned before it can be placed.
  u.createNewSlot(1, "Ann", "loretta");
  u.earnMinigameTips(90000);
  u.purchaseFurniture("poster_bacon");
  u.purchaseFurniture("furni_jukebox");
  u.placeFurniInLobby("poster_bacon", 2, 1);
  // The jukebox is 3 tiles wide, so column 13 is the last one where it fits: it covers 13, 14 and
  // 15.
  u.placeFurniInLobby("furni_jukebox", 13, 2);
  u.purchaseBonus(3);
  u.recordMinigamePlayed(2);
  u.earnMinigameTickets(4);
  u.useTicket(1);
  u.earnBadge(5, "Five", 300, 2);
  for (int customer : {9, 11}) {
    u.addToCustomersToday(customer);
    u.recordCustomerVisit(customer);
  }
  u.earnCustomerStar(9, 2);
  u.earnCustomerSeal(9, 1);
  u.earnCustomerStar(11, 1);
  u.earnBlueRibbon();
  u.addToDailyScore(80, 70, 90, 0, 240, 1250, 2);
  // The test reads the slot file after this call without a saveData of its own.
  u.saveScores();
}

std::string readFile(const fs::path& path) {
  // Binary mode keeps line endings as they are on disk. A file that cannot be opened gives an
  // empty string, which the caller checks for.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Everything a slot keeps, side by side.
void expectSameRecord(const UserData& a, const UserData& b) {
  EXPECT_EQ(a.myName, b.myName);
  EXPECT_EQ(a.whichCharacter, b.whichCharacter);
  EXPECT_EQ(a.wearingHat, b.wearingHat);
  // Collecting the plain numbers in one vector lets a single comparison cover them, and a mismatch
  // prints both sets together.
  const auto numbers = [](const UserData& u) {
    return std::vector<int>{u.myRank,       u.totalScore,         u.lastRankLimit,  u.currentDay,
                            u.lastRibbon,   u.totalTips,          u.totalTickets,   u.totalMoneyEarned,
                            u.totalTicketsEarned, u.lobbyWallpaper, u.lobbyFlooring, u.seenFloatsInParade};
  };
  EXPECT_EQ(numbers(a), numbers(b));
  EXPECT_EQ(a.customers, b.customers);
  EXPECT_EQ(a.toppingsUnlocked, b.toppingsUnlocked);
  EXPECT_EQ(a.toppingsRevealed, b.toppingsRevealed);
  EXPECT_EQ(a.bonusUpgrades, b.bonusUpgrades);
  EXPECT_EQ(a.furniInventory, b.furniInventory);
  EXPECT_EQ(a.lobbyPlacement, b.lobbyPlacement);
  EXPECT_EQ(a.medalsEarned, b.medalsEarned);
  EXPECT_EQ(a.medalProgress, b.medalProgress);
  EXPECT_EQ(a.minigamesPlayed, b.minigamesPlayed);
  EXPECT_EQ(a.minigamePrizes, b.minigamePrizes);
  EXPECT_EQ(a.purchases, b.purchases);
  EXPECT_EQ(a.hasContinuedGame, b.hasContinuedGame);
  EXPECT_EQ(a.hasTrainedCritic, b.hasTrainedCritic);
  EXPECT_EQ(a.hasPlacedFurniture, b.hasPlacedFurniture);
}

class SlotFormatTest : public ::testing::Test {
 protected:
  // Clearing first removes what an interrupted run with the same process id may have left. root is
  // declared further down but is already initialised when this body runs.
  SlotFormatTest() { fs::remove_all(root); }
  ~SlotFormatTest() override { fs::remove_all(root); }

  // A game whose slots are files in the given folder.
  struct Game {
    explicit Game(const fs::path& folder) : stores(folder) { game.createModels(); }
    // Declaration order matters: game is built from stores and random, so it comes after them and
    // is destroyed before them.
    rt::ScriptedRandom random;
    rt::FileStoreProvider stores;
    GameModule game{stores, random};
    UserData& user() { return *game.userData; }
  };
  // A folder of its own whose slot 1 file holds the text.
  fs::path folderWithSlot(const std::string& name, const std::string& text) {
    const fs::path folder = root / name;
    fs::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // game opens the folder.
    std::ofstream(folder / "zirarovezeva_1.json", std::ios::binary) << text;
    return folder;
  }

  // The process id keeps test runs going on at the same time out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("tolvenna-slotformat-" + std::to_string(getpid()));
  const fs::path fixture = fs::path(TOLVENNA_SLOT_FIXTURES) / "slot-day-two.json";
  rt::CapturedDebugOutput log;
};

// The fixture was written by the game when it still kept every number as a
// double; a slot written now holds the same keys and values, and both load
// to the same record.
TEST_F(SlotFormatTest, SlotFromBeforeAndSlotFromNowLoadTheSame) {
  const std::string before = readFile(fixture);
  ASSERT_FALSE(before.empty()) << fixture;
  {
    // The inner block ends this game before its file is read and before a second game opens the
    // same folder.
    Game now(root / "now");
    playFirstDay(now.user());
  }
  const std::string written = readFile(root / "now" / "zirarovezeva_1.json");
  const rt::StoreText oldForm = rt::storeFromText(before);
  const rt::StoreText newForm = rt::storeFromText(written);
  ASSERT_EQ(oldForm.error, "");
  // Parsed values are compared instead of text, since the same number may be spelled 7.0 in one
  // file and 7 in the other.
  EXPECT_EQ(newForm.values, oldForm.values);

  Game fromBefore(folderWithSlot("before", before));
  Game fromNow(root / "now");
  fromBefore.user().loadData(1);
  fromNow.user().loadData(1);
  expectSameRecord(fromBefore.user(), fromNow.user());

  const UserData& u = fromBefore.user();
  // Fixed values back up the comparison above, which two equally empty records would also pass.
  EXPECT_EQ(u.currentDay, 2);
  EXPECT_EQ(u.totalTips, 30550);
  EXPECT_EQ(u.totalTickets, 7);
  // Fields not set here keep their defaults, so the comparison also catches a stray value in the
  // rest of customer 9's record.
  CustomerRecord nine;
  nine.unlocked = true;
  nine.stars = 2;
  nine.seal = 1;
  nine.visits = 1;
  nine.firstDay = 1;
  EXPECT_EQ(u.customers[9], nine);
  EXPECT_EQ(u.getCustomerStars(11), 1);
  EXPECT_EQ(u.lobbyPlacement.size(), 2u);
  EXPECT_TRUE(u.hasRibbon());
}

// Slots hold whole numbers written either way, 7 or 7.0; a fraction where
// the game keeps a whole number reads as its floor.
TEST_F(SlotFormatTest, WholeNumbersReadTheSameWrittenEitherWay) {
  const struct {
    const char* stored;
    int read;
  } cases[] = {{"7", 7}, {"7.0", 7}, {"7.5", 7}, {"7e0", 7}, {"1e2", 100}};
  for (const auto& c : cases) {
    const std::string n = c.stored;
    // The same spelling goes into single keys, flat lists and a nested inventory row, to cover
    // each place a number is read from. The 0 at the head of stars and visits puts the tested
    // number at customer 1.
    const std::string text = "{\"rank\": " + n + ", \"day\": " + n + ", \"tips\": " + n + ", \"floatsparade\": " + n +
                             ", \"stars\": [0, " + n + "], \"visits\": [0, " + n + "], \"minigamesPlayed\": [" + n +
                             "], \"inventory\": [[\"poster_bacon\", " + n + ", 0]]}";
    // The pointer difference is the case's index, 0 to 4, which gives each case a folder of its
    // own.
    Game g(folderWithSlot(std::string("case") + std::to_string(&c - cases), text));
    g.user().loadData(1);
    const UserData& u = g.user();
    EXPECT_EQ(u.myRank, c.read) << n;
    EXPECT_EQ(u.currentDay, c.read) << n;
    EXPECT_EQ(u.totalTips, c.read) << n;
    EXPECT_EQ(u.seenFloatsInParade, c.read) << n;
    EXPECT_EQ(u.getCustomerStars(1), c.read) << n;
    EXPECT_EQ(u.getCustomerTotalOrders(1), c.read) << n;
    EXPECT_EQ(u.minigamesPlayed[0], c.read) << n;
    EXPECT_EQ(u.getFurniAmount("poster_bacon"), c.read) << n;
  }

  // Only a stored 1 unlocks a customer, as the game has always read it.
  Game g(folderWithSlot("unlocked", "{\"rank\": 1, \"unlocked\": [0, 1, 1.0, 1.5, 2]}"));
  g.user().loadData(1);
  const auto& customers = g.user().customers;
  EXPECT_TRUE(customers[1].unlocked && customers[2].unlocked);
  EXPECT_FALSE(customers[3].unlocked || customers[4].unlocked);
}

}  // namespace
