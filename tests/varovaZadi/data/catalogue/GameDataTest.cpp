#include <algorithm>
#include <map>
#include <set>

#include "CatalogueFixture.h"

using varovaZadi::FurniData;

namespace {

struct TypeCount {
  int rows = 0, sold = 0;
};

}  // namespace

TEST_F(CatalogueTest, UpgradeLookupsByBonusIndexAndTag) {
  const struct {
    int index;
    const char* tag;
  } rows[] = {{1, "doorbell"}, {6, "boostbutton"}, {7, "oldvisor"}, {18, "crown"}};
  for (const auto& row : rows) {
    const auto* upgrade = catalogue().getUpgradeFromBonusIndex(row.index);
    ASSERT_NE(upgrade, nullptr) << row.index;
    EXPECT_EQ(upgrade->tag, row.tag);
    EXPECT_EQ(catalogue().getUpgradeIndexFromTag(row.tag), row.index);
  }
  EXPECT_EQ(catalogue().getUpgradeFromBonusIndex(7)->title, "Paper Hat");
  EXPECT_EQ(catalogue().getUpgradeFromBonusIndex(18)->price, 100000);

  log.clear();
  for (int index : {0, 19, -1, 1000}) EXPECT_EQ(catalogue().getUpgradeFromBonusIndex(index), nullptr) << index;
  // Index 0 is the free hat, a normal question; the others are bad input.
  EXPECT_EQ(log.lines().size(), 3u);
  for (const char* tag : {"visor", "Crown", ""}) EXPECT_EQ(catalogue().getUpgradeIndexFromTag(tag), -1) << tag;

  for (const auto& upgrade : catalogue().shopItems) {
    EXPECT_EQ(upgrade.waitingOffset, 0) << upgrade.tag;
    EXPECT_FALSE(upgrade.description.empty()) << upgrade.tag;
  }
}

TEST_F(CatalogueTest, UpgradeFromTagRecordsItsIndex) {
  const auto* heatlamp = game.gameData->getUpgradeFromTag("heatlamp");
  ASSERT_NE(heatlamp, nullptr);
  EXPECT_EQ(heatlamp->index, 5);
  EXPECT_EQ(game.gameData->getUpgradeFromTag("visor"), nullptr);
}

TEST_F(CatalogueTest, HatListsLineUpWithTheirShopRows) {
  const auto& data = catalogue();
  ASSERT_EQ(data.hatNames.size(), 13u);
  ASSERT_EQ(data.hatShopIDs.size(), 13u);
  ASSERT_EQ(data.hatWaitOffsets.size(), 13u);
  EXPECT_EQ(data.hatNames[0], "visor");
  EXPECT_EQ(data.hatShopIDs[0], 0);
  EXPECT_EQ(data.hatWaitOffsets[0], 0);
  for (int position = 1; position < 13; ++position) {
    const auto* row = data.getUpgradeFromBonusIndex(data.hatShopIDs[static_cast<size_t>(position)]);
    ASSERT_NE(row, nullptr) << position;
    EXPECT_EQ(row->tag, data.hatNames[static_cast<size_t>(position)]);
    EXPECT_EQ(data.hatShopIDs[static_cast<size_t>(position)], position + 6);
    EXPECT_EQ(data.hatWaitOffsets[static_cast<size_t>(position)], position);
    EXPECT_EQ(row->effect, "Improves Waiting Score, Wearable");
  }
  EXPECT_EQ(data.hatNames.back(), "crown");
}

TEST_F(CatalogueTest, FurnitureTableHasItsRowsByTypeAndSale) {
  const auto& rows = catalogue().furniItems;
  ASSERT_EQ(rows.size(), 253u);
  std::map<std::string, TypeCount> byType;
  std::set<std::string> tags;
  // The shop, the inventory and the prize panel tell items apart by title.
  std::set<std::string> titles;
  for (const FurniData& row : rows) {
    EXPECT_TRUE(tags.insert(row.tag).second) << "duplicate " << row.tag;
    EXPECT_TRUE(titles.insert(row.title).second) << "title used twice: " << row.title;
    ++byType[row.type].rows;
    if (row.inStore) ++byType[row.type].sold;
    EXPECT_FALSE(row.title.empty()) << row.tag;
    EXPECT_FALSE(row.description.empty()) << row.tag;
  }
  const struct {
    const char* type;
    int rows, sold;
  } expected[] = {{FurniData::TYPE_POSTER, 42, 21},
                  {FurniData::TYPE_FURNI, 123, 73},
                  {FurniData::TYPE_WALLPAPER, 52, 38},
                  {FurniData::TYPE_FLOORING, 36, 22}};
  for (const auto& e : expected) {
    EXPECT_EQ(byType[e.type].rows, e.rows) << e.type;
    EXPECT_EQ(byType[e.type].sold, e.sold) << e.type;
  }
  EXPECT_EQ(byType.size(), 4u);

  // Posters, furniture, wallpaper and flooring lie in blocks of rows.
  const auto firstOf = [&rows](const char* type) {
    return std::find_if(rows.begin(), rows.end(), [type](const FurniData& r) { return r.type == type; }) -
           rows.begin();
  };
  EXPECT_EQ(firstOf(FurniData::TYPE_FURNI), 23);
  EXPECT_EQ(firstOf(FurniData::TYPE_WALLPAPER), 165);
  EXPECT_EQ(firstOf(FurniData::TYPE_FLOORING), 217);
  EXPECT_EQ(rows[21].tag, "poster_quillo");
  EXPECT_EQ(rows[64].tag, "furni_jukebox");
  EXPECT_EQ(rows[91].tag, "furni_tolvenna_balloon");
  EXPECT_EQ(rows[104].tag, "poster_ssbrisko");
}

