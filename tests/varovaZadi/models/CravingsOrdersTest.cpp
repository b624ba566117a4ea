/*
 * Checks the wrong orders made out of a regular's usual and the tickets that hide the usual among
 * them. The picks depend on level and customer, so forManySeeds runs a check over 420 such pairs,
 * and the checks state rules that hold whatever was picked instead of exact burgers.
 * createWrongOrder takes a type: 1 to 3 build a random burger, 4 and 5 change toppings, 6 changes
 * the doneness and 7 swaps two neighbours. createTickets then combines wrong orders with the right
 * one and reports its place in correct.
 */
#include "varovaZadi/models/CravingsOrders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using varovaZadi::CravingsOrderInput;
using varovaZadi::CravingsOrders;
using varovaZadi::CravingsTickets;
using varovaZadi::OrderEntry;
using varovaZadi::OrderList;

// Short forms for the order lists below: an entry without a cook level, and a patty with one.
OrderEntry t(const std::string& tag) { return {tag, std::nullopt}; }
OrderEntry p(int cook) { return {"patty", cook}; }

// Bacon is left out, so a test can bring it in as a topping of its own.
const std::vector<std::string> EIGHT = {"cheese", "lettuce", "tomato", "onion", "pickle", "ketchup", "mustard", "mayo"};

// A regular's usual: two patties, cheese, lettuce and ketchup.
OrderList usual(int cook = 4) { return {t("bun_heel"), p(cook), t("cheese"), p(cook), t("lettuce"), t("ketchup"), t("bun_top")}; }

CravingsOrderInput input(OrderList right, int rank = 1, std::vector<std::string> unlocked = EIGHT, int level = 1,
                         int customer = 7) {
  CravingsOrderInput in;
  // The copy has to come before the move below, or full would be taken from a list already moved
  // from. Both lists are equal unless a test changes one.
  in.full = right;
  in.right = std::move(right);
  in.rank = rank;
  in.unlocked = std::move(unlocked);
  in.level = level;
  in.customer = customer;
  return in;
}

bool isBun(const OrderEntry& e) { return e.tag == "bun_heel" || e.tag == "bun_top"; }
// Sauces count as toppings here, being neither patty nor bun.
bool isTopping(const OrderEntry& e) { return !e.isPatty() && !isBun(e); }

// The length is asserted first because front and back need entries to read. Nine is the longest
// order allowed, buns included.
void expectBurgerShape(const OrderList& order) {
  ASSERT_GE(order.size(), 2u);
  EXPECT_LE(order.size(), 9u);
  EXPECT_EQ(order.front(), t("bun_heel"));
  EXPECT_EQ(order.back(), t("bun_top"));
}

// Over many seeds: every customer number from 1 to 30 at every level.
template <class Check>
void forManySeeds(const CravingsOrderInput& base, Check check) {
  for (int level = 1; level <= 14; ++level) {
    for (int customer = 1; customer <= 30; ++customer) {
      // Each pair starts from a fresh copy of the base, so only level and customer differ between
      // runs.
      CravingsOrderInput in = base;
      in.level = level;
      in.customer = customer;
      SCOPED_TRACE(testing::Message() << "level " << level << " customer " << customer);
      check(in);
    }
  }
}

TEST(CravingsOrders, CooksByRankAndToppingsInTheGamesOrder) {
  // The second argument is a cook to leave out. Rank 17 and up has 2, 4 and 6, rank 9 to 16 has 2
  // and 4, and a lower rank only 4.
  EXPECT_EQ(CravingsOrders::getCookAmountAvailable(20, 4), (std::vector<int>{2, 6}));
  EXPECT_EQ(CravingsOrders::getCookAmountAvailable(17), (std::vector<int>{2, 4, 6}));
  EXPECT_EQ(CravingsOrders::getCookAmountAvailable(16, 2), (std::vector<int>{4}));
  EXPECT_EQ(CravingsOrders::getCookAmountAvailable(9), (std::vector<int>{2, 4}));
  // Leaving out the only cook gives an empty list, a case the doneness change has to cope with.
  EXPECT_EQ(CravingsOrders::getCookAmountAvailable(8, 4), (std::vector<int>{}));
  // The result follows the game's own order, not that of the list passed in, and leaves out the
  // toppings in the second list.
  EXPECT_EQ(CravingsOrders::getAllToppings({"mayo", "bacon", "cheese", "onion"}, {"onion"}),
            (std::vector<std::string>{"cheese", "mayo", "bacon"}));
}

