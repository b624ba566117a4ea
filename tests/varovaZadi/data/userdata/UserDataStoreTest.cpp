/*
 * Covers the life of a save slot: listing, creating, loading, saving, closing and erasing it, with
 * sound, short, oversized and damaged contents. The first group sets keys in in-memory stores and
 * calls UserData on them, which also lets flushes be made to fail; the second runs the game on
 * real files in a temporary folder. A slot counts as present only when its rank is a number above
 * zero, and much else follows from that rule. Loading replaces the whole record, repairing what it
 * can, and the next save writes the repaired form.
 */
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
  // Text "3" and true are refused along with 0 and NaN: the rank is not converted from another
  // type. The score of 5000 shows that other keys do not make a slot present.
  for (const StoreValue& rank : {StoreValue(0), StoreValue(std::nan("")), StoreValue(false), StoreValue(""),
                                 StoreValue("abc"), StoreValue("3"), StoreValue(true), StoreValue(StoreValue::List{3})}) {
    slot(1).set("rank", rank);
    slot(1).set("score", 5000);
    EXPECT_FALSE(user().loadLabelsForSlot(1));
    user().loadData(1);  // the load agrees: a new game
    EXPECT_EQ(user().totalScore, 0);
  }
  // A rank alone is enough to list the slot, and the missing name gets its fallback.
  slot(2).set("rank", 3);
  const auto labels = user().loadLabelsForSlot(2);
  ASSERT_TRUE(labels);
  EXPECT_EQ(labels->name, "Anonymous");
  EXPECT_EQ(labels->rank, 3);
  EXPECT_EQ(labels->title, "Tray Cleaner");
  // Slots run from 1 to 3, so both neighbours are refused.
  EXPECT_FALSE(user().loadLabelsForSlot(0));
  EXPECT_FALSE(user().loadLabelsForSlot(4));
}

TEST_F(SaveSlotTest, NewSlotIsStoredWithTheCreatorsKeysOnly) {
  // A blank name falls back to the default of the chosen worker, Henrietta for loretta.
  user().createNewSlot(3, " ", "loretta");
  const auto labels = user().loadLabelsForSlot(3);
  ASSERT_TRUE(labels);
  EXPECT_EQ(labels->name, "Henrietta");
  EXPECT_EQ(labels->score, 0);
  EXPECT_EQ(labels->rank, 1);
  EXPECT_EQ(labels->title, "Newbie");
  EXPECT_EQ(slot(3).flushCount(), 1);
  // These keys are absent from a new slot, so loading has to supply their defaults.
  for (const char* key : {"hat", "version", "visitedfurni", "visitedlobby", "placedfurni", "trainwaffledrag"})
    EXPECT_FALSE(slot(3).has(key)) << key;
  EXPECT_EQ(*slot(3).getText("character"), "loretta");
  EXPECT_EQ(*slot(3).getBool("continuedgame"), false);
  EXPECT_EQ(slot(3).getList("unlocked")->size(), 66u);
  EXPECT_EQ(user().whichSlot, 3);
  EXPECT_EQ(user().currentDay, 1);

  // Changed in memory only. The load finds no keys for them and must reset them instead of leaving
  // the old values.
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
  // Spaces are trimmed, characters such as < and / are dropped while apostrophe and hyphen stay,
  // and 16 characters are kept. The last case shows a trim after the cut: 15 letters, two spaces
  // and an x shorten to 15 letters and one space, and that space goes too.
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
  // An unknown worker is replaced by dwight.
  user().createNewSlot(1, "Ann", "somebody");
  EXPECT_EQ(user().whichCharacter, "dwight");
}

