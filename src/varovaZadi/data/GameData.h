#pragma once

#include <string>
#include <vector>

#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/Upgrade.h"

namespace varovaZadi {

class GameModule;

// The game's read-only catalogue: the upgrade shop, the wearable hats and
// every lobby item. Look-ups answer the row itself (never a copy) or null;
// the save file is outside input, so an unknown tag or index is logged and
// answered with null rather than trusted.
class GameData {
 public:
  explicit GameData(GameModule& gameObj);
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  // The row of bonus index 1..18, or null for any other index (0 included:
  // it stands for the free default hat, which has no row).
  const Upgrade* getUpgradeFromBonusIndex(int whichIndex) const;
  // Bonus index of the first row with this exact tag, or -1. A plain test
  // (the free visor has no row), so a miss is not logged.
  int getUpgradeIndexFromTag(const std::string& whichTag) const;
  // The first row with this tag, its bonus index written into the row.
  const Upgrade* getUpgradeFromTag(const std::string& whichTag);
  // The first lobby item with this exact tag, or null.
  const FurniData* getFurniFromTag(const std::string& tag) const;
  // Tags the furniture shop pages through, in table order: every sold row
  // except the starter wallpaper and flooring.
  std::vector<std::string> getFurniStoreTags() const;

  GameModule& gameObj;

  // Row i - 1 has bonus index i.
  std::vector<Upgrade> shopItems;
  // Parallel lists, one entry per hat in picker order: the hat's tag, the
  // bonus index that owns it (0 for the free default hat), and the seconds
  // of waiting bonus while it is worn.
  std::vector<std::string> hatNames;
  std::vector<int> hatShopIDs;
  std::vector<double> hatWaitOffsets;
  // The furniture shop's order.
  std::vector<FurniData> furniItems;

 private:
  void buildShopItems();
  void buildHats();
  void buildPosters();
  void buildFurniture();
  void buildPrizeFurniture();
  void buildWallpaper();
  void buildFlooring();
};

}  // namespace varovaZadi