TEST_F(CatalogueTest, SpotRowsCarryTheirValues) {
  const FurniData* jukebox = catalogue().getFurniFromTag("furni_jukebox");
  ASSERT_NE(jukebox, nullptr);
  EXPECT_EQ(jukebox->special, FurniData::SPECIAL_MUSIC);
  EXPECT_EQ(jukebox->price, 45000);
  EXPECT_EQ(jukebox->width, 3);
  EXPECT_EQ(jukebox->depth, 1);
  EXPECT_EQ(jukebox->waitingOffset, 6);
  EXPECT_TRUE(jukebox->inStore);
  EXPECT_EQ(jukebox->effect, "Improves Waiting Score");

  const FurniData* critic = catalogue().getFurniFromTag("poster_quillo");
  ASSERT_NE(critic, nullptr);
  EXPECT_EQ(critic->waitingOffset, 1);
  EXPECT_EQ(critic->scoreType, "customer");
  EXPECT_EQ(critic->toppingType, "quillo");
  EXPECT_EQ(critic->effect, "+ Score with Quillo");

  const FurniData* family = catalogue().getFurniFromTag("furni_vesparo_painting");
  ASSERT_NE(family, nullptr);
  EXPECT_EQ(family->effect, "+ Waiting, + Vesparo Tips");
  EXPECT_EQ(family->toppingType, "vesparo");

  const FurniData* starter = catalogue().getFurniFromTag("wall1");
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->title, "Starter Wall");
  EXPECT_EQ(starter->price, 1);
  EXPECT_EQ(starter->effect, "Wallpaper");
  EXPECT_EQ(catalogue().getFurniFromTag("floor1")->title, "Starter Floor");

  EXPECT_FALSE(catalogue().getFurniFromTag("furni_tolvenna_balloon")->inStore);
  EXPECT_EQ(catalogue().getFurniFromTag("wall48")->waitingOffset, 2);
  EXPECT_EQ(catalogue().getFurniFromTag("floor37")->waitingOffset, 2);
  EXPECT_EQ(catalogue().getFurniFromTag("floor33")->waitingOffset, 0);
  EXPECT_EQ(catalogue().getFurniFromTag("wall21")->price, 4500);
  EXPECT_FALSE(catalogue().getFurniFromTag("floor9")->inStore);

  // One row object per tag, whoever asks.
  EXPECT_EQ(catalogue().getFurniFromTag("furni_jukebox"), jukebox);
}

TEST_F(CatalogueTest, UnknownLobbyTagsAnswerNullAndAreLogged) {
  log.clear();
  for (const char* tag : {"wall22", "floor10", "FURNI_JUKEBOX", "", "furni_jukebox "})
    EXPECT_EQ(catalogue().getFurniFromTag(tag), nullptr) << tag;
  EXPECT_EQ(log.lines().size(), 5u);
}

TEST_F(CatalogueTest, ScoreItemsNameWhatTheyRaise) {
  const std::set<std::string> toppingTags = {"cheese", "swiss", "pepperjack", "mustard", "ketchup",
                                             "bbq", "mayo", "special", "mushroom", "tomato",
                                             "pickle", "lettuce", "onion", "onionring", "bacon"};
  int scoreItems = 0;
  for (const FurniData& row : catalogue().furniItems) {
    if (row.special != FurniData::SPECIAL_SCORE) {
      EXPECT_EQ(row.scoreType, "none") << row.tag;
      EXPECT_EQ(row.toppingType, "none") << row.tag;
      continue;
    }
    ++scoreItems;
    if (row.scoreType == "build")
      EXPECT_TRUE(toppingTags.count(row.toppingType)) << row.tag;
    else if (row.scoreType == "grill")
      EXPECT_TRUE(row.toppingType == "rare" || row.toppingType == "medium" || row.toppingType == "welldone")
          << row.tag;
    else
      EXPECT_TRUE(row.scoreType == "customer" && (row.toppingType == "quillo" || row.toppingType == "vesparo"))
          << row.tag;
  }
  EXPECT_EQ(scoreItems, 20);
}

TEST_F(CatalogueTest, StoreListsEverySoldRowButTheStarters) {
  const auto tags = catalogue().getFurniStoreTags();
  ASSERT_EQ(tags.size(), 152u);
  EXPECT_EQ(tags.front(), "poster_american");
  EXPECT_EQ(tags.back(), "floor16");
  std::vector<std::string> typesInOrder;
  for (const auto& tag : tags) {
    const FurniData* row = catalogue().getFurniFromTag(tag);
    ASSERT_NE(row, nullptr) << tag;
    EXPECT_TRUE(row->inStore) << tag;
    if (typesInOrder.empty() || typesInOrder.back() != row->type) typesInOrder.push_back(row->type);
  }
  EXPECT_EQ(typesInOrder, (std::vector<std::string>{"poster", "furni", "wallpaper", "flooring"}));
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "wall1"), 0);
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "floor1"), 0);
  // A fresh list each time: the shop may page through its own copy.
  EXPECT_EQ(catalogue().getFurniStoreTags(), tags);
}