TEST_F(SaveSlotTest, LoadFillsAbsentAndShortValues) {
  user().createNewSlot(1, "Ann");
  rt::MemoryStore& s = slot(1);
  s.set("tips", 2500);
  // A lifetime total of 0 beside 2500 in hand is filled from the amount in hand, and the missing
  // ticket total gets 12 the same way.
  s.set("allmoney", 0);
  s.set("tickets", 12);
  s.remove("alltickets");
  // Seven entries where the format has 19: the stored ones keep their places and the rest read as
  // 0. The customer list of 60 below is extended to 66 likewise.
  s.set("bonuses", StoreValue::List{0, 1, 0, 0, 0, 0, 0});
  StoreValue::List sixty(60, StoreValue(0));
  sixty[20] = 1;
  s.set("unlocked", sixty);
  // Upgrade 18, which brings the crown, lies past the end of the short list and reads as 0, so the
  // load puts the visor back on. With all 19 entries set further down, the crown stays.
  s.set("hat", "crown");  // not owned
  user().loadData(1);
  EXPECT_EQ(user().totalMoneyEarned, 2500);
  EXPECT_EQ(user().totalTicketsEarned, 12);
  ASSERT_EQ(user().bonusUpgrades.size(), 19u);
  EXPECT_EQ(user().bonusUpgrades[1], 1);
  EXPECT_EQ(user().bonusUpgrades[18], 0);
  ASSERT_EQ(user().customers.size(), 66u);
  EXPECT_TRUE(user().customers[20].unlocked);
  EXPECT_FALSE(user().customers[65].unlocked);
  EXPECT_EQ(user().wearingHat, "visor");

  s.set("bonuses", StoreValue::List(19, StoreValue(1)));
  s.set("hat", "crown");
  user().loadData(1);
  EXPECT_EQ(user().wearingHat, "crown");
}

// A slot listed as empty may still hold progress; whatever starts a new game
// there keeps a copy of it first.
TEST_F(SaveSlotTest, NewGameOverAStoreThatStillHoldsKeysKeepsACopy) {
  user().createNewSlot(1, "Ann");
  EXPECT_TRUE(slot(1).copies().empty());  // nothing was there

  // Both ranks make the slot list as empty although it holds a score and a name, the state in
  // which a new game would overwrite progress unseen.
  for (const StoreValue& rank : {StoreValue(0), StoreValue("abc")}) {
    slot(2).clear();
    slot(2).set("rank", rank);
    slot(2).set("score", 5000);
    slot(2).set("playername", "Bo");
    ASSERT_FALSE(user().loadLabelsForSlot(2));
    // The second round starts with the copy from the first, so the count is compared with its
    // value just before the new game.
    const size_t before = slot(2).copies().size();
    user().createNewSlot(2, "Cy");
    ASSERT_EQ(slot(2).copies().size(), before + 1);
    // The copy holds the values from before the new game, while the store itself already has the
    // new name.
    EXPECT_EQ(slot(2).copies().back().at("score"), StoreValue(5000));
    EXPECT_EQ(slot(2).copies().back().at("playername"), StoreValue("Bo"));
    EXPECT_EQ(*slot(2).getText("playername"), "Cy");
  }

  slot(3).set("day", 40);
  user().loadData(3);  // lost its rank between the listing and the press
  ASSERT_EQ(slot(3).copies().size(), 1u);
  EXPECT_EQ(slot(3).copies()[0].at("day"), StoreValue(40));

  // Erasing leaves no keys, so the next new game has nothing to copy. The count stays at the 2
  // made in the loop.
  user().eraseSlot(2);  // the player's own choice: nothing to keep
  user().createNewSlot(2, "Di");
  EXPECT_EQ(slot(2).copies().size(), 2u);
}

TEST_F(SaveSlotTest, ListsAreReadOnlyUpToTheSizesOfTheFormat) {
  user().createNewSlot(1, "Ann");
  rt::MemoryStore& s = slot(1);
  const StoreValue::List many(5000, StoreValue(1));
  for (const char* key : {"unlocked", "stars", "seals", "visits", "first", "bonuses", "toppings", "toppingsrevealed",
                          "medalsEarned", "medalProgress", "minigamesPlayed", "minigamePrizes", "purchases"})
    s.set(key, many);
  StoreValue::List inventory(3000, StoreValue::List{"poster_bacon", 1, 0});
  // The row after 3000 repeats must still be read: repeats are skipped one at a time, and the list
  // is not cut off at a row count.
  inventory.push_back(StoreValue::List{"poster_mayo", 2, 0});
  s.set("inventory", inventory);
  s.set("lobby", StoreValue::List(3000, StoreValue::List{"poster_bacon", 1, 1}));
  log.clear();
  user().loadData(1);

  EXPECT_EQ(user().customers.size(), 66u);
  EXPECT_EQ(user().bonusUpgrades.size(), 19u);
  EXPECT_EQ(user().toppingsUnlocked.size(), 18u);
  EXPECT_EQ(user().toppingsRevealed.size(), 18u);
  EXPECT_EQ(user().medalsEarned.size(), 70u);
  // The stored list held 5000 ones, so a total of 70 shows that the surplus is dropped and not
  // counted.
  EXPECT_EQ(user().getTotalBadgesEarned(), 70);
  EXPECT_EQ(user().minigamesPlayed.size(), 7u);
  EXPECT_EQ(user().purchases.size(), 6u);
  EXPECT_EQ(user().furniInventory, (std::vector<FurniInventoryRow>{{"poster_bacon", 1, 0}, {"poster_mayo", 2, 0}}));
  // The same spot 3000 times: one poster hangs there.
  EXPECT_EQ(user().lobbyPlacement.size(), 1u);
  const auto& lines = log.lines();
  // Skipped rows are gathered into one line per list, here one for the inventory and one for the
  // lobby, so 2999 repeats do not flood the log.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Save slot") == 0; }), 2);
  EXPECT_TRUE(log.contains("Save slot inventory: 2999 rows skipped: poster_bacon again"));
  EXPECT_TRUE(log.contains("Save slot lobby: 2999 rows skipped: poster_bacon over another"));

  // Saving writes from the repaired record, so the oversized lists do not survive in the store.
  user().saveData();
  EXPECT_EQ(s.getList("unlocked")->size(), 66u);
  EXPECT_EQ(s.getList("inventory")->size(), 2u);
  EXPECT_EQ(s.getList("lobby")->size(), 1u);
}

