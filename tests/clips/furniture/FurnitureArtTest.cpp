#include <gtest/gtest.h>

#include <set>
#include <string>

#include "clips/furniture/FurnitureSymbols.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/GameData.h"

// The lobby's art as the furniture item and the lobby rely on it: a symbol
// for every poster and piece of the catalogue, each drawn where its
// footprint says it stands.
namespace {

using varovaZadi::FurniData;

class FurnitureArt : public ::testing::Test {
 protected:
  FurnitureArt() {
    game.createModels();
    varovaZadi::registerFurnitureSymbols(library);
  }
  rt::MemoryStoreProvider stores;
  rt::SeededRandom random;
  varovaZadi::GameModule game{stores, random};
  rt::SymbolLibrary library;
};

TEST_F(FurnitureArt, EveryPlaceableRowHasItsDrawingAndNothingElseIsDrawn) {
  std::set<std::string> placeable;
  for (const FurniData& row : game.gameData->furniItems)
    if (row.type == FurniData::TYPE_POSTER || row.type == FurniData::TYPE_FURNI) placeable.insert(row.tag);
  const auto tags = varovaZadi::furnitureArtTags();
  const std::set<std::string> drawn(tags.begin(), tags.end());
  EXPECT_EQ(drawn.size(), tags.size()) << "a tag is drawn twice";
  EXPECT_EQ(drawn, placeable);
  for (const auto& p : library.check()) ADD_FAILURE() << p.toString();
}

TEST_F(FurnitureArt, DrawingsKeepToTheirFootprints) {
  for (const FurniData& row : game.gameData->furniItems) {
    if (row.type != FurniData::TYPE_POSTER && row.type != FurniData::TYPE_FURNI) continue;
    rt::ClipPtr clip = library.createClip(row.tag);
    ASSERT_TRUE(clip) << row.tag;
    const rt::Rect b = clip->getBounds(clip.get());
    const double w = row.width * 32.0;
    SCOPED_TRACE(row.tag);
    if (row.type == FurniData::TYPE_POSTER) {
      // A poster covers its tiles from its origin, its shadow a little over.
      EXPECT_GE(b.x, -2);
      EXPECT_GE(b.y, -2);
      EXPECT_LE(b.x + b.width, w + 3);
      EXPECT_LE(b.y + b.height, row.depth * 32.0 + 3);
      EXPECT_GE(b.width, w - 6);
    } else {
      // A piece stands on its baseline and keeps within its columns, but
      // for the outlines and a top face receding to the right.
      EXPECT_GE(b.x, -6);
      EXPECT_LE(b.x + b.width, w + 16);
      EXPECT_LE(b.y + b.height, 8);
      EXPECT_LE(b.y, -24) << "too flat to see";
    }
  }
}

}  // namespace
