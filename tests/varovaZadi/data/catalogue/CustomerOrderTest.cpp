/*
 * Checks the container for one burger: layers are appended in sequence, read back by index, or
 * taken out as a copy that can change without touching the order. The cook level, rather than the
 * tag, is what makes an entry a patty.
 */
#include <gtest/gtest.h>

#include "CatalogueFixture.h"

using varovaZadi::CustomerOrder;

TEST(CustomerOrder, GrowsByAppendsAndHandsOutCopies) {
  CustomerOrder order;
  EXPECT_TRUE(order.getOrderAsArray().empty());
  EXPECT_EQ(order.getToppingName(0), std::nullopt);

  order.addTopping(CustomerOrder::BUN_HEEL);
  // Without an argument the patty gets level 4, medium.
  order.addPatty();
  order.addPatty(CustomerOrder::WELLDONE);
  order.addTopping("anything at all");
  order.addTopping(CustomerOrder::BUN_TOP);
  EXPECT_EQ(textOf(order.getOrderAsArray()), "bun_heel, patty 4, patty 6, anything at all, bun_top");

  auto copy = order.getOrderAsArray();
  copy.erase(copy.begin());
  copy.push_back({"bacon", std::nullopt});
  EXPECT_EQ(order.size(), 5u);
  EXPECT_EQ(order.getOrderAsArray().front().tag, "bun_heel");

  const struct {
    int index;
    std::optional<std::string> name;
  } names[] = {{0, "bun_heel"}, {1, "patty"}, {4, "bun_top"}, {5, std::nullopt}, {-1, std::nullopt}};
  for (const auto& n : names) EXPECT_EQ(order.getToppingName(n.index), n.name) << n.index;
}

TEST(CustomerOrder, OnlyPattiesCarryACookLevel) {
  CustomerOrder order;
  // Added as a plain topping, this entry has the tag "patty" but no cook level, so isPatty() is
  // false and the text shows no number after it.
  order.addTopping(CustomerOrder::PATTY);
  order.addPatty(CustomerOrder::RARE);
  EXPECT_FALSE(order.entries()[0].isPatty());
  EXPECT_TRUE(order.entries()[1].isPatty());
  EXPECT_EQ(order.toText(), "patty,patty,2");
  EXPECT_EQ(CustomerOrder::cookLevelName(2), "rare");
  EXPECT_EQ(CustomerOrder::cookLevelName(4), "medium");
  EXPECT_EQ(CustomerOrder::cookLevelName(6), "welldone");
  EXPECT_EQ(CustomerOrder::cookLevelName(3), "");
}