TEST_F(SaveSlotTest, PlacementsThatCannotStandGoBackToTheDrawer) {
  user().createNewSlot(1, "Ann");
  rt::MemoryStore& s = slot(1);
  // Three units of each item are marked as placed. Two bacon rows and two jukebox rows are refused
  // below, so two units of each return to the drawer and one stays placed: 0, 3 becomes 2, 1.
  s.set("inventory", StoreValue::List{StoreValue::List{"poster_bacon", 0, 3}, StoreValue::List{"furni_jukebox", 0, 3},
                                      StoreValue::List{"wall2", 1, 0}});
  const struct {
    const char* tag;
    // Coordinates are doubles so that a row can name a point between tiles.
    double x, y;
  } rows[] = {
      {"poster_bacon", 0, 0},       // 1 by 3 on the wall: stands
      {"poster_bacon", 0, 2},       // over the first
      {"poster_bacon", 15, 5},      // its last row below the wall
      {"furni_jukebox", 13, 2},     // 3 wide at the right end of the front row: stands
      {"furni_jukebox", 14, 0},     // one column past the floor
      {"furni_small_table", 2, 3},  // no fourth row, and never owned
      {"wall2", 1, 1},              // wallpaper is never placed
      {"furni_jukebox", 1.5, 1},    // between two tiles
      {"furni_fence", -1, 1},
  };
  StoreValue::List lobby;
  for (const auto& r : rows) lobby.push_back(StoreValue::List{r.tag, r.x, r.y});
  s.set("lobby", lobby);
  log.clear();
  user().loadData(1);

  EXPECT_EQ(user().lobbyPlacement, (std::vector<LobbyPlacementRow>{{"poster_bacon", 0, 0}, {"furni_jukebox", 13, 2}}));
  EXPECT_EQ(user().furniInventory, (std::vector<FurniInventoryRow>{
                                       {"poster_bacon", 2, 1}, {"furni_jukebox", 2, 1}, {"wall2", 1, 0}}));
  // Nine rows less the two that stand make 7. The line spells out the first five reasons and
  // shortens the other two to dots.
  EXPECT_TRUE(log.contains("Save slot lobby: 7 rows skipped: poster_bacon over another, poster_bacon off the grid, "
                           "furni_jukebox off the grid, furni_small_table off the grid, wall2 is not placed, ..."));
  // The grading counts only what stands: the one jukebox's 6 seconds.
  EXPECT_EQ(user().getBonusWaitOffset(), 6);
}

TEST_F(SaveSlotTest, ContinuedGameMetricFollowsTheStoredFlag) {
  // Creation stores the flag as false, so the first load reports a first continue and sets it in
  // the record. Saving stores it as true, and the second load reports a repeat. Creation itself
  // sends no metric, or the list would be longer.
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
  // whichSlot is still 1 and the money is still in memory, so erasing neither closes the slot nor
  // resets the game in progress.
  EXPECT_EQ(user().totalTips, 777);
  EXPECT_EQ(user().whichSlot, 1);
}