TEST(CravingsOrders, RandomBurgersShareNoToppingWithTheUsualAndKeepOneCook) {
  struct Case {
    int type, rank;
  };
  CravingsOrderInput base = input(usual(), 1, {"cheese", "lettuce", "tomato", "onion", "pickle", "ketchup", "mustard", "mayo", "bacon"});
  // Bacon is dropped from today's order for being locked elsewhere; the
  // random burger must not bring it back either.
  base.full.insert(base.full.end() - 1, t("bacon"));
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{1, 20}, Case{2, 20}, Case{3, 10}}) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " rank " << c.rank);
    base.rank = c.rank;
    forManySeeds(base, [&](const CravingsOrderInput& in) {
      CravingsOrders maker(in);
      const OrderList order = maker.createWrongOrder(c.type);
      expectBurgerShape(order);
      std::set<int> cooks;
      int patties = 0;
      for (const OrderEntry& e : order) {
        if (e.isPatty()) {
          ++patties;
          cooks.insert(*e.cookLevel);
        } else if (isTopping(e)) {
          // Toppings are compared with full, which is the usual plus the bacon.
          EXPECT_TRUE(std::find(in.full.begin(), in.full.end(), e) == in.full.end()) << e.tag;
        }
      }
      EXPECT_GE(patties, 1);
      EXPECT_LE(patties, 2);
      // One value in the set means that all patties of the burger share a cook.
      ASSERT_EQ(cooks.size(), 1u);
      const int cook = *cooks.begin();
      // Type 2 keeps the usual's cook; at a low rank only medium is cooked.
      if (c.type == 2 || c.rank < 9) {
        EXPECT_EQ(cook, 4);
      } else if (c.rank >= 17) {
        // From rank 17 there are other cooks to choose from, so types 1 and 3 must avoid the
        // usual's medium. Type 3 at rank 10 falls in neither branch, and its cook is checked only
        // for being a single one.
        EXPECT_NE(cook, 4);
      }
    });
  }
}

TEST(CravingsOrders, ChangedToppingsKeepBunsAndPattiesInPlace) {
  // Type 4 may change one or two toppings, type 5 exactly one.
  for (const int type : {4, 5}) {
    SCOPED_TRACE(type);
    forManySeeds(input(usual()), [&](const CravingsOrderInput& in) {
      const OrderList order = CravingsOrders(in).createWrongOrder(type);
      ASSERT_EQ(order.size(), in.right.size());
      int changed = 0;
      for (size_t i = 0; i < order.size(); ++i) {
        if (!isTopping(in.right[i])) {
          EXPECT_EQ(order[i], in.right[i]);
        } else if (order[i] != in.right[i]) {
          ++changed;
          // A changed topping must become another topping; turning into a patty or bun would break
          // the burger's shape.
          EXPECT_TRUE(isTopping(order[i]));
        }
      }
      EXPECT_GE(changed, 1);
      EXPECT_LE(changed, type == 4 ? 2 : 1);
    });
  }
}

TEST(CravingsOrders, ChangedDonenessByRank) {
  struct Case {
    const char* name;
    int rank, cook;
  };
  for (const Case c : {Case{"rank 20, medium", 20, 4}, Case{"rank 10, rare", 10, 2}, Case{"rank 1, rare", 1, 2},
                       Case{"rank 1, medium", 1, 4}}) {
    SCOPED_TRACE(c.name);
    forManySeeds(input(usual(c.cook), c.rank), [&](const CravingsOrderInput& in) {
      const OrderList order = CravingsOrders(in).createWrongOrder(6);
      ASSERT_EQ(order.size(), in.right.size());
      // Rank 1 with a medium usual leaves no other cook, while rank 1 with a rare one leaves
      // medium.
      const std::vector<int> allowed = CravingsOrders::getCookAmountAvailable(c.rank, c.cook);
      int toppingsChanged = 0;
      for (size_t i = 0; i < order.size(); ++i) {
        if (in.right[i].isPatty()) {
          ASSERT_TRUE(order[i].isPatty());
          // With no other cook to give, the change falls to one topping.
          if (allowed.empty()) {
            EXPECT_EQ(order[i], in.right[i]);
          } else {
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), *order[i].cookLevel), allowed.end());
            // Place 1 of the usual is its first patty, so this holds every patty to the same new
            // cook.
            EXPECT_EQ(*order[i].cookLevel, *order[1].cookLevel);
          }
        } else {
          toppingsChanged += order[i] != in.right[i] ? 1 : 0;
        }
      }
      // Either the patties change or one topping does, never both.
      EXPECT_EQ(toppingsChanged, allowed.empty() ? 1 : 0);
    });
  }
}

