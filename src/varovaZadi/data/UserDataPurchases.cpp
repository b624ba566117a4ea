// Upgrades and hats, lobby items and their placement, mini-game prizes and
// badges held.

#include <algorithm>

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/ServiceMetrics.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/data/UserDataValues.h"

namespace varovaZadi {

using api::Tracer;
using namespace userdata;

bool UserData::purchaseBonus(int whichIndex) {
  const Upgrade* upgrade = gameObj.gameData ? gameObj.gameData->getUpgradeFromBonusIndex(whichIndex) : nullptr;
  if (!upgrade) {
    Tracer::error("Purchase of unknown upgrade " + std::to_string(whichIndex) + " refused.");
    return false;
  }
  if (hasBonus(whichIndex) || totalTips < upgrade->price) return false;
  padTo(bonusUpgrades, static_cast<size_t>(whichIndex) + 1);
  bonusUpgrades[static_cast<size_t>(whichIndex)] = 1;
  totalTips -= upgrade->price;
  if (badges()) badges()->recordUpgrade(upgrade->tag);
  if (services()) services()->trackCustomMetric("Purchased " + upgrade->title, "Purchases", false);
  saveData();
  return true;
}

bool UserData::hasBonus(const std::string& tag) const {
  return hasBonus(gameObj.gameData ? gameObj.gameData->getUpgradeIndexFromTag(tag) : -1);
}

bool UserData::hasBonus(int whichIndex) const {
  return whichIndex == 0 || entry(bonusUpgrades, whichIndex) == 1;
}

bool UserData::ownsHat(const std::string& whichHat) const {
  if (whichHat == "visor") return true;
  if (!gameObj.gameData) return false;
  const Hat* hat = gameObj.gameData->getHat(whichHat);
  return hat && hasBonus(hat->shopID);
}

std::vector<int> UserData::getAvailableBonuses() const {
  std::vector<int> available;
  for (int i = 1; i <= totalBonuses; ++i)
    if (entry(bonusUpgrades, i) == 0) available.push_back(i);
  return available;
}

double UserData::getBonusWaitOffset() const {
  const GameData* catalogue = gameObj.gameData.get();
  double offset = 0;
  if (catalogue) {
    for (int i = 1; i <= totalBonuses; ++i) {
      if (entry(bonusUpgrades, i) != 1) continue;
      if (const Upgrade* upgrade = catalogue->getUpgradeFromBonusIndex(i)) offset += upgrade->waitingOffset;
    }
    for (const auto& row : lobbyPlacement) {
      const FurniData* item = catalogue->getFurniFromTag(row.tag);
      if (!item) {
        Tracer::error("Lobby holds an unknown item: " + row.tag);
        continue;
      }
      offset += item->waitingOffset;
    }
  }
  std::string line = "Get Bonus Wait Offset: " + api::StringUtility::numberToText(offset) + ". ";
  if (catalogue) {
    if (const Hat* hat = catalogue->getHat(wearingHat)) {
      offset += hat->waitOffset;
      line += "Add Hat Offset: " + api::StringUtility::numberToText(hat->waitOffset);
    }
  }
  Tracer::log(line);
  return offset;
}

bool UserData::hasBonusFurniture(const std::string& station, const std::string& ingredient) const {
  if (!gameObj.gameData) return false;
  for (const auto& row : lobbyPlacement) {
    const FurniData* item = gameObj.gameData->getFurniFromTag(row.tag);
    if (!item) {
      Tracer::error("Lobby holds an unknown item: " + row.tag);
      continue;
    }
    const bool scores = item->special == FurniData::SPECIAL_SCORE ||
                        item->special == FurniData::SPECIAL_SCOREBUBBLEGUM;
    if (scores && item->scoreType == station && item->toppingType == ingredient) return true;
  }
  return false;
}

FurniInventoryRow* UserData::inventoryRow(const std::string& tag) {
  auto it = std::find_if(furniInventory.begin(), furniInventory.end(),
                         [&tag](const FurniInventoryRow& row) { return row.tag == tag; });
  return it == furniInventory.end() ? nullptr : &*it;
}

const FurniInventoryRow* UserData::inventoryRow(const std::string& tag) const {
  return const_cast<UserData*>(this)->inventoryRow(tag);
}

void UserData::addToInventory(const std::string& tag) {
  if (FurniInventoryRow* row = inventoryRow(tag))
    row->inStock += 1;
  else
    furniInventory.push_back({tag, 1, 0});
}

bool UserData::purchaseFurniture(const std::string& whichTag) {
  const FurniData* item = gameObj.gameData ? gameObj.gameData->getFurniFromTag(whichTag) : nullptr;
  if (!item) {
    Tracer::error("Purchase of unknown item " + whichTag + " refused.");
    return false;
  }
  if (totalTips < item->price) return false;
  addToInventory(whichTag);
  totalTips -= item->price;
  if (badges()) badges()->recordFurniture(whichTag, item->type, false);
  if (services()) services()->trackCustomMetric("Purchased " + item->title, "Furni Purchases", false);
  saveData();
  return true;
}

double UserData::getFurniAmount(const std::string& tag, bool includeAlreadyInLobby) const {
  const FurniInventoryRow* row = inventoryRow(tag);
  if (!row) return 0;
  return includeAlreadyInLobby ? row->inStock + row->placed : row->inStock;
}

std::vector<std::string> UserData::getFurniAvailable() const {
  std::vector<std::string> tags;
  for (const auto& row : furniInventory)
    if (row.inStock > 0) tags.push_back(row.tag);
  return tags;
}

bool UserData::alreadyOwnsFurniture(const std::string& tag) const { return inventoryRow(tag) != nullptr; }

bool UserData::isFurniInLobby(const std::string& tag) const {
  return std::any_of(lobbyPlacement.begin(), lobbyPlacement.end(),
                     [&tag](const LobbyPlacementRow& row) { return row.tag == tag; });
}

bool UserData::placeFurniInLobby(const std::string& tag, double x, double y) {
  FurniInventoryRow* row = inventoryRow(tag);
  if (!row || row->inStock < 1) return false;
  row->inStock -= 1;
  row->placed += 1;
  lobbyPlacement.push_back({tag, x, y});
  return true;
}

bool UserData::removeFurniFromLobby(const std::string& tag, double x, double y) {
  // Without its inventory row the item would vanish: leave it standing.
  FurniInventoryRow* row = inventoryRow(tag);
  if (!row) return false;
  auto it = std::find_if(lobbyPlacement.begin(), lobbyPlacement.end(), [&](const LobbyPlacementRow& p) {
    return p.tag == tag && p.x == x && p.y == y;
  });
  if (it == lobbyPlacement.end()) return false;
  lobbyPlacement.erase(it);
  row->placed = std::max(0.0, row->placed - 1);
  row->inStock += 1;
  return true;
}

void UserData::recordMinigamePlayed(int whichGameIndex) {
  double* played = entryPtr(minigamesPlayed, whichGameIndex);
  if (!played) return;
  *played += 1;
  if (badges()) badges()->recordPlayingMinigame();
}

void UserData::earnMinigameFurniture(const std::string& whichTag, int whichGameIndex) {
  const FurniData* item = gameObj.gameData ? gameObj.gameData->getFurniFromTag(whichTag) : nullptr;
  if (!item) {
    Tracer::error("Prize of unknown item " + whichTag + " not granted.");
    return;
  }
  addToInventory(whichTag);
  if (double* prizes = entryPtr(minigamePrizes, whichGameIndex)) *prizes += 1;
  if (badges()) badges()->recordEarningPrize();
  if (services()) services()->trackCustomMetric("Earned " + item->title, "Bonus Furni", false);
  saveData();
}

void UserData::earnMinigameTips(double amount) {
  totalTips += amount;
  saveData();
}

void UserData::earnMinigameTickets(double amount) {
  totalTickets += amount;
  saveData();
}

bool UserData::hasBadge(int whichBadge) const { return entry(medalsEarned, whichBadge) == 1; }

void UserData::earnBadge(int whichBadge, const std::string& labelForTracking, double rewardMoney,
                         double rewardTickets) {
  if (whichBadge < 0) return;
  padTo(medalsEarned, static_cast<size_t>(whichBadge) + 1);
  medalsEarned[static_cast<size_t>(whichBadge)] = 1;
  totalTips += rewardMoney;
  totalTickets += rewardTickets;
  if (services())
    services()->trackCustomMetric("Badge " + std::to_string(whichBadge) + ": " + labelForTracking, "Badges",
                                  false);
}

int UserData::getTotalBadgesEarned() const {
  return static_cast<int>(std::count(medalsEarned.begin(), medalsEarned.end(), 1.0));
}

int UserData::getStatCustomersUnlocked() const {
  return static_cast<int>(std::count(customersUnlocked.begin(), customersUnlocked.end(), 1.0));
}

int UserData::getStatCustomersBronze() const {
  return static_cast<int>(std::count_if(customerSeals.begin(), customerSeals.end(), [](double s) { return s >= 1; }));
}

int UserData::getStatCustomersSilver() const {
  return static_cast<int>(std::count_if(customerSeals.begin(), customerSeals.end(), [](double s) { return s >= 2; }));
}

int UserData::getStatCustomersGold() const {
  return static_cast<int>(std::count(customerSeals.begin(), customerSeals.end(), 3.0));
}

int UserData::getStatUpgradesUnlocked() const {
  return static_cast<int>(std::count(bonusUpgrades.begin(), bonusUpgrades.end(), 1.0));
}

}  // namespace varovaZadi