TEST_F(SaveSlotTest, LoadingAnEmptySlotLeavesNothingOfTheSlotBefore) {
  user().createNewSlot(1, "Ann");
  // Fills the record with lists, flags, counters and choices that differ from a new game's values,
  // so that anything the next load fails to reset shows up.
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
  // A new game has a medal list of length zero, unlike the minigame list, which has its 7 zeros
  // from the start.
  EXPECT_TRUE(user().medalsEarned.empty());
  EXPECT_FALSE(user().hasTrainedCritic);
  EXPECT_FALSE(user().didShowParade);
  EXPECT_EQ(user().lobbyWallpaper, 1);
  EXPECT_EQ(user().minigamesPlayed, std::vector<int>(7, 0));
  EXPECT_EQ(user().lastRibbon, 0);
  EXPECT_EQ(user().wearingHat, "visor");
  EXPECT_EQ(user().totalTips, 0);
  EXPECT_FALSE(slot(2).has("rank"));  // only flushed

  // Saving now shows that the inventory and medals of slot 1 do not leak into slot 2.
  user().saveData();
  EXPECT_TRUE(slot(2).getList("inventory")->empty());
  EXPECT_TRUE(slot(2).getList("medalsEarned")->empty());
}

TEST_F(SaveSlotTest, SavingWithNoSlotOpenWritesNothing) {
  user().saveData();
  EXPECT_TRUE(log.contains("Error Saving Data"));
  // With no slot open whichSlot is 0, and nothing may be written under that number. The statistics
  // are not submitted either.
  EXPECT_TRUE(slot(0).values().empty());
  EXPECT_EQ(metrics.statsSubmitted, 0);
  user().createNewSlot(1, "Ann");
  user().closeSaveSlot();
  EXPECT_EQ(user().whichSlot, 0);
  user().saveData();
  // The one flush is from creating the slot; the save after closing adds none.
  EXPECT_EQ(slot(1).flushCount(), 1);
}

