#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "varovaZadi/data/DigitSheet.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/Hat.h"
#include "varovaZadi/data/Upgrade.h"

namespace rt {
class Bitmap;
}  // namespace rt

namespace varovaZadi {

// The game's read-only catalogue: the upgrade shop, the wearable hats and
// every lobby item, each written as a table of rows. Look-ups answer the row
// itself (never a copy) or null; the save file is outside input, so an
// unknown tag or index is logged and answered with null rather than trusted.
class GameData {
 public:
  GameData();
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
  // The hat with this exact tag, or null. Worn names come from the save
  // file, so a miss is a plain answer and not logged.
  const Hat* getHat(const std::string& whichTag) const;
  // The first lobby item with this exact tag, or null.
  const FurniData* getFurniFromTag(const std::string& tag) const;
  // Tags the furniture shop pages through, in table order: every sold row
  // except the starter wallpaper and flooring.
  std::vector<std::string> getFurniStoreTags() const;
  // A picture of a whole number drawn digit by digit from a painted sheet:
  // "large" and "small" pick the rank digits, anything else the quality
  // digits; with `usePercent` the sheet's percent sign follows. It shows at
  // 0.625 of the sheet's size; the caller owns it and disposes its bitmap
  // when it replaces or drops it.
  std::shared_ptr<rt::Bitmap> getTextSheet(const std::string& which, double number, bool usePercent = false) const;

  // Row i - 1 has bonus index i.
  std::vector<Upgrade> shopItems;
  // The hats in picker order, the free default hat first.
  std::vector<Hat> hats;
  // The furniture shop's order.
  std::vector<FurniData> furniItems;
  // The digit sheets and their glyph widths, kept for the whole run.
  std::shared_ptr<const rt::BitmapData> rankLargeSheet;
  std::shared_ptr<const rt::BitmapData> rankSmallSheet;
  std::shared_ptr<const rt::BitmapData> qualitySheet;
  DigitSheet::Widths rankLargeWidths{};
  DigitSheet::Widths rankSmallWidths{};
  DigitSheet::Widths qualityWidths{};

 private:
  // The tables, each in its own file, every one in the shop's order.
  static std::span<const Upgrade> upgradeRows();
  static std::span<const Hat> hatRows();
  static std::span<const FurniData> posterRows();
  static std::span<const FurniData> furnitureRows();
  static std::span<const FurniData> prizeRows();
  static std::span<const FurniData> wallpaperRows();
  static std::span<const FurniData> flooringRows();
  void fitPostersToTheirArt();
  void loadTextSheets();
};

}  // namespace varovaZadi
