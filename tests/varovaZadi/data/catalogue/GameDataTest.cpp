/*
 * Checks the shop catalogues: upgrades, hats and lobby items. Much of it guards links between
 * tables that are kept apart, such as hats with their shop rows, posters with the footprints of
 * their art, and wallpaper or flooring numbers with the frames that can be drawn. The lookups are
 * tested for exact tags, for a null or -1 answer on a miss, and for what they log. Exact row
 * counts and positions are pinned, so adding, removing or moving a row means updating the numbers
 * here.
 */
#include <algorithm>
#include <map>
#include <set>

#include "CatalogueFixture.h"
#include "clips/furniture/PosterFootprint.h"
#include "clips/lobby/LobbyArt.h"
#include "varovaZadi/data/LobbyGrid.h"

using varovaZadi::FurniData;
namespace lobbygrid = varovaZadi::lobbygrid;

namespace {

// Tally for one furniture type. The zero defaults matter because the map creates an entry the
// first time a type is met.
struct TypeCount {
  int rows = 0, sold = 0;
};

// The number after a tile tag's prefix ("wall" + N), or 0 when the tag is
// not the prefix and a plain number.
int tileNumber(const std::string& tag, const std::string& prefix) {
  // The order of the conditions matters: the length is compared before the character after the
  // prefix is read. A leading zero is refused, so "wall01" cannot pass for "wall1".
  if (tag.rfind(prefix, 0) != 0 || tag.size() == prefix.size() || tag[prefix.size()] == '0') return 0;
  const std::string digits = tag.substr(prefix.size());
  // std::stoi would read "12x" as 12 and would throw on text that does not start with a number, so
  // anything but digits is turned away first.
  if (digits.find_first_not_of("0123456789") != std::string::npos) return 0;
  return std::stoi(digits);
}

}  // namespace

// Bonus indexes run from 1 to 18, and the two lookups must be inverse: 7 gives "oldvisor" and
// "oldvisor" gives 7.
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
  // Tags match exactly, including case. "visor" is a real hat, but it is free and has no shop row,
  // so it has no upgrade index either.
  for (const char* tag : {"visor", "Crown", ""}) EXPECT_EQ(catalogue().getUpgradeIndexFromTag(tag), -1) << tag;

  for (const auto& upgrade : catalogue().shopItems) {
    // Shop rows carry no waiting bonus of their own. For hats the bonus is kept in the hat list as
    // waitOffset.
    EXPECT_EQ(upgrade.waitingOffset, 0) << upgrade.tag;
    EXPECT_FALSE(upgrade.description.empty()) << upgrade.tag;
  }
}

TEST_F(CatalogueTest, UpgradeFromTagRecordsItsIndex) {
  // This lookup stores the index in the row it returns, so it is called through the game's own
  // pointer, while catalogue() hands out a const reference.
  const auto* heatlamp = game.gameData->getUpgradeFromTag("heatlamp");
  ASSERT_NE(heatlamp, nullptr);
  EXPECT_EQ(heatlamp->index, 5);
  EXPECT_EQ(game.gameData->getUpgradeFromTag("visor"), nullptr);
}

// Hat positions and bonus indexes differ by 6: position 1 is index 7, the paper hat, and position
// 12 is index 18, the crown. The waiting bonus equals the position, so reordering the list would
// change both the link and the bonus.
TEST_F(CatalogueTest, HatListsLineUpWithTheirShopRows) {
  const auto& data = catalogue();
  ASSERT_EQ(data.hats.size(), 13u);
  EXPECT_EQ(data.hats[0].tag, "visor");
  EXPECT_EQ(data.hats[0].shopID, 0);
  EXPECT_EQ(data.hats[0].waitOffset, 0);
  for (int position = 1; position < 13; ++position) {
    const varovaZadi::Hat& hat = data.hats[static_cast<size_t>(position)];
    const auto* row = data.getUpgradeFromBonusIndex(hat.shopID);
    ASSERT_NE(row, nullptr) << position;
    EXPECT_EQ(row->tag, hat.tag);
    EXPECT_EQ(hat.shopID, position + 6);
    EXPECT_EQ(hat.waitOffset, position);
    EXPECT_EQ(row->effect, "Improves Waiting Score, Wearable");
    // Compares addresses, not contents: getHat must answer the element of the list itself rather
    // than a copy.
    EXPECT_EQ(data.getHat(hat.tag), &hat);
  }
  EXPECT_EQ(data.hats.back().tag, "crown");
  // "doorbell" is a valid upgrade but not a hat, so the hat lookup must not fall back on the shop
  // rows.
  for (const char* tag : {"Crown", "", "doorbell"}) EXPECT_EQ(data.getHat(tag), nullptr) << tag;
}