TEST_F(SaveSlotTest, FailedFlushIsLoggedWithItsReasonAndTheRecordKept) {
  // Compares whole lines, unlike log.contains, so the reason has to follow the message exactly.
  const auto logged = [this](const std::string& line) {
    const auto& lines = log.lines();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  user().createNewSlot(1, "Ann");
  slot(1).failFlushesWith("disk full");
  user().totalTips = 4242;
  user().saveData();
  EXPECT_TRUE(logged("Error Saving Data. disk full"));
  EXPECT_EQ(user().totalTips, 4242);
  // Statistics go out even though the flush failed. Passing false to saveData leaves them out, so
  // the count stays at 1.
  EXPECT_EQ(metrics.statsSubmitted, 1);
  user().saveData(false);
  EXPECT_EQ(metrics.statsSubmitted, 1);

  // Creating, loading and erasing each report a failed flush in their own words, which tells from
  // the log which operation lost its write.
  slot(2).failFlushesWith("disk full");
  user().createNewSlot(2, "Bo");
  EXPECT_TRUE(logged("Error saving new slot. disk full"));
  slot(3).failFlushesWith("disk full");
  user().loadData(3);
  EXPECT_TRUE(logged("Error Saving Data to Slot. disk full"));
  user().eraseSlot(3);
  EXPECT_TRUE(logged("Error Erasing Slot 3. disk full"));

  // A store that held keys and could not keep them refuses the new game's
  // write, and the reason is logged.
  rt::MemoryStore& held = slot(2);
  held.failFlushesWith("");
  // A key in the store gives the new game something to copy before it writes. The copy then fails,
  // so the old contents must not be replaced.
  held.set("score", 900);
  held.failFlushesWith("no room for a copy");
  user().createNewSlot(2, "Cy");
  EXPECT_TRUE(logged("Error saving new slot. no room for a copy"));
  EXPECT_TRUE(held.copies().empty());
}

TEST_F(SaveSlotTest, BadgeTalliesTravelWithTheSlot) {
  user().createNewSlot(1, "Ann");
  // Creating a slot resets the tallies first, so a new game does not inherit those of the game
  // before.
  EXPECT_EQ(badges.calls.front(), "resetAllTallies");
  badges.tallies = {0, 3, 7};
  user().saveData();
  EXPECT_EQ(*slot(1).getList("medalProgress"), (StoreValue::List{0, 3, 7}));
  // Different tallies in memory prove that the load brings back the stored ones, and clearing the
  // calls makes front() the first call of the load.
  badges.tallies = {9, 9, 9};
  badges.calls.clear();
  user().loadData(1);
  EXPECT_EQ(badges.tallies, (std::vector<double>{0, 3, 7}));
  // The reset has to come before the stored progress is filled in, or it would wipe it.
  EXPECT_EQ(badges.calls.front(), "resetAllTallies");
  EXPECT_TRUE(badges.called("populateMedalProgress"));
  EXPECT_TRUE(badges.called("syncZibboAchievements"));
}

TEST_F(SaveSlotTest, DamagedSlotTakesNewGameValuesAndSkipsUnknownRows) {
  rt::MemoryStore& s = slot(1);
  // The rank is sound, so the slot is present and is loaded as a saved game. Each damaged key is
  // then judged on its own, without giving up the rest of the slot.
  s.set("rank", 4);
  s.set("day", "twelve");
  s.set("score", -50);
  s.set("tips", StoreValue::List{1});
  s.set("tickets", -3);
  s.set("unlocked", "everyone");
  // Bad entries become 0 in their own place. The list does not close up, so the 4 still belongs to
  // customer 3.
  s.set("stars", StoreValue::List{0, "x", -2, 4});
  // The first row keeps its 2 units and its placed count of -1 becomes 0. The unknown tag, the row
  // with a tag alone and the bare string are skipped, and the sound row after them is still read.
  s.set("inventory", StoreValue::List{
                         StoreValue::List{"poster_bacon", 2, -1},
                         StoreValue::List{"no_such_item", 1, 0},
                         StoreValue::List{"poster_bbq"},
                         "poster_mayo",
                         StoreValue::List{"poster_mayo", 1, 0},
                     });
  s.set("lobby", StoreValue::List{StoreValue::List{"poster_bacon", 1, 2},
                                  StoreValue::List{"ghost_chair", 3, 0}});
  // Neither number names an existing choice, so wallpaper and flooring both fall back to 1.
  s.set("wallpaper", 999);
  s.set("flooring", -3);
  s.set("toppings", "all");
  // The negative count becomes 0 and the list is filled up to its 7 entries.
  s.set("minigamesPlayed", StoreValue::List{1, -1});
  s.set("hat", 7);
  s.set("character", "nobody");
  // The null reads as not earned and keeps its position, which gives a total of 2.
  s.set("medalsEarned", StoreValue::List{1, nullptr, 1});

  user().loadData(1);
  EXPECT_EQ(user().myRank, 4);
  // No limit is stored in this slot; 1350 follows from rank 4.
  EXPECT_EQ(user().lastRankLimit, 1350);
  EXPECT_EQ(user().currentDay, 1);
  EXPECT_EQ(user().totalScore, 0);
  EXPECT_EQ(user().totalTips, 0);
  EXPECT_EQ(user().totalTickets, 0);
  EXPECT_TRUE(user().customers[13].unlocked);  // the new-game list
  EXPECT_FALSE(user().customers[14].unlocked);
  ASSERT_EQ(user().customers.size(), 66u);
  EXPECT_EQ(user().customers[1].stars, 0);
  EXPECT_EQ(user().customers[2].stars, 0);
  EXPECT_EQ(user().customers[3].stars, 4);
  EXPECT_EQ(user().furniInventory, (std::vector<FurniInventoryRow>{{"poster_bacon", 2, 0}, {"poster_mayo", 1, 0}}));
  EXPECT_EQ(user().lobbyPlacement, (std::vector<LobbyPlacementRow>{{"poster_bacon", 1, 2}}));
  EXPECT_EQ(user().lobbyWallpaper, 1);
  EXPECT_EQ(user().lobbyFlooring, 1);
  // A text in place of the toppings list gives the new game's toppings, with mustard but without
  // mayo.
  EXPECT_TRUE(user().hasTopping("mustard"));
  EXPECT_FALSE(user().hasTopping("mayo"));
  EXPECT_EQ(user().minigamesPlayed, (std::vector<int>{1, 0, 0, 0, 0, 0, 0}));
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
  // Named after the process id so that simultaneous runs do not share it. The member is
  // initialised before the constructor body removes the folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tolvenna-userdata-" + std::to_string(getpid()));
  rt::CapturedDebugOutput log;
};

TEST_F(SaveSlotFileTest, DamagedSlotFileListsAsEmptyAndStartsANewGame) {
  std::filesystem::create_directories(folder);
  // The text breaks off in the middle of a value. The readable rank of 5 before the break is not
  // used; the slot starts over at rank 1.
  std::ofstream(folder / "zirarovezeva_1.json") << "{\"rank\": 5, \"day\": [tru";
  rt::ScriptedRandom random;
  rt::FileStoreProvider stores(folder);
  GameModule game(stores, random);
  game.createModels();
  EXPECT_FALSE(game.userData->loadLabelsForSlot(1));
  game.userData->loadData(1);
  EXPECT_EQ(game.userData->myRank, 1);
  EXPECT_EQ(game.userData->customers.size(), 66u);
}

TEST_F(SaveSlotFileTest, HostileSlotFilesNeverCrashOrLoseTheSlot) {
  std::filesystem::create_directories(folder);
  // Nesting this deep would exhaust the stack of a parser that calls itself once per bracket.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  std::ofstream(folder / "zirarovezeva_1.json") << "{\"rank\": 5, \"day\": " << deep << "}";
  // The byte 0xff cannot occur in UTF-8. It is replaced by U+FFFD, the three bytes ef bf bd
  // checked below, and the slot stays usable.
  std::ofstream(folder / "zirarovezeva_2.json") << "{\"rank\": 7, \"score\": 1200, \"playername\": \"Bo\xff\"}";
  // Well-formed JSON with a rank that is not a number: it lists as empty, yet its score is worth a
  // copy when a new game is created there.
  std::ofstream(folder / "zirarovezeva_3.json") << "{\"rank\": \"abc\", \"score\": 1200}";
  std::ofstream(folder / "QualitySetting.json") << "{\"quality\": " << deep << "}";
  rt::ScriptedRandom random;
  rt::FileStoreProvider stores(folder);
  GameModule game(stores, random);
  game.createModels();
  UserData& u = *game.userData;
  // The settings file goes through the same provider, and its damaged content gives an empty
  // store.
  EXPECT_FALSE(stores.open("QualitySetting").has("quality"));

  EXPECT_FALSE(u.loadLabelsForSlot(1));  // set aside
  const auto bo = u.loadLabelsForSlot(2);
  ASSERT_TRUE(bo);
  EXPECT_EQ(bo->name, "Bo\xef\xbf\xbd");
  EXPECT_EQ(bo->rank, 7);
  EXPECT_FALSE(u.loadLabelsForSlot(3));
  u.createNewSlot(3, "Cy");

  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // Directory order is unspecified, so the names are sorted before they are indexed. Capital Q
  // sorts ahead of z, and a name sorts ahead of the same name with a suffix.
  std::sort(names.begin(), names.end());
  // Two files set aside as corrupt, slot 2 untouched, slot 3 rewritten and its replaced copy make
  // five. Slot 1 has no new file because nothing was saved to it.
  ASSERT_EQ(names.size(), 5u);
  // rfind with position 0 tests for the prefix; the rest of the name varies.
  EXPECT_EQ(names[0].rfind("QualitySetting.json.corrupt-", 0), 0u);
  EXPECT_EQ(names[1].rfind("zirarovezeva_1.json.corrupt-", 0), 0u);
  EXPECT_EQ(names[2], "zirarovezeva_2.json");
  EXPECT_EQ(names[3], "zirarovezeva_3.json");
  EXPECT_EQ(names[4].rfind("zirarovezeva_3.json.replaced-", 0), 0u);
  // The replaced file opens as an ordinary store with the old rank and score intact.
  rt::FileStore kept(folder / names[4]);
  EXPECT_EQ(kept.getText("rank"), "abc");
  EXPECT_EQ(kept.getNumber("score"), 1200.0);
}

// A slot the game may not read is played, but never written over.
TEST_F(SaveSlotFileTest, UnreadableSlotIsPlayedButNeverWrittenOver) {
  // A directory under the slot's file name cannot be read as a file. Unlike removed permissions,
  // this also holds when the tests run as root.
  std::filesystem::create_directories(folder / "zirarovezeva_1.json");
  rt::ScriptedRandom random;
  rt::FileStoreProvider stores(folder);
  GameModule game(stores, random);
  game.createModels();
  UserData& u = *game.userData;
  EXPECT_FALSE(u.loadLabelsForSlot(1));
  u.createNewSlot(1, "Ann");
  // The refused write does not stop the game: the slot is open and the name is set in memory.
  EXPECT_EQ(u.whichSlot, 1);
  EXPECT_EQ(u.myName, "Ann");
  u.saveData();
  EXPECT_TRUE(log.contains("Error saving new slot. " + (folder / "zirarovezeva_1.json").string() + " cannot be read"));
  EXPECT_TRUE(log.contains("Error Saving Data. "));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "zirarovezeva_1.json"));
  // The directory is still the sole entry, so no copy, set-aside file or leftover from a write was
  // made beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

