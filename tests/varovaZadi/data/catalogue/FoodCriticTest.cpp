/*
 * Checks the burger that the critic, customer 1, orders each day. Tests set the day, the rank and
 * the owned toppings on the user data, then ask the roster, which builds the order from these with
 * its own seeded generator. Some tests pin exact burgers and generator values. Others sweep many
 * days, or feed in broken ones, and check only the rules that each burger must keep.
 */
#include <algorithm>
#include <cmath>

#include "CatalogueFixture.h"

using varovaZadi::CustomerData;
using varovaZadi::OrderList;

namespace {

void setDay(varovaZadi::UserData& user, double day, double rank) {
  user.currentDay = day;
  user.myRank = rank;
}

}  // namespace

TEST_F(CatalogueTest, CriticOrdersTheBurgerOfTheDay) {
  const struct {
    double day, rank;
    std::initializer_list<const char*> extra;  // beyond the starting ten
    bool everything;
    const char* order;
  } cases[] = {
      {1, 1, {}, false, "bun_heel, onion, pickle, patty 4, ketchup, mustard, onion, pickle, bun_top"},
      {8, 2, {"mayo", "bacon"}, false, "bun_heel, ketchup, patty 4, patty 4, pickle, bun_top"},
      {13, 20, {}, true, "bun_heel, special, patty 6, pepperjack, patty 6, pepperjack, lettuce, special, bun_top"},
      {23, 20, {}, true, "bun_heel, mushroom, patty 2, bun_top"},
  };
  // The rows reach both size limits: day 1 gives nine layers and day 23 gives four. The complete
  // order equals today's order here, since the critic has no separate favourite.
  for (const auto& c : cases) {
    setDay(user(), c.day, c.rank);
    if (c.everything)
      ownAll();
    else
      ownStarting(c.extra);
    EXPECT_EQ(textOf(roster().getCustomerOrder(CustomerData::FOOD_CRITIC)), c.order) << "day " << c.day;
    EXPECT_EQ(textOf(roster().getCustomerCompleteOrder(CustomerData::FOOD_CRITIC)), c.order) << "day " << c.day;
  }
  EXPECT_TRUE(log.contains("Got Food Critic Order: bun_heel,mushroom,patty,2,bun_top"));
}

// Between the two requests for day 13 the test asks for another customer, reseeds the generator,
// draws from it and asks for day 14. The burger must still match, so no earlier draw may leak into
// it.
TEST_F(CatalogueTest, CriticOrderDependsOnlyOnDayRankAndToppings) {
  ownAll();
  setDay(user(), 13, 20);
  const OrderList first = roster().getCustomerOrder(1);
  roster().getCustomerOrder(2);
  roster().setRandomSeed(99);
  roster().randomize();
  setDay(user(), 14, 20);
  roster().getCustomerOrder(1);
  setDay(user(), 13, 20);
  EXPECT_EQ(roster().getCustomerOrder(1), first);
  // The day 13 burger holds special and pepperjack twice each, yet the text names each once.
  EXPECT_EQ(roster().getCustomerToppingString(1), "Awesome Sauce, Pepperjack Cheese and Lettuce");
}

// Each draw multiplies the state by 16807 modulo 2147483647, then returns the state divided by
// that modulus plus a small constant. From 1 the states are 16807 and then 16807 * 16807 =
// 282475249, still below the modulus.
TEST_F(CatalogueTest, GeneratorIsTheMinimalStandardOne) {
  roster().setRandomSeed(1);
  EXPECT_DOUBLE_EQ(roster().randomize(), 16807.0 / 2147483647.0 + 2.33e-10);
  EXPECT_DOUBLE_EQ(roster().randomSeed, 16807);
  EXPECT_DOUBLE_EQ(roster().randomize(), 282475249.0 / 2147483647.0 + 2.33e-10);
  // The ten-thousandth state of the sequence from 1 is the generator's known check value.
  roster().setRandomSeed(1);
  for (int i = 0; i < 10000; ++i) roster().randomize();
  EXPECT_EQ(roster().randomSeed, 1043618065);

  // With false the draw comes from the platform's random source and the seed stays where it was,
  // so such draws cannot disturb the seeded sequence.
  random.push(0.25);
  EXPECT_EQ(roster().randomize(false), 0.25);
  EXPECT_EQ(roster().randomSeed, 1043618065);
}

TEST_F(CatalogueTest, EveryCriticOrderKeepsItsShape) {
  ownAll();
  const auto pattyLevels = [](const OrderList& order) {
    std::vector<int> levels;
    for (const auto& entry : order)
      if (entry.isPatty()) levels.push_back(*entry.cookLevel);
    return levels;
  };
  // One rank for each band checked below: under 9 the patties are always medium, from 9 to 16 they
  // are never well done, and from 17 any level may come.
  for (double rank : {1.0, 12.0, 20.0}) {
    for (double day = 1; day <= 400; ++day) {
      setDay(user(), day, rank);
      const OrderList order = roster().getCustomerOrder(1);
      ASSERT_GE(order.size(), 4u) << day;
      ASSERT_LE(order.size(), 9u) << day;
      EXPECT_EQ(order.front().tag, "bun_heel");
      EXPECT_EQ(order.back().tag, "bun_top");
      const auto levels = pattyLevels(order);
      // Must stop the test on failure, because levels[0] is read right after. Two patties share
      // one level.
      ASSERT_TRUE(levels.size() == 1 || levels.size() == 2) << day;
      EXPECT_TRUE(std::all_of(levels.begin(), levels.end(), [&](int l) { return l == levels[0]; })) << day;
      if (rank < 9) {
        EXPECT_EQ(levels[0], 4) << day;
      } else if (rank < 17) {
        EXPECT_NE(levels[0], 6) << day;
      }
      // The cheese of the day is the first owned, and a topping never repeats
      // the last one, even across patties and cheese.
      std::string lastTopping;
      for (const auto& entry : order) {
        // Patties, buns and cheese are skipped without clearing lastTopping, so onion, patty,
        // onion counts as a repeat.
        if (entry.isPatty() || entry.tag == "bun_heel" || entry.tag == "bun_top") continue;
        if (entry.tag == "pepperjack" || entry.tag == "swiss" || entry.tag == "cheese") {
          EXPECT_EQ(entry.tag, "pepperjack") << day;
          continue;
        }
        EXPECT_NE(entry.tag, lastTopping) << day;
        lastTopping = entry.tag;
      }
    }
  }
}

TEST_F(CatalogueTest, DamagedDayNumbersStillGiveAWellFormedOrder) {
  ownStarting();
  // The day is a double and can hold values that no integer can, such as 1e300 and NaN. Zero, a
  // negative day and the largest 32-bit integer cover the edges of ordinary arithmetic.
  for (double day : {0.0, -5.0, 2147483647.0, 1e300, std::nan("")}) {
    setDay(user(), day, 1);
    const OrderList order = roster().getCustomerOrder(1);
    ASSERT_GE(order.size(), 4u) << day;
    EXPECT_LE(order.size(), 9u) << day;
    EXPECT_EQ(order.back().tag, "bun_top") << day;
  }
}