// The rows add up as 42 + 123 + 52 + 36 = 253, and the sold ones as 21 + 73 + 38 + 22 = 154.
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
  // A row with a misspelled type would have created a fifth entry, which the comparisons above
  // would not show by themselves.
  EXPECT_EQ(byType.size(), 4u);

  // Posters, furniture, wallpaper and flooring lie in blocks of rows.
  const auto firstOf = [&rows](const char* type) {
    return std::find_if(rows.begin(), rows.end(), [type](const FurniData& r) { return r.type == type; }) -
           rows.begin();
  };
  // Rows 0 to 22 are posters, and the other 19 posters lie among the furniture. Together these two
  // types fill 42 + 123 = 165 rows, so wallpaper starts at 165 and flooring at 165 + 52 = 217.
  EXPECT_EQ(firstOf(FurniData::TYPE_FURNI), 23);
  EXPECT_EQ(firstOf(FurniData::TYPE_WALLPAPER), 165);
  EXPECT_EQ(firstOf(FurniData::TYPE_FLOORING), 217);
  // Single rows are pinned by position as well, because a swap inside a block would leave the
  // counts and the block starts unchanged.
  EXPECT_EQ(rows[21].tag, "poster_quillo");
  EXPECT_EQ(rows[64].tag, "furni_jukebox");
  EXPECT_EQ(rows[91].tag, "furni_tolvenna_balloon");
  EXPECT_EQ(rows[104].tag, "poster_ssbrisko");
}

TEST_F(CatalogueTest, SpotRowsCarryTheirValues) {
  // The pointer is kept to the end of the test, where a second lookup must give the same address.
  const FurniData* jukebox = catalogue().getFurniFromTag("furni_jukebox");
  ASSERT_NE(jukebox, nullptr);
  EXPECT_EQ(jukebox->special, FurniData::SPECIAL_MUSIC);
  EXPECT_EQ(jukebox->price, 45000);
  EXPECT_EQ(jukebox->width, 3);
  EXPECT_EQ(jukebox->depth, 1);
  EXPECT_EQ(jukebox->waitingOffset, 6);
  EXPECT_TRUE(jukebox->inStore);
  EXPECT_EQ(jukebox->effect, "Improves Waiting Score");

  // For a score item, scoreType says what kind of thing is raised and toppingType says which one.
  // Despite its name, toppingType can hold a customer, as here.
  const FurniData* critic = catalogue().getFurniFromTag("poster_quillo");
  ASSERT_NE(critic, nullptr);
  EXPECT_EQ(critic->waitingOffset, 1);
  EXPECT_EQ(critic->scoreType, "customer");
  EXPECT_EQ(critic->toppingType, "quillo");
  EXPECT_EQ(critic->effect, "+ Score with Quillo");

  // An item can help in two ways at once, and its effect text then names both.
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

// Wallpaper and flooring numbers have gaps: "wall48" exists while "wall22" does not. Case and
// trailing spaces count too, since nothing is trimmed or folded before the comparison.
TEST_F(CatalogueTest, UnknownLobbyTagsAnswerNullAndAreLogged) {
  log.clear();
  for (const char* tag : {"wall22", "floor10", "FURNI_JUKEBOX", "", "furni_jukebox "})
    EXPECT_EQ(catalogue().getFurniFromTag(tag), nullptr) << tag;
  // One line for each of the five misses. The log was emptied first, so messages from setting up
  // the game are not counted.
  EXPECT_EQ(log.lines().size(), 5u);
}

TEST_F(CatalogueTest, ScoreItemsNameWhatTheyRaise) {
  const std::set<std::string> toppingTags = {"cheese", "swiss", "pepperjack", "mustard", "ketchup",
                                             "bbq", "mayo", "special", "mushroom", "tomato",
                                             "pickle", "lettuce", "onion", "onionring", "bacon"};
  int scoreItems = 0;
  for (const FurniData& row : catalogue().furniItems) {
    // Rows that are not score items must say "none" in both fields.
    if (row.special != FurniData::SPECIAL_SCORE) {
      EXPECT_EQ(row.scoreType, "none") << row.tag;
      EXPECT_EQ(row.toppingType, "none") << row.tag;
      continue;
    }
    ++scoreItems;
    // The meaning of toppingType depends on scoreType: a topping tag for "build", a doneness for
    // "grill", and one of two names for "customer". A tag outside its set would name nothing that
    // can be raised.
    if (row.scoreType == "build")
      EXPECT_TRUE(toppingTags.count(row.toppingType)) << row.tag;
    else if (row.scoreType == "grill")
      EXPECT_TRUE(row.toppingType == "rare" || row.toppingType == "medium" || row.toppingType == "welldone")
          << row.tag;
    else
      EXPECT_TRUE(row.scoreType == "customer" && (row.toppingType == "quillo" || row.toppingType == "vesparo"))
          << row.tag;
  }
  // Pins the count, so the loop cannot pass merely because score items lost their special value
  // and were skipped.
  EXPECT_EQ(scoreItems, 20);
}

TEST_F(CatalogueTest, StoreListsEverySoldRowButTheStarters) {
  const auto tags = catalogue().getFurniStoreTags();
  // Of the 154 rows marked as sold, the starter wall and the starter floor are left out, which
  // gives 152.
  ASSERT_EQ(tags.size(), 152u);
  EXPECT_EQ(tags.front(), "poster_american");
  EXPECT_EQ(tags.back(), "floor16");
  std::vector<std::string> typesInOrder;
  for (const auto& tag : tags) {
    const FurniData* row = catalogue().getFurniFromTag(tag);
    ASSERT_NE(row, nullptr) << tag;
    EXPECT_TRUE(row->inStore) << tag;
    // Notes a type only when it differs from the previous one, so a type that came back later
    // would appear twice. In the table a poster at row 104 follows furniture at row 64, while this
    // list must show each type as one unbroken run.
    if (typesInOrder.empty() || typesInOrder.back() != row->type) typesInOrder.push_back(row->type);
  }
  EXPECT_EQ(typesInOrder, (std::vector<std::string>{"poster", "furni", "wallpaper", "flooring"}));
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "wall1"), 0);
  EXPECT_EQ(std::count(tags.begin(), tags.end(), "floor1"), 0);
  // A fresh list each time: the shop may page through its own copy.
  EXPECT_EQ(catalogue().getFurniStoreTags(), tags);
}

