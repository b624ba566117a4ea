// Opening, creating, writing, erasing and listing save slots.

#include <cctype>
#include <cmath>
#include <set>

#include "api/utils/ArrayUtility.h"
#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "runtime/platform/LocalStore.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/LobbyGrid.h"
#include "varovaZadi/data/ServiceMetrics.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/data/UserDataValues.h"

namespace varovaZadi {

using api::Tracer;
using rt::LocalStore;
using rt::StoreValue;
using namespace userdata;

namespace {

std::string slotText(int slot) { return std::to_string(slot); }

bool isNameCharacter(char c) {
  // std::isalnum is undefined for negative values, and a char above 127 can be negative, so the
  // byte is made unsigned first.
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || c == ' ' || c == '\'' || c == '-';
}

std::string trimBlanks(const std::string& s) {
  const size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // A non-blank was found above, so the search from the end cannot fail. For "  Al " first is 2
  // and the last is 3, which gives a length of 2.
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The name as the slot keeps it: only the characters the name entry offers,
// at most the entry's length, no blanks around it; the worker's default when
// nothing is left.
std::string cleanPlayerName(const std::string& typed, const std::string& character) {
  std::string kept;
  for (char c : typed)
    if (isNameCharacter(c)) kept += c;
  // Trimming waits until the other characters are dropped, since removing one at an end can expose
  // a blank behind it.
  kept = trimBlanks(kept);
  // The cut may fall just after a blank inside the name, so the shortened text is trimmed once
  // more.
  if (kept.size() > static_cast<size_t>(UserData::maxNameLength))
    kept = trimBlanks(kept.substr(0, UserData::maxNameLength));
  if (kept.empty()) return character == "dwight" ? "Lennart" : "Henrietta";
  return kept;
}

// Anything but "loretta" becomes "dwight", so a damaged slot or an odd argument still yields one
// of the two workers.
std::string knownCharacter(const std::string& character) {
  return character == "loretta" ? "loretta" : "dwight";
}

// The slot keeps each field of the customer records as a list of its own,
// in this order.
struct CustomerList {
  const char* key;
  // get and set are the two directions of one field: get gives the number to store, while set
  // takes the raw stored number and must bring it into the field's range itself.
  int (*get)(const CustomerRecord&);
  void (*set)(CustomerRecord&, double);
};

// Used for customer fields and inventory counts alike, so a negative or huge number in a slot
// cannot reach them unchanged.
int storedWhole(double v) { return wholeWithin(v, 0, kLargestCount); }

// writeCommonKeys() and readCustomers() both walk this table, so a new field needs just one row
// here. Renaming a key makes existing slots count as lacking that list, and the field then starts
// from its new-game value.
const CustomerList kCustomerLists[] = {
    {"unlocked", [](const CustomerRecord& c) { return c.unlocked ? 1 : 0; },
     [](CustomerRecord& c, double v) { c.unlocked = v == 1; }},
    {"stars", [](const CustomerRecord& c) { return c.stars; },
     [](CustomerRecord& c, double v) { c.stars = storedWhole(v); }},
    {"seals", [](const CustomerRecord& c) { return c.seal; },
     [](CustomerRecord& c, double v) { c.seal = storedWhole(v); }},
    {"visits", [](const CustomerRecord& c) { return c.visits; },
     [](CustomerRecord& c, double v) { c.visits = storedWhole(v); }},
    {"first", [](const CustomerRecord& c) { return c.firstDay; },
     [](CustomerRecord& c, double v) { c.firstDay = storedWhole(v); }},
};

// A stored [text, number, number] row; nothing when it has another shape.
struct StoredRow {
  std::string tag;
  // What a and b hold depends on the list being read: stock and placed count for the inventory, x
  // and y for the lobby.
  double a = 0;
  double b = 0;
};

std::optional<StoredRow> readRow(const StoreValue& value) {
  const StoreValue::List* row = value.asList();
  // A row longer than three is accepted and the rest of it ignored.
  if (!row || row->size() < 3) return std::nullopt;
  const auto tag = (*row)[0].asText();
  const auto a = (*row)[1].asNumber();
  const auto b = (*row)[2].asNumber();
  // Infinities and NaN are turned away here, so the range checks and casts further on deal only
  // with finite numbers.
  if (!tag || !a || !b || !std::isfinite(*a) || !std::isfinite(*b)) return std::nullopt;
  return StoredRow{*tag, *a, *b};
}

// The message the game has always logged for a failed write, then the
// system's reason.
void reportFailure(const std::string& message, const rt::FlushResult& result) {
  if (!result.ok) Tracer::error(message + " " + result.message);
}

// A slot that lists as empty may still hold keys: progress under a rank that
// was lost, or is not a number. A new game writes over them, so they are
// kept beside the slot first. When they cannot be, the store refuses the
// writes that follow, and their failure says why.
void keepCopyBeforeNewGame(LocalStore& store) { store.keepCopy(); }

// Rows of a stored list that are not read, told in one line however many:
// a damaged list can hold millions.
class SkippedRows {
 public:
  explicit SkippedRows(std::string list) : list_(std::move(list)) {}

  void add(const std::string& what) {
    // The count goes on for every row while the names stop after five, which bounds the text.
    // Seven skipped rows are reported as 7, with five names and ", ..." behind them.
    if (++count_ > kNamed) return;
    if (!named_.empty()) named_ += ", ";
    // Each name is cut to 40 characters, since the tag comes from the slot and may have any
    // length.
    named_ += what.substr(0, 40);
  }

  void report() const {
    if (count_ == 0) return;
    Tracer::error("Save slot " + list_ + ": " + std::to_string(count_) + " row" + (count_ == 1 ? "" : "s") +
                  " skipped: " + named_ + (count_ > kNamed ? ", ..." : ""));
  }

 private:
  static constexpr size_t kNamed = 5;
  std::string list_;
  std::string named_;
  size_t count_ = 0;
};

// The tiles that the placements read so far cover, wall and floor apart.
class LobbyFootprints {
 public:
  // Whether the item's block from (x, y) lies whole on its grid.
  bool fits(const FurniData& item, double x, double y) const {
    // Must come before the casts below: converting a double too large for int is undefined. It
    // also rejects fractions, so 2.5 is no tile.
    if (x != std::floor(x) || y != std::floor(y) || std::abs(x) > 64 || std::abs(y) > 64) return false;
    const bool wall = item.type == FurniData::TYPE_POSTER;
    return lobbygrid::blockOnGrid(static_cast<int>(x), static_cast<int>(y), item.width, item.depth,
                                  wall ? lobbygrid::WALL_WIDTH : lobbygrid::FLOOR_WIDTH,
                                  wall ? lobbygrid::WALL_HEIGHT : lobbygrid::FLOOR_HEIGHT);
  }
  // Takes the block unless a tile of it is taken already; false then.
  bool take(const FurniData& item, double x, double y) {
    // Posters and furniture have separate grids, so a poster and a chair with the same coordinates
    // do not collide. The casts rely on fits() having accepted the coordinates.
    auto& grid = item.type == FurniData::TYPE_POSTER ? wall_ : floor_;
    const int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    // The whole block is checked before a tile is marked, so a refused item leaves nothing behind.
    // An item 2 wide and 1 deep at (3, 4) needs (3, 4) and (4, 4).
    for (int i = x0; i < x0 + item.width; ++i)
      for (int j = y0; j < y0 + item.depth; ++j)
        if (grid.count({i, j})) return false;
    for (int i = x0; i < x0 + item.width; ++i)
      for (int j = y0; j < y0 + item.depth; ++j) grid.insert({i, j});
    return true;
  }

 private:
  std::set<std::pair<int, int>> wall_, floor_;
};

}  // namespace

// 0 lies outside on purpose of the range: closeSaveSlot() sets it to mean that no slot is open,
// and saveData() then refuses to write.
bool UserData::isSlotNumber(int slot) { return slot >= 1 && slot <= 3; }

// Does not check the number itself; callers test it with isSlotNumber() first, so that no store is
// opened under a stray name.
LocalStore& UserData::storeForSlot(int slot) const {
  return links_.stores.open(saveSlotPrefix + slotText(slot));
}

void UserData::setupDefaultCustomerData() {
  const int total = customerTotal();
  // Index 0 is a placeholder, so customer n sits at index n and the list is one longer than the
  // number of customers.
  customers.assign(1, CustomerRecord{});
  for (int n = 1; n <= total; ++n) {
    // Numbering puts the closers first and the initial customers right after them; both groups are
    // there from the start.
    const bool startsUnlocked = n <= closerCustomers + initialCustomers;
    CustomerRecord customer;
    customer.unlocked = startsUnlocked;
    // Day 1 marks the starting customers as already met. An unlocked customer with day 0 would be
    // picked by getNewestCustomer() as not yet seen.
    customer.firstDay = startsUnlocked ? 1 : 0;
    customers.push_back(customer);
  }
}

void UserData::setupDefaultToppingData() {
  toppingsUnlocked.assign(numberOfToppings, 0);
  for (int i = 0; i < initialToppings; ++i) toppingsUnlocked[static_cast<size_t>(i)] = 1;
  // The starting toppings count as revealed, otherwise getToppingToReveal() would announce each of
  // them.
  toppingsRevealed = toppingsUnlocked;
  if (badges()) badges()->recordUnlockTopping();
}

// Changes only the fields in memory and leaves writing to the caller. One object serves the slots
// in turn, so a field that is saved but not reset here would carry over from the game opened
// before.
void UserData::resetToNewGame(int slot, const std::string& name, const std::string& character) {
  whichSlot = slot;
  myRank = 1;
  totalScore = 0;
  totalTips = 0;
  totalTickets = 0;
  totalMoneyEarned = 0;
  totalTicketsEarned = 0;
  lastRankLimit = 0;
  currentDay = 1;
  myName = name;
  whichCharacter = character;
  wearingHat = "visor";
  hasContinuedGame = false;
  // The flags are reached through member pointers in kFlags, the same table that reading and
  // writing use, so a flag added there is reset as well.
  for (const auto& flag : kFlags) this->*flag.field = false;
  seenFloatsInParade = 0;
  lastRibbon = 0;
  // One more than totalBonuses because index 0 is kept, though it is never sold.
  bonusUpgrades.assign(totalBonuses + 1, 0);
  furniInventory.clear();
  lobbyPlacement.clear();
  lobbyWallpaper = 1;
  lobbyFlooring = 1;
  medalsEarned.clear();
  medalProgress.clear();
  minigamesPlayed.assign(numberOfMinigames, 0);
  minigamePrizes.assign(numberOfMinigames, 0);
  purchases.assign(numberOfPurchases, 0);
  setupDefaultCustomerData();
  setupDefaultToppingData();
}

void UserData::loadData(int slot) {
  if (!isSlotNumber(slot)) {
    Tracer::error("Error Loading Data: there is no slot " + slotText(slot) + ".");
    return;
  }
  whichSlot = slot;
  // The tallies are cleared before the slot is read, because setting up default toppings may
  // already record an unlock that a later reset would lose.
  if (badges()) badges()->resetAllTallies();
  LocalStore& store = storeForSlot(slot);
  if (holdsSlot(store)) {
    Tracer::log("Load from Existing Slot " + slotText(slot));
    readSlot(store);
  } else {
    Tracer::log("No Existing Slot, Create New");
    // Nothing of the slot opened before may leak into this one: its first
    // save would write it here.
    resetToNewGame(slot, "Anonymous", "dwight");
    keepCopyBeforeNewGame(store);
    reportFailure("Error Saving Data to Slot.", store.flush());
  }
  if (badges()) {
    // Needs the medalProgress that readSlot() or the reset has just set, so it cannot move above
    // them; the achievements are synced once the tallies are filled.
    badges()->populateMedalProgress(medalProgress);
    badges()->syncZibboAchievements();
  }
  clearScoresForToday();
}

// The order of reading matters: tips come before the lifetime money that falls back on them,
// tickets likewise before theirs, the rank before its threshold, the upgrades before the hat and
// the unlocked toppings before the revealed ones.
void UserData::readSlot(const LocalStore& store) {
  // Keys a slot always holds take their new-game value when missing or of
  // the wrong type; counts never go below 0.
  myRank = storedOrdinal(store, "rank", kLargestRank);
  totalScore = storedCount(store, "score", 0);
  totalTips = storedCount(store, "tips", 0);
  currentDay = storedOrdinal(store, "day", kLargestDay);
  myName = store.getText("playername").value_or("");

  // A slot without this key takes the current tips as its lifetime total: with 340 tips it starts
  // at 340 and not at 0.
  totalMoneyEarned = storedCount(store, "allmoney", totalTips);
  const auto character = store.getText("character");
  whichCharacter = knownCharacter(character.value_or("dwight"));

  bonusUpgrades = storedWholeNumbers(store, "bonuses", true, totalBonuses + 1).value_or(std::vector<int>{});
  padTo(bonusUpgrades, totalBonuses + 1);

  readLobby(store);

  if (auto toppings = storedWholeNumbers(store, "toppings", true, numberOfToppings)) {
    toppingsUnlocked = std::move(*toppings);
    padTo(toppingsUnlocked, numberOfToppings);
  } else {
    setupDefaultToppingData();
  }
  // Without a revealed list, every topping already unlocked counts as revealed, so an existing
  // game is not shown them all as new.
  toppingsRevealed = storedWholeNumbers(store, "toppingsrevealed", true, numberOfToppings).value_or(toppingsUnlocked);
  padTo(toppingsRevealed, numberOfToppings);

  minigamesPlayed = storedWholeNumbers(store, "minigamesPlayed", true, numberOfMinigames).value_or(std::vector<int>{});
  padTo(minigamesPlayed, numberOfMinigames);
  minigamePrizes = storedWholeNumbers(store, "minigamePrizes", true, numberOfMinigames).value_or(std::vector<int>{});
  padTo(minigamePrizes, numberOfMinigames);

  const auto hat = store.getText("hat");
  // ownsHat() looks into bonusUpgrades, which therefore has to be read by now. A hat that is
  // unknown or not bought is replaced by the visor.
  wearingHat = hat && !hat->empty() && ownsHat(*hat) ? *hat : "visor";

  lastRibbon = storedCount(store, "ribbon", 0);
  totalTickets = storedCount(store, "tickets", 0);
  totalTicketsEarned = storedCount(store, "alltickets", totalTickets);
  // The limit is not kept in the slot; it follows from the rank.
  lastRankLimit = rankThreshold(myRank);

  readCustomers(store);

  medalsEarned = storedWholeNumbers(store, "medalsEarned", true, numberOfBadges).value_or(std::vector<int>{});
  medalProgress = storedNumbers(store, "medalProgress", true, numberOfBadges).value_or(std::vector<double>{});

  for (const auto& flag : kFlags) this->*flag.field = store.isTruthy(flag.key);

  // The stored flag is read before the field is set to true, so the first continuation is told
  // from later ones. The new value is written with the next saveData().
  const bool continuedBefore = store.isTruthy("continuedgame");
  hasContinuedGame = true;
  if (services())
    services()->trackCustomMetric(continuedBefore ? "Continued_Game_Again" : "Continued_Game",
                                  "Slots", false);

  seenFloatsInParade = storedCount(store, "floatsparade", 0);

  purchases = storedWholeNumbers(store, "purchases", false, numberOfPurchases).value_or(std::vector<int>{});
  padTo(purchases, numberOfPurchases);
  if (services()) services()->syncPurchasedInventory();
}

// A list missing from the slot keeps the new-game records' field; a short
// one leaves the field 0 past its end.
void UserData::readCustomers(const LocalStore& store) {
  // The records are built to the current number of customers first, so the stored lists only fill
  // fields and cannot change how many customers there are.
  setupDefaultCustomerData();
  for (const CustomerList& list : kCustomerLists) {
    const auto stored = storedNumbers(store, list.key, true, customers.size());
    if (!stored) {
      Tracer::error(std::string("Save slot has no customer list '") + list.key + "'; starting it anew.");
      continue;
    }
    for (size_t n = 0; n < customers.size(); ++n) list.set(customers[n], n < stored->size() ? (*stored)[n] : 0);
  }
}

int UserData::lobbyTileNumber(const std::string& prefix, std::optional<double> stored) const {
  // The upper limit comes before the cast to int. A missing or unusable number silently gives 1,
  // the tile a new game has.
  if (!stored || !indexOf(*stored) || *stored > 1e6) return 1;
  const int n = static_cast<int>(*stored);
  // The catalogue knows tiles by prefix and number, so a stored 3 for "wall" is looked up as
  // "wall3". Without a catalogue the first tile is used too.
  if (!catalogue() || !catalogue()->getFurniFromTag(prefix + std::to_string(n))) {
    Tracer::error("Save slot names an unknown " + prefix + " " + std::to_string(n) +
                  "; using the first.");
    return 1;
  }
  return n;
}

// The inventory has to be read before the lobby, because a refused placement hands its copy back
// to the inventory row.
void UserData::readLobby(const LocalStore& store) {
  const GameData* items = catalogue();
  const auto known = [items](const std::string& tag) { return items && items->getFurniFromTag(tag) != nullptr; };
  furniInventory.clear();
  if (const StoreValue::List* rows = store.getList("inventory")) {
    SkippedRows skipped("inventory");
    std::set<std::string> owned;
    for (const auto& value : *rows) {
      const auto row = readRow(value);
      if (!row || !known(row->tag)) {
        skipped.add(row ? row->tag : "not an item row");
      } else if (!owned.insert(row->tag).second) {
        skipped.add(row->tag + " again");  // one row per tag: the first counts
      } else {
        furniInventory.push_back({row->tag, storedWhole(row->a), storedWhole(row->b)});
      }
    }
    skipped.report();
  }
  lobbyPlacement.clear();
  if (const StoreValue::List* rows = store.getList("lobby")) {
    SkippedRows skipped("lobby");
    LobbyFootprints taken;
    for (const auto& value : *rows) {
      const auto row = readRow(value);
      const FurniData* item = row && items ? items->getFurniFromTag(row->tag) : nullptr;
      if (!row || !item) {
        skipped.add(row ? row->tag : "not an item row");
        continue;
      }
      // Every reader of a placement trusts it: the lobby builds it on its
      // tile, the customers walk to it, the grading counts it. A row that
      // could not have been placed goes back to the drawer instead.
      const char* fault = nullptr;
      // The order of the tests matters: fits() guards the casts in take(), and take() comes last
      // because it marks tiles. A row refused for another reason thus blocks no place for the rows
      // after it.
      if (lobbyPlacement.size() == static_cast<size_t>(maxLobbyPlacements)) {
        fault = " past a full lobby";
      } else if (item->type != FurniData::TYPE_POSTER && item->type != FurniData::TYPE_FURNI) {
        fault = " is not placed";
      } else if (!taken.fits(*item, row->a, row->b)) {
        fault = " off the grid";
      } else if (!taken.take(*item, row->a, row->b)) {
        fault = " over another";
      }
      if (fault) {
        skipped.add(row->tag + fault);
        // The copy moves from placed to stock and the total stays the same: 0 in stock and 2
        // placed become 1 and 1. With nothing counted as placed there is no copy to return.
        if (FurniInventoryRow* owned = inventoryRow(row->tag); owned && owned->placed > 0) {
          owned->placed -= 1;
          owned->inStock += 1;
        }
        continue;
      }
      // Whole and on the grid: fits() said so.
      lobbyPlacement.push_back({row->tag, static_cast<int>(row->a), static_cast<int>(row->b)});
    }
    skipped.report();
  }
  lobbyWallpaper = lobbyTileNumber("wall", presentNumber(store, "wallpaper"));
  lobbyFlooring = lobbyTileNumber("floor", presentNumber(store, "flooring"));
}

void UserData::createNewSlot(int slot, const std::string& playerName, const std::string& character) {
  if (!isSlotNumber(slot)) {
    Tracer::error("Error saving new slot: there is no slot " + slotText(slot) + ".");
    return;
  }
  if (badges()) badges()->resetAllTallies();
  // The worker is settled first because an empty name is replaced by that worker's default.
  const std::string worker = knownCharacter(character);
  const std::string name = cleanPlayerName(playerName, worker);
  resetToNewGame(slot, name, worker);
  // Runs after the reset, which would overwrite whatever it changes in the fresh game.
  checkForCheats(name);
  purchases.assign(numberOfPurchases, 0);
  if (services()) services()->syncPurchasedInventory();

  LocalStore& store = storeForSlot(slot);
  // A slot is only created where none is listed; keys left from an earlier
  // game there must not come back on the first load.
  keepCopyBeforeNewGame(store);
  // Must follow the copy, which would otherwise find the old keys gone.
  store.clear();
  writeCommonKeys(store);
  // Name and worker are written only at creation; saveData() leaves these two keys alone.
  store.set("playername", myName);
  store.set("character", whichCharacter);
  reportFailure("Error saving new slot.", store.flush());
  clearScoresForToday();
}

// Sets the keys but does not flush, so the caller can add its own keys and write everything at
// once. Keys and list layouts must agree with readSlot().
void UserData::writeCommonKeys(LocalStore& store) const {
  store.set("rank", myRank);
  store.set("day", currentDay);
  store.set("score", totalScore);
  store.set("tips", totalTips);
  store.set("tickets", totalTickets);
  store.set("allmoney", totalMoneyEarned);
  store.set("alltickets", totalTicketsEarned);
  for (const CustomerList& list : kCustomerLists) {
    // Turns the records into one list per field; position n in each list belongs to customer n,
    // placeholder 0 included.
    std::vector<int> field;
    field.reserve(customers.size());
    for (const CustomerRecord& customer : customers) field.push_back(list.get(customer));
    store.set(list.key, toStoreList(field));
  }
  store.set("bonuses", toStoreList(bonusUpgrades));
  store.set("ribbon", lastRibbon);
  StoreValue::List inventory;
  // Tag, stock, placed is the order readLobby() expects; swapping the two numbers would swap their
  // meaning on load.
  for (const auto& row : furniInventory) inventory.push_back(StoreValue::List{row.tag, row.inStock, row.placed});
  store.set("inventory", std::move(inventory));
  StoreValue::List lobby;
  for (const auto& row : lobbyPlacement) lobby.push_back(StoreValue::List{row.tag, row.x, row.y});
  store.set("lobby", std::move(lobby));
  store.set("wallpaper", lobbyWallpaper);
  store.set("flooring", lobbyFlooring);
  store.set("toppings", toStoreList(toppingsUnlocked));
  store.set("toppingsrevealed", toStoreList(toppingsRevealed));
  store.set("medalsEarned", toStoreList(medalsEarned));
  store.set("medalProgress", toStoreList(medalProgress));
  store.set("minigamesPlayed", toStoreList(minigamesPlayed));
  store.set("minigamePrizes", toStoreList(minigamePrizes));
  store.set("purchases", toStoreList(purchases));
  store.set("continuedgame", hasContinuedGame);
  store.set("floatsparade", seenFloatsInParade);
  // kFlags decides which flags are written here, for new slots as well as later saves; saveData()
  // adds the others.
  for (const auto& flag : kFlags)
    if (flag.writtenAtCreation) store.set(flag.key, this->*flag.field);
}

// With no slot open nothing is written and lastSaveFailed is set, but whenSaveFails is not called;
// that callback is for a write that was tried and failed.
void UserData::saveData(bool shouldSubmitStats) {
  if (!isSlotNumber(whichSlot)) {
    Tracer::error("Error Saving Data: no save slot is open.");
    lastSaveFailed = true;
    return;
  }
  LocalStore& store = storeForSlot(whichSlot);
  // The recorder holds the live progress, so it is fetched before the keys are written; otherwise
  // the slot would get the values of the previous save.
  if (badges()) medalProgress = badges()->getMedalProgressArray();
  writeCommonKeys(store);
  store.set("hat", wearingHat);
  store.set("version", saveSlotVersion);
  for (const auto& flag : kFlags)
    if (!flag.writtenAtCreation) store.set(flag.key, this->*flag.field);
  const rt::FlushResult written = store.flush();
  lastSaveFailed = !written.ok;
  reportFailure("Error Saving Data.", written);
  if (lastSaveFailed && whenSaveFails) whenSaveFails();
  if (shouldSubmitStats && services()) services()->submitStats();
}

// Works on the stored slot only: whichSlot and the game in memory stay as they are.
void UserData::eraseSlot(int slot) {
  if (!isSlotNumber(slot)) return;
  LocalStore& store = storeForSlot(slot);
  store.clear();
  reportFailure("Error Erasing Slot " + slotText(slot) + ".", store.flush());
}

// Does not save. Progress must be written before this call, since saveData() refuses once the slot
// is 0.
void UserData::closeSaveSlot() {
  Tracer::info("(Close Save Slot)");
  whichSlot = 0;
}

// Reads the store directly and leaves the open game untouched, so slots can be listed at any time.
// No value means a slot number out of range or a slot that holds no game.
std::optional<SlotLabels> UserData::loadLabelsForSlot(int slot) {
  if (!isSlotNumber(slot)) return std::nullopt;
  const LocalStore& store = storeForSlot(slot);
  if (!holdsSlot(store)) return std::nullopt;
  SlotLabels labels;
  const auto name = store.getText("playername");
  // Rank and day use the same limits as readSlot(), so the labels agree with what loading the slot
  // gives.
  labels.name = name && !name->empty() ? *name : "Anonymous";
  labels.score = storedCount(store, "score", 0);
  labels.tips = storedCount(store, "tips", 0);
  labels.rank = storedOrdinal(store, "rank", kLargestRank);
  labels.day = storedOrdinal(store, "day", kLargestDay);
  labels.title = getRankTitle(labels.rank);
  return labels;
}

}  // namespace varovaZadi
