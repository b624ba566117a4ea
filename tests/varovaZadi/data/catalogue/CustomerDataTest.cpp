/*
 * Checks the customer roster against the real catalogues that the fixture loads. Each test first
 * sets what the player owns or which worker was chosen, then asks the roster, because today's
 * orders, the favourites text and the name of customer 8 are worked out from the user data at each
 * call. The stored records hold the complete favourites and stay as they are, so the tests compare
 * them with the trimmed answers. Orders are compared as short text made by textOf, which shows
 * tags and cook levels in sequence.
 */
#include <algorithm>
#include <set>

#include "CatalogueFixture.h"

using varovaZadi::CustomerDataFile;

// The list holds one entry more than there are customers because index 0 is the bare placeholder.
// Customer numbers therefore index it directly, from 1 to 65.
TEST_F(CatalogueTest, RosterHoldsSixtyFiveWellFormedRecords) {
  ASSERT_EQ(roster().getCustomerTotal(), 65);
  ASSERT_EQ(roster().customerDataFiles.size(), 66u);
  std::set<std::string> names, clips;
  int defaultFirstGame = 0;
  for (int n = 1; n <= 65; ++n) {
    const CustomerDataFile& file = roster().record(n);
    // The insert reports false when the value is already in the set, so a repeated name fails at
    // the second customer that uses it.
    EXPECT_TRUE(names.insert(file.customerName).second) << n;
    EXPECT_TRUE(clips.insert(file.customerClipName).second) << n;
    // The clip name must be the shown name without spaces and exclamation marks: "Drillo Fan!"
    // gives "DrilloFan".
    std::string squeezed = file.customerName;
    std::erase_if(squeezed, [](char c) { return c == ' ' || c == '!'; });
    EXPECT_EQ(file.customerClipName, squeezed) << n;
    EXPECT_EQ(file.isCloser, n <= 7) << n;
    if (file.customerFirstGame == "Vantu's Corvanti") ++defaultFirstGame;

    const auto& order = file.customerOrder.entries();
    // This one is an assertion that stops the test, because front() and back() below need an order
    // that is not empty.
    ASSERT_GE(order.size(), 4u) << n;
    EXPECT_LE(order.size(), 9u) << n;
    EXPECT_EQ(order.front().tag, "bun_heel") << n;
    EXPECT_EQ(order.back().tag, "bun_top") << n;
    const auto patties = std::count_if(order.begin(), order.end(), [](const auto& e) { return e.isPatty(); });
    EXPECT_GE(patties, 1) << n;
    EXPECT_LE(patties, 3) << n;
    // Every layer is a topping the game sells, every patty at one of the three donenesses.
    const auto& tags = varovaZadi::UserData::toppingIndexes;
    for (const auto& entry : order) {
      EXPECT_NE(std::find(tags.begin(), tags.end(), entry.tag), tags.end()) << n << " " << entry.tag;
      if (entry.isPatty()) {
        // cookLevelName answers an empty text for a level it does not know, so a name that is not
        // empty proves the level is 2, 4 or 6.
        EXPECT_FALSE(varovaZadi::CustomerOrder::cookLevelName(*entry.cookLevel).empty()) << n;
      }
    }
  }
  EXPECT_EQ(defaultFirstGame, 16);
  // One record is spelled out in full. It shows that bun_heel may also lie in the middle of a
  // burger and that a cheese may come twice.
  EXPECT_EQ(textOf(roster().record(34).customerOrder.entries()),
            "bun_heel, patty 2, swiss, bun_heel, swiss, patty 2, bacon, special, bun_top");
  EXPECT_EQ(roster().getCustomerColor(34), "purple");
  EXPECT_EQ(roster().getCustomerFirstGame(34), "Vantu's Morvessa");
}

// Everything is owned first, so an empty order here can only come from the number and not from
// toppings filtered away.
TEST_F(CatalogueTest, BareAndUnknownNumbersAnswerThePlaceholder) {
  ownAll();
  for (int n : {0, 66, -3}) {
    EXPECT_EQ(roster().getCustomerName(n), "Placeholder") << n;
    EXPECT_EQ(roster().getCustomerClipName(n), "Placeholder") << n;
    EXPECT_EQ(roster().getCustomerFirstGame(n), "Vantu's Corvanti") << n;
    EXPECT_EQ(roster().getCustomerColor(n), "lime") << n;
    EXPECT_FALSE(roster().isCloser(n)) << n;
    EXPECT_TRUE(roster().getCustomerOrder(n).empty()) << n;
    EXPECT_EQ(roster().getCustomerToppingString(n), "") << n;
  }
  // The loop above has already asked for 66, so the log is emptied to prove that this single call
  // writes the line.
  log.clear();
  roster().getCustomerName(66);
  EXPECT_TRUE(log.contains("Unknown customer number: 66"));
}

