/*
 * Copies the static row tables into the catalogue's vectors, corrects poster sizes, and answers
 * look-ups by scanning them in order. Pointers returned point into those vectors, so adding or
 * removing rows after construction can leave them dangling. Upgrades are numbered from 1, so index
 * and position differ by one.
 */
#include "varovaZadi/data/GameData.h"

#include "api/utils/Tracer.h"
#include "clips/furniture/PosterFootprint.h"
#include "runtime/platform/DebugOutput.h"

namespace varovaZadi {

using api::Tracer;

GameData::GameData() {
  const auto upgrades = upgradeRows();
  shopItems.assign(upgrades.begin(), upgrades.end());
  const auto hatTable = hatRows();
  hats.assign(hatTable.begin(), hatTable.end());
  // This order becomes the order of furniItems, and so of the shop's pages.
  for (const auto rows : {posterRows(), furnitureRows(), prizeRows(), wallpaperRows(), flooringRows()})
    furniItems.insert(furniItems.end(), rows.begin(), rows.end());
  // Needs the rows in place, since it edits the copies in furniItems.
  fitPostersToTheirArt();
  loadTextSheets();
}

void GameData::fitPostersToTheirArt() {
  for (FurniData& row : furniItems) {
    if (row.type != FurniData::TYPE_POSTER) continue;
    const furniart::PosterFootprint* footprint = furniart::posterFootprint(row.tag);
    // Without art the row keeps the size from its table.
    if (!footprint) {
      Tracer::error("Poster without art: " + row.tag);
      continue;
    }
    row.width = footprint->width;
    row.depth = footprint->depth;
  }
}

const Upgrade* GameData::getUpgradeFromBonusIndex(int whichIndex) const {
  if (whichIndex < 1 || whichIndex > static_cast<int>(shopItems.size())) {
    // 0 is the free default hat, which has no row; anything else is a bad
    // index, most likely from a damaged save file.
    if (whichIndex != 0)
      Tracer::error("Unknown upgrade index: " + api::StringUtility::numberToText(whichIndex));
    return nullptr;
  }
  return &shopItems[static_cast<size_t>(whichIndex - 1)];
}

int GameData::getUpgradeIndexFromTag(const std::string& whichTag) const {
  for (size_t i = 0; i < shopItems.size(); ++i)
    if (shopItems[i].tag == whichTag) return static_cast<int>(i) + 1;
  // Not 0, which stands for the default hat.
  return -1;
}

const Upgrade* GameData::getUpgradeFromTag(const std::string& whichTag) {
  const int index = getUpgradeIndexFromTag(whichTag);
  if (index < 1) {
    Tracer::error("Unknown upgrade: " + rt::printableForLog(whichTag));
    return nullptr;
  }
  Upgrade& row = shopItems[static_cast<size_t>(index - 1)];
  // Writing the index is why this look-up is not const; the row in shopItems[4] gets 5.
  row.index = index;
  return &row;
}

const Hat* GameData::getHat(const std::string& whichTag) const {
  for (const Hat& hat : hats)
    if (hat.tag == whichTag) return &hat;
  return nullptr;
}

const FurniData* GameData::getFurniFromTag(const std::string& tag) const {
  for (const FurniData& row : furniItems)
    if (row.tag == tag) return &row;
  Tracer::error("Unknown lobby item: " + rt::printableForLog(tag));
  return nullptr;
}

std::vector<std::string> GameData::getFurniStoreTags() const {
  std::vector<std::string> tags;
  // The starter pair is left out by tag, even if its rows are marked as sold.
  for (const FurniData& row : furniItems)
    if (row.inStore && row.tag != "wall1" && row.tag != "floor1") tags.push_back(row.tag);
  return tags;
}

}  // namespace varovaZadi