TEST(CravingsOrders, SwapsTwoNeighboursBetweenTheBuns) {
  forManySeeds(input(usual(2), 20), [&](const CravingsOrderInput& in) {
    const OrderList order = CravingsOrders(in).createWrongOrder(7);
    ASSERT_EQ(order.size(), in.right.size());
    std::vector<size_t> differ;
    for (size_t i = 0; i < order.size(); ++i) {
      if (order[i] != in.right[i]) differ.push_back(i);
    }
    // The usual's middle pairs are all different tags but one pair of
    // patties, which a swap may still pick on its second try.
    if (differ.empty()) return;
    ASSERT_EQ(differ.size(), 2u);
    EXPECT_EQ(differ[1], differ[0] + 1);
    EXPECT_GE(differ[0], 1u);
    // The lower place of the pair runs from 1 to size - 3, which is 4 for the usual's seven
    // entries; its neighbour is then at most 5, just below the top bun at 6.
    EXPECT_LE(differ[0], in.right.size() - 3);
    EXPECT_EQ(order[differ[0]], in.right[differ[1]]);
    EXPECT_EQ(order[differ[1]], in.right[differ[0]]);
  });
}

TEST(CravingsOrders, TheSameCustomerLevelAndRoundGiveTheSameTicketsInTheSamePlaces) {
  const CravingsOrderInput in = input(usual(), 10, EIGHT, 9, 12);
  // Two separate makers are used, so equal tickets must come from the input and not from state
  // left in one of them.
  const CravingsTickets first = CravingsOrders(in).createTickets(4, 2);
  const CravingsTickets again = CravingsOrders(in).createTickets(4, 2);
  ASSERT_EQ(first.orders.size(), 4u);
  EXPECT_EQ(first.orders, again.orders);
  EXPECT_EQ(first.correct, again.correct);
  EXPECT_EQ(first.orders[static_cast<size_t>(first.correct)], in.right);
  CravingsOrderInput otherCustomer = in;
  otherCustomer.customer = 13;
  // Only the customer differs, which is enough to give other orders.
  EXPECT_NE(CravingsOrders(otherCustomer).createTickets(4, 2).orders, first.orders);
}

// Orders on which some change comes out as the usual itself, or has nothing
// to pick from: every round still shows exactly one ticket with the usual.
TEST(CravingsOrders, NoWrongTicketEverShowsTheUsual) {
  struct Case {
    const char* name;
    OrderList right;
    int rank;
    std::vector<std::string> unlocked;
  };
  // Each case takes something away that a change relies on. Between the buns of the two-patty
  // burger the only swap gives the same burger back, a cheese has nothing to become when cheese
  // alone is unlocked, and the full ticket already has the nine entries that are the limit.
  const std::vector<Case> cases = {
      {"no topping between the buns", {t("bun_heel"), p(4), t("bun_top")}, 1, EIGHT},
      {"no topping and none unlocked", {t("bun_heel"), p(4), t("bun_top")}, 1, {}},
      {"two equal patties only", {t("bun_heel"), p(4), p(4), t("bun_top")}, 1, {}},
      {"a topping with nothing to become", {t("bun_heel"), t("cheese"), p(4), t("bun_top")}, 1, {"cheese"}},
      {"a full ticket", {t("bun_heel"), p(4), t("cheese"), t("cheese"), t("cheese"), t("cheese"), t("cheese"), t("cheese"), t("bun_top")},
       1, {"cheese"}},
      {"the usual", usual(), 20, EIGHT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    forManySeeds(input(c.right, c.rank, c.unlocked), [&](const CravingsOrderInput& in) {
      for (int offset = 0; offset <= 3; ++offset) {
        const CravingsTickets tickets = CravingsOrders(in).createTickets(5, offset);
        ASSERT_EQ(tickets.orders.size(), 5u);
        int showingUsual = 0;
        for (const OrderList& order : tickets.orders) {
          expectBurgerShape(order);
          // Counting over all five tickets catches a wrong order that happens to equal the usual,
          // which checking the correct place alone would miss.
          showingUsual += CravingsOrders::ordersAreIdentical(order, in.right) ? 1 : 0;
        }
        EXPECT_EQ(showingUsual, 1) << "offset " << offset;
        EXPECT_EQ(tickets.orders[static_cast<size_t>(tickets.correct)], in.right);
      }
    });
  }
}

}  // namespace