// The search takes either the shown name or the clip name and matches case exactly. The
// placeholder is never found, although index 0 answers to that name. Customer 8 is found only
// under the stored "DwightOrLoretta", not under the name shown in play.
TEST_F(CatalogueTest, CustomersAreFoundByNameOrClipName) {
  const struct {
    const char* text;
    int number;
  } cases[] = {{"Placeholder", -1},   {"Dwight", -1},          {"DwightOrLoretta", 8},
               {"Piero Vesparo", 37}, {"PieroVesparo", 37},    {"Vantu Brisko", 65},
               {"VantuBrisko", 65},   {"quillo", -1},          {"Quillo", 1},
               {"Drillo Fan!", 60},   {"DrilloFan", 60},       {"", -1}};
  for (const auto& c : cases) EXPECT_EQ(roster().getCustomerIndex(c.text), c.number) << c.text;
}

// The shown name depends on one comparison: Dwight appears when the chosen worker is "loretta" or
// nobody, and Loretta appears for the other choices listed, not just for "dwight".
TEST_F(CatalogueTest, NumberEightIsTheWorkerNotChosen) {
  const struct {
    const char* chosen;
    const char* shown;
  } cases[] = {{"dwight", "Loretta"}, {"gordo", "Loretta"}, {"ruggero", "Loretta"},
               {"lennart", "Loretta"}, {"loretta", "Dwight"}, {"", "Dwight"}};
  for (const auto& c : cases) {
    user().whichCharacter = c.chosen;
    EXPECT_EQ(roster().getCustomerName(8), c.shown) << c.chosen;
    EXPECT_EQ(roster().getCustomerClipName(8), c.shown) << c.chosen;
    EXPECT_EQ(roster().getCustomerFirstGame(8), "Vantu Brisko") << c.chosen;
  }
  // The neighbouring number shows that the swap touches customer 8 alone.
  EXPECT_EQ(roster().getCustomerName(9), "Anouk");
}

// Toppings not owned are dropped, but a cheese not owned turns into plain cheese. Customer 7 wants
// pepperjack twice, bacon and special. With the starting ten both pepperjacks become cheese, bacon
// and special vanish, and the patties and buns stay.
TEST_F(CatalogueTest, TodaysOrderLacksToppingsNotYetOwned) {
  ownStarting();
  const struct {
    int customer;
    const char* order;
  } cases[] = {
      {2, "bun_heel, onion, patty 4, cheese, tomato, pickle, bun_top"},
      {7, "bun_heel, patty 4, cheese, patty 4, cheese, bun_top"},
      {35, "bun_heel, patty 4, patty 4, patty 4, bun_top"},
      {34, "bun_heel, patty 2, cheese, bun_heel, cheese, patty 2, bun_top"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(textOf(roster().getCustomerOrder(c.customer)), c.order) << c.customer;
    EXPECT_EQ(textOf(roster().getAvailableOrder(c.customer).entries()), c.order) << c.customer;
  }
  // The favourite itself is untouched.
  EXPECT_EQ(textOf(roster().getCustomerCompleteOrder(7)),
            "bun_heel, patty 4, pepperjack, patty 4, pepperjack, bacon, special, bun_top");

  ownAll();
  // Starts at 2 because the order of customer 1 is generated from the day and has no fixed
  // favourite to compare with.
  for (int n = 2; n <= 65; ++n)
    EXPECT_EQ(roster().getCustomerOrder(n), roster().record(n).customerOrder.entries()) << n;
}

// Buns and patties are not named. The last two toppings are joined by "and", earlier ones by
// commas, a single one stands alone, and none at all gives an empty text.
TEST_F(CatalogueTest, FavoritesTextNamesEachToppingOnce) {
  const struct {
    int customer;
    std::initializer_list<const char*> extra;
    const char* text;
  } cases[] = {
      {4, {"mayo"}, "Mayo, American Cheese, Onion and Lettuce"},
      {9, {}, "Ketchup and Mustard"},
      {12, {}, "Ketchup, Pickle and Onion"},
      {35, {}, ""},
      {35, {"bacon"}, "Bacon"},
      {59, {"mayo", "mushroom"}, "Mayo and Mushrooms"},
  };
  for (const auto& c : cases) {
    // ownStarting resets the whole list before adding the extras, so bacon or mayo from one row
    // cannot leak into the next.
    ownStarting(c.extra);
    EXPECT_EQ(roster().getCustomerToppingString(c.customer), c.text) << c.customer;
  }
  ownAll();
  EXPECT_EQ(roster().getCustomerToppingString(9), "Ketchup and Mustard");
}

TEST_F(CatalogueTest, ToppingQueriesFollowTodaysOrders) {
  ownStarting();
  EXPECT_FALSE(roster().customersHaveTopping(5, "special"));
  own("special");
  EXPECT_TRUE(roster().customersHaveTopping(5, "special"));
  EXPECT_TRUE(roster().customersHaveTopping(std::vector<int>{12, 5}, "special"));
  EXPECT_FALSE(roster().customersHaveTopping(std::vector<int>{}, "special"));

  own("bacon");
  // Customers 2 and 7 both order bacon once it is owned, and the answer is 2, which comes first in
  // the list. When nobody in the list orders it, or the list is empty, the answer is -1.
  EXPECT_EQ(roster().getCustomerWithTopping("bacon", {12, 2, 7}), 2);
  EXPECT_EQ(roster().getCustomerWithTopping("bacon", {12, 9}), -1);
  EXPECT_EQ(roster().getCustomerWithTopping("bacon", {}), -1);
}
