/*
 * Checks the mini-game prize lists against the furniture catalogue, and the rule that picks the
 * top prize. The first test walks the lists with one shared set of tags, so a tag repeated within
 * a list or across lists fails. The second feeds topPrize an owned count and a draw between 0 and
 * 1.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CatalogueFixture.h"
#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/MiniGamePrizes.h"

namespace {

using varovaZadi::MiniGamePrizeList;
namespace Prizes = varovaZadi::MiniGamePrizes;

TEST_F(CatalogueTest, EveryPrizeIsAnUnsoldPieceOfOneListOnly) {
  std::set<std::string> seen;
  ASSERT_EQ(Prizes::lists().size(), 7u);
  for (const MiniGamePrizeList& list : Prizes::lists()) {
    int again = 0;
    for (std::string_view tag : list.tags) {
      const auto* item = catalogue().getFurniFromTag(std::string(tag));
      ASSERT_NE(item, nullptr) << tag;
      EXPECT_FALSE(item->inStore) << tag;
      EXPECT_TRUE(seen.insert(std::string(tag)).second) << tag << " is in two lists";
      if (Prizes::allowedForRandom(tag)) ++again;
    }
    // Ten is also the count the draws in the next test rest on: 0.25 * 10 = 2.5 lands on index 2,
    // and 0.999 on index 9.
    EXPECT_EQ(again, 10) << list.type;
  }
}

TEST(MiniGamePrizes, TopPrizeFollowsTheListThenDrawsAmongTheReawardable) {
  const MiniGamePrizeList& pachinko = *Prizes::listFor("pachinko");
  struct Case {
    int owned;
    double r;
    std::string_view expected;
  } cases[] = {
      {0, 0.9, "poster_pizzaslice"},
      {1, 0.0, "poster_corvanti"},
      {13, 0.5, "furni_pizza_pizzaboxes"},
      // All owned: the ten pieces that are not wallpapers or floorings.
      {14, 0.0, "poster_pizzaslice"},
      {14, 0.25, "poster_vantubrisko"},
      {14, 0.999, "furni_pizza_pizzaboxes"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Prizes::topPrize(pachinko, c.owned, c.r), c.expected) << c.owned << " owned, r " << c.r;
  }
  EXPECT_EQ(Prizes::listFor("nothing"), nullptr);
}

}  // namespace