TEST_F(CatalogueTest, EveryRowFitsWhereItGoesAndCostsSomething) {
  const std::set<std::string> specials = {
      FurniData::SPECIAL_NONE,    FurniData::SPECIAL_ARCADE, FurniData::SPECIAL_COFFEE,
      FurniData::SPECIAL_SODA,    FurniData::SPECIAL_PUNCH,  FurniData::SPECIAL_BUBBLEGUM,
      FurniData::SPECIAL_NEWSPAPER, FurniData::SPECIAL_BOOK, FurniData::SPECIAL_COMICS,
      FurniData::SPECIAL_MUSIC,   FurniData::SPECIAL_SCORE,  FurniData::SPECIAL_SCOREBUBBLEGUM};
  std::set<std::string> posters;
  for (const FurniData& row : catalogue().furniItems) {
    // Adds the row's tag to any failure inside the loop, since the checks below do not print it
    // themselves.
    SCOPED_TRACE(row.tag);
    EXPECT_GT(row.price, 0);
    EXPECT_GE(row.waitingOffset, 0);
    EXPECT_TRUE(specials.count(row.special));
    if (row.type == FurniData::TYPE_POSTER) {
      posters.insert(row.tag);
      EXPECT_EQ(row.tag.rfind("poster_", 0), 0u);
      // The block is placed in the corner at 0, 0, so this asks only whether its size fits the
      // wall at all. For a poster the depth is measured against the wall's height.
      EXPECT_TRUE(lobbygrid::blockOnGrid(0, 0, row.width, row.depth, lobbygrid::WALL_WIDTH, lobbygrid::WALL_HEIGHT));
      // The art is drawn to the same tiles the lobby gives the poster.
      const auto* footprint = varovaZadi::furniart::posterFootprint(row.tag);
      // The footprint is read on the next lines, so a missing one has to end the test here.
      ASSERT_NE(footprint, nullptr);
      EXPECT_EQ(row.width, footprint->width);
      EXPECT_EQ(row.depth, footprint->depth);
    } else if (row.type == FurniData::TYPE_FURNI) {
      EXPECT_EQ(row.tag.rfind("furni_", 0), 0u);
      // Furniture takes a single row of tiles in depth, which is why the grid check below passes a
      // plain 1.
      EXPECT_EQ(row.depth, 1);
      EXPECT_TRUE(lobbygrid::blockOnGrid(0, 0, row.width, 1, lobbygrid::FLOOR_WIDTH, lobbygrid::FLOOR_HEIGHT));
    } else {
      // Wallpaper and flooring cover the room, not tiles, and their number
      // is a frame of their art.
      const bool wall = row.type == FurniData::TYPE_WALLPAPER;
      // tileNumber answers 0 for a malformed tag, so the lower limit of 1 also catches bad tags.
      // The upper limit matters because a number past the last frame would have no art to show.
      const int number = tileNumber(row.tag, wall ? "wall" : "floor");
      EXPECT_GE(number, 1);
      EXPECT_LE(number, wall ? varovaZadi::art::lobby::WALLPAPER_FRAMES : varovaZadi::art::lobby::FLOORING_FRAMES);
      EXPECT_EQ(row.effect, wall ? "Wallpaper" : "Flooring");
      EXPECT_EQ(row.width, 1);
      EXPECT_EQ(row.depth, 1);
      EXPECT_EQ(row.special, FurniData::SPECIAL_NONE);
    }
  }
  // No footprint is left over for a poster the catalogue does not have.
  std::set<std::string> footprints;
  for (const auto& footprint : varovaZadi::furniart::POSTER_FOOTPRINTS) footprints.insert(std::string(footprint.tag));
  // The loop has shown that each poster has a footprint. Comparing the whole sets also covers the
  // other direction.
  EXPECT_EQ(footprints, posters);

  std::set<std::string> upgradeTags;
  for (const auto& upgrade : catalogue().shopItems) {
    EXPECT_GT(upgrade.price, 0) << upgrade.tag;
    // Upgrades are looked up by tag, so two rows with one tag could not be told apart.
    EXPECT_TRUE(upgradeTags.insert(upgrade.tag).second) << "duplicate " << upgrade.tag;
  }
}
