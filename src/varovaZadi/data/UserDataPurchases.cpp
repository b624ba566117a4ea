// Upgrades and hats, lobby items and their placement, mini-game prizes and
// badges held.

#include <algorithm>

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/ServiceMetrics.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/data/UserDataValues.h"

namespace varovaZadi {

using api::Tracer;
using namespace userdata;

// A refusal returns false and changes nothing: the index is unknown, the upgrade is already owned,
// or the tips fall short. Having exactly the price is enough, so 500 tips buy an upgrade for 500
// and leave 0. The mark, the payment and the badge record all come before saveData(), so one write
// stores them together.
bool UserData::purchaseBonus(int whichIndex) {
  const Upgrade* upgrade = catalogue() ? catalogue()->getUpgradeFromBonusIndex(whichIndex) : nullptr;
  if (!upgrade) {
    Tracer::error("Purchase of unknown upgrade " + std::to_string(whichIndex) + " refused.");
    return false;
  }
  if (hasBonus(whichIndex) || totalTips < upgrade->price) return false;
  // The next line indexes without a check, so the list must already reach whichIndex: index 7
  // needs 8 entries.
  padTo(bonusUpgrades, static_cast<size_t>(whichIndex) + 1);
  bonusUpgrades[static_cast<size_t>(whichIndex)] = 1;
  totalTips -= static_cast<int>(upgrade->price);
  if (badges()) badges()->recordUpgrade(upgrade->tag);
  if (services()) services()->trackCustomMetric("Purchased " + upgrade->title, "Purchases", false);
  saveData();
  return true;
}

// Without a catalogue the index must be -1 and not 0, because the other overload counts index 0 as
// owned and every tag would then pass.
bool UserData::hasBonus(const std::string& tag) const {
  return hasBonus(catalogue() ? catalogue()->getUpgradeIndexFromTag(tag) : -1);
}

// Index 0 counts as owned by everyone and is answered before the list is read. For the rest, only
// the value 1 means bought.
bool UserData::hasBonus(int whichIndex) const {
  return whichIndex == 0 || entry(bonusUpgrades, whichIndex) == 1;
}

// The visor needs neither a purchase nor a catalogue, which is why a new game starts with it and
// readSlot() falls back on it. Any other hat is owned through the upgrade at its shopID, so hats
// have no list of their own.
bool UserData::ownsHat(const std::string& whichHat) const {
  if (whichHat == "visor") return true;
  if (!catalogue()) return false;
  const Hat* hat = catalogue()->getHat(whichHat);
  return hat && hasBonus(hat->shopID);
}

std::vector<int> UserData::getAvailableBonuses() const {
  std::vector<int> available;
  // Starts at 1 because index 0 is never for sale; totalBonuses itself is a valid index, hence the
  // <=.
  for (int i = 1; i <= totalBonuses; ++i)
    if (entry(bonusUpgrades, i) == 0) available.push_back(i);
  return available;
}

// Adds up three sources: the upgrades owned, the items standing in the lobby and the hat being
// worn. Placements are counted row by row, so two copies of an item with an offset of 0.5 add 1.0,
// while copies still in stock add nothing.
double UserData::getBonusWaitOffset() const {
  const GameData* items = catalogue();
  double offset = 0;
  if (items) {
    for (int i = 1; i <= totalBonuses; ++i) {
      if (entry(bonusUpgrades, i) != 1) continue;
      if (const Upgrade* upgrade = items->getUpgradeFromBonusIndex(i)) offset += upgrade->waitingOffset;
    }
    for (const auto& row : lobbyPlacement) {
      const FurniData* item = items->getFurniFromTag(row.tag);
      if (!item) {
        Tracer::error("Lobby holds an unknown item: " + row.tag);
        continue;
      }
      offset += item->waitingOffset;
    }
  }
  // The text takes the sum before the hat is added, so the log shows the two parts separately; the
  // returned value holds both.
  std::string line = "Get Bonus Wait Offset: " + api::StringUtility::numberToText(offset) + ". ";
  if (items) {
    if (const Hat* hat = items->getHat(wearingHat)) {
      offset += hat->waitOffset;
      line += "Add Hat Offset: " + api::StringUtility::numberToText(hat->waitOffset);
    }
  }
  Tracer::log(line);
  return offset;
}

// Looks only at placed items, so a matching one still in stock gives no bonus. The first match
// decides, and further copies make no difference to the answer.
bool UserData::hasBonusFurniture(const std::string& station, const std::string& ingredient) const {
  if (!catalogue()) return false;
  for (const auto& row : lobbyPlacement) {
    const FurniData* item = catalogue()->getFurniFromTag(row.tag);
    if (!item) {
      Tracer::error("Lobby holds an unknown item: " + row.tag);
      continue;
    }
    const bool scores = item->special == FurniData::SPECIAL_SCORE ||
                        item->special == FurniData::SPECIAL_SCOREBUBBLEGUM;
    // Station and topping must match on the same item; two items that each match one of them do
    // not combine.
    if (scores && item->scoreType == station && item->toppingType == ingredient) return true;
  }
  return false;
}

// The pointer leads into furniInventory itself, so it must not be kept across a call that adds
// rows, such as addToInventory(), which may move the whole list.
FurniInventoryRow* UserData::inventoryRow(const std::string& tag) {
  auto it = std::find_if(furniInventory.begin(), furniInventory.end(),
                         [&tag](const FurniInventoryRow& row) { return row.tag == tag; });
  return it == furniInventory.end() ? nullptr : &*it;
}

const FurniInventoryRow* UserData::inventoryRow(const std::string& tag) const {
  // Casting const away is harmless here because the other overload only searches; it spares a
  // second copy of the lookup.
  return const_cast<UserData*>(this)->inventoryRow(tag);
}

// Keeps the rule of one row per tag, on which inventoryRow() depends since it stops at the first
// match. A new row starts with 1 in stock and 0 placed.
void UserData::addToInventory(const std::string& tag) {
  if (FurniInventoryRow* row = inventoryRow(tag))
    row->inStock += 1;
  else
    furniInventory.push_back({tag, 1, 0});
}

// Unlike an upgrade, an item can be bought again: each purchase adds one to the stock of its row.
// The order is otherwise that of purchaseBonus(), with the save last.
bool UserData::purchaseFurniture(const std::string& whichTag) {
  const FurniData* item = catalogue() ? catalogue()->getFurniFromTag(whichTag) : nullptr;
  if (!item) {
    Tracer::error("Purchase of unknown item " + whichTag + " refused.");
    return false;
  }
  if (totalTips < item->price) return false;
  addToInventory(whichTag);
  totalTips -= static_cast<int>(item->price);
  if (badges()) badges()->recordFurniture(whichTag, item->type, false);
  if (services()) services()->trackCustomMetric("Purchased " + item->title, "Furni Purchases", false);
  saveData();
  return true;
}

// Stock and placed copies are counted apart, so a row with 2 in stock and 1 placed gives 3 with
// the lobby included and 2 without it.
int UserData::getFurniAmount(const std::string& tag, bool includeAlreadyInLobby) const {
  const FurniInventoryRow* row = inventoryRow(tag);
  if (!row) return 0;
  return includeAlreadyInLobby ? row->inStock + row->placed : row->inStock;
}

// Lists each tag once, however many copies are in stock; getFurniAmount() tells how many.
std::vector<std::string> UserData::getFurniAvailable() const {
  std::vector<std::string> tags;
  for (const auto& row : furniInventory)
    if (row.inStock > 0) tags.push_back(row.tag);
  return tags;
}

// Placing the last copy leaves the row with 0 in stock, so an item that stands in the lobby still
// counts as owned.
bool UserData::alreadyOwnsFurniture(const std::string& tag) const { return inventoryRow(tag) != nullptr; }

bool UserData::isFurniInLobby(const std::string& tag) const {
  return std::any_of(lobbyPlacement.begin(), lobbyPlacement.end(),
                     [&tag](const LobbyPlacementRow& row) { return row.tag == tag; });
}

// Moves one copy from stock to placed and adds its lobby row, so the total owned stays the same.
// Nothing is saved here; the change reaches the slot with the next saveData().
bool UserData::placeFurniInLobby(const std::string& tag, int x, int y) {
  FurniInventoryRow* row = inventoryRow(tag);
  if (!row || row->inStock < 1) return false;
  row->inStock -= 1;
  row->placed += 1;
  lobbyPlacement.push_back({tag, x, y});
  return true;
}

bool UserData::removeFurniFromLobby(const std::string& tag, int x, int y) {
  // Without its inventory row the item would vanish: leave it standing.
  FurniInventoryRow* row = inventoryRow(tag);
  if (!row) return false;
  // The tile has to match as well as the tag, because several copies of one item may stand in the
  // lobby. Only the first matching row is taken away.
  auto it = std::find_if(lobbyPlacement.begin(), lobbyPlacement.end(), [&](const LobbyPlacementRow& p) {
    return p.tag == tag && p.x == x && p.y == y;
  });
  if (it == lobbyPlacement.end()) return false;
  lobbyPlacement.erase(it);
  // The slot stores the placed count and the lobby rows as separate lists, so the count can be
  // lower than the rows suggest. The floor of 0 keeps it from going negative.
  row->placed = std::max(0, row->placed - 1);
  row->inStock += 1;
  return true;
}

// An index without an entry is ignored altogether, so the badge tally does not move either.
void UserData::recordMinigamePlayed(int whichGameIndex) {
  int* played = entryPtr(minigamesPlayed, whichGameIndex);
  if (!played) return;
  *played += 1;
  if (badges()) badges()->recordPlayingMinigame();
}

// The prize costs nothing and joins the inventory like a bought item. An index without a prize
// counter still grants the item and only skips the count.
void UserData::earnMinigameFurniture(const std::string& whichTag, int whichGameIndex) {
  const FurniData* item = catalogue() ? catalogue()->getFurniFromTag(whichTag) : nullptr;
  if (!item) {
    Tracer::error("Prize of unknown item " + whichTag + " not granted.");
    return;
  }
  addToInventory(whichTag);
  if (int* prizes = entryPtr(minigamePrizes, whichGameIndex)) *prizes += 1;
  if (badges()) badges()->recordEarningPrize();
  if (services()) services()->trackCustomMetric("Earned " + item->title, "Bonus Furni", false);
  saveData();
}

void UserData::earnMinigameTips(int amount) {
  totalTips += amount;
  saveData();
}

void UserData::earnMinigameTickets(int amount) {
  totalTickets += amount;
  saveData();
}

bool UserData::hasBadge(int whichBadge) const { return entry(medalsEarned, whichBadge) == 1; }

// Does not save, so the medal and its rewards reach the slot with the next saveData(). A negative
// index returns before any reward is paid.
void UserData::earnBadge(int whichBadge, const std::string& labelForTracking, int rewardMoney,
                         int rewardTickets) {
  if (whichBadge < 0) return;
  // A new game starts with an empty medal list, which grows only as far as needed: earning badge 4
  // first makes it 5 entries long.
  padTo(medalsEarned, static_cast<size_t>(whichBadge) + 1);
  medalsEarned[static_cast<size_t>(whichBadge)] = 1;
  totalTips += rewardMoney;
  totalTickets += rewardTickets;
  if (services())
    services()->trackCustomMetric("Badge " + std::to_string(whichBadge) + ": " + labelForTracking, "Badges",
                                  false);
}

int UserData::getTotalBadgesEarned() const {
  return static_cast<int>(std::count(medalsEarned.begin(), medalsEarned.end(), 1));
}

namespace {

// Takes a plain function pointer, so the tests passed in must be lambdas that capture nothing.
int countCustomers(const std::vector<CustomerRecord>& customers, bool (*counts)(const CustomerRecord&)) {
  return static_cast<int>(std::count_if(customers.begin(), customers.end(), counts));
}

}  // namespace

int UserData::getStatCustomersUnlocked() const {
  return countCustomers(customers, [](const CustomerRecord& c) { return c.unlocked; });
}

// The seal counts include the higher seals: customers with seals 1, 2, 3 and 3 give 4 for bronze,
// 3 for silver and 2 for gold.
int UserData::getStatCustomersBronze() const {
  return countCustomers(customers, [](const CustomerRecord& c) { return c.seal >= 1; });
}

int UserData::getStatCustomersSilver() const {
  return countCustomers(customers, [](const CustomerRecord& c) { return c.seal >= 2; });
}

int UserData::getStatCustomersGold() const {
  return countCustomers(customers, [](const CustomerRecord& c) { return c.seal == 3; });
}

int UserData::getStatUpgradesUnlocked() const {
  return static_cast<int>(std::count(bonusUpgrades.begin(), bonusUpgrades.end(), 1));
}

}  // namespace varovaZadi