// A compact slot with a huge list is accepted, and written back at the size
// the format gives the list.
TEST_F(SaveSlotFileTest, HugeListsAreWrittenBackAtTheSizeOfTheFormat) {
  std::filesystem::create_directories(folder);
  {
    // The block closes the stream, so the whole file is on disk before the store opens it.
    std::ofstream out(folder / "zirarovezeva_1.json");
    out << "{\"rank\": 2, \"day\": 5, \"score\": 400, \"tips\": 900, \"visits\": [0";
    for (int i = 0; i < 200000; ++i) out << ",3";
    out << "]}";
  }
  rt::ScriptedRandom random;
  rt::FileStoreProvider stores(folder);
  GameModule game(stores, random);
  game.createModels();
  UserData& u = *game.userData;
  u.loadData(1);
  EXPECT_EQ(u.customers.size(), 66u);
  u.saveData();
  // The input took more than 400,000 bytes for visits alone; cut to 66 entries, the whole slot
  // stays under 20,000.
  EXPECT_LT(std::filesystem::file_size(folder / "zirarovezeva_1.json"), 20000u);
  rt::FileStore again(folder / "zirarovezeva_1.json");
  EXPECT_EQ(again.getList("visits")->size(), 66u);
  EXPECT_EQ(again.getNumber("day"), 5.0);
}

// Every kind of field set, written to a slot file and read back by a game
// started afresh on the same folder.
TEST_F(SaveSlotFileTest, EverySavedFieldComesBack) {
  rt::ScriptedRandom random;
  // The record is returned by value, because the game that owns it and its stores end with the
  // lambda. The second game therefore has just the files to read from.
  UserData saved = [&] {
    rt::FileStoreProvider stores(folder);
    GameModule game(stores, random);
    game.createModels();
    UserData& u = *game.userData;
    u.createNewSlot(2, "Ann O'Day", "loretta");
    u.totalTips = 250000;
    // Upgrade 18 brings the crown worn below. Without it the load would replace the hat with the
    // visor.
    EXPECT_TRUE(u.purchaseBonus(18));
    EXPECT_TRUE(u.purchaseFurniture("poster_bacon"));
    EXPECT_TRUE(u.purchaseFurniture("poster_bacon"));
    EXPECT_TRUE(u.placeFurniInLobby("poster_bacon", 4, 2));
    u.earnMinigameFurniture("wall5", 3);
    u.lobbyWallpaper = 5;
    u.wearingHat = "crown";
    u.myRank = 6;
    // The limit has to match the rank, because a load can derive it from the rank, as the damaged
    // slot shows.
    u.lastRankLimit = UserData::rankThreshold(6);
    u.totalScore = 3200;
    u.currentDay = 17;
    u.lastRibbon = 15;
    u.totalTickets = 8;
    u.totalMoneyEarned = 123456;
    u.totalTicketsEarned = 40;
    // Customers 9 and 30 get different fields, so values written under the wrong customer would
    // show in the comparison.
    u.customers[30].unlocked = true;
    u.customers[9].stars = 3;
    u.customers[9].seal = 2;
    u.customers[9].visits = 14;
    u.customers[30].firstDay = 16;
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
  EXPECT_EQ(u.customers, saved.customers);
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
  // The first game never set this flag; loading the slot turns it on.
  EXPECT_TRUE(u.hasContinuedGame);
  EXPECT_TRUE(u.hasVisitedFurniShop && u.hasPlacedFurniture && u.didShowParade && u.hasTrainedWaffleDrag);
  EXPECT_TRUE(u.hasTrainedCritic && u.hasTrainedMinigame && u.didClickFacebook);
  // These flags were left off before the save, so a flag stored under another one's key would show
  // here.
  EXPECT_FALSE(u.hasVisitedLobbyEditor || u.hasTrainedCups || u.didClickTwitter);
}

}  // namespace
