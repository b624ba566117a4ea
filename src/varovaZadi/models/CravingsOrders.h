#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "varovaZadi/data/CustomerOrder.h"
#include "varovaZadi/models/CravingsRules.h"

namespace varovaZadi {

// What the wrong tickets of one customer are made from: the favourite order
// as served today, the same order before locked toppings were dropped, the
// level, the customer's number, the player's rank and the toppings the
// player has unlocked. The same record always yields the same tickets.
struct CravingsOrderInput {
  OrderList right;
  OrderList full;
  int level = 1;
  int customer = 0;
  int rank = 1;
  std::vector<std::string> unlocked;
};

// One round's tickets: what each shows, left to right, and which is right.
struct CravingsTickets {
  std::vector<OrderList> orders;
  int correct = 0;
};

// Makes the wrong tickets of a round by changing the right order in one of
// seven ways: 1 to 3 a random burger of other toppings, 4 and 5 one or two
// toppings changed, 6 the doneness changed, 7 two neighbours swapped.
class CravingsOrders {
 public:
  static constexpr int CHANGE_TYPES = 7;
  // A wrong order that still shows the right one is made again from seeds
  // this far apart, this many times, before a change that cannot leave the
  // order as it was is used instead.
  static constexpr int REMAKE_SEED_STEP = 1000;
  static constexpr int REMAKE_ATTEMPTS = 3;

  explicit CravingsOrders(CravingsOrderInput input);

  // Every topping in the order the game lists them.
  static const std::array<std::string_view, 15>& toppingOrder();
  // The cooks the rank allows, less `removeThisAmount`.
  static std::vector<int> getCookAmountAvailable(int rank, int removeThisAmount = -1);
  // The unlocked toppings in the game's order, less the given tags.
  static std::vector<std::string> getAllToppings(const std::vector<std::string>& unlocked,
                                                 const std::vector<std::string>& removeTheseItems);
  static bool ordersAreIdentical(const OrderList& a, const OrderList& b);

  // The round's tickets: the right order and count - 1 wrong ones, with the
  // right one put back at a place drawn after all four wrong orders are made.
  CravingsTickets createTickets(int count, int offset);
  // One wrong order of a change type (1 to 7); `attempt` varies the seed.
  OrderList createWrongOrder(int changeType, int attempt = 0);

  const CravingsOrderInput& input() const { return input_; }
  CravingsRandom random;

 private:
  int cookUsed() const;
  std::vector<int> otherCooks() const;
  std::vector<std::string> otherToppings() const;
  // Nothing when the change cannot be made to this order.
  std::optional<OrderList> build(int changeType);
  OrderList randomBurger(int changeType);
  std::optional<OrderList> changeToppings(int most);
  std::optional<OrderList> changeDoneness();
  std::optional<OrderList> swapNeighbours();
  // A change that never leaves the order as it was.
  OrderList surelyDifferent();
  // The topping at a drawn place of the list; nothing when it is empty.
  std::optional<std::string> pickFrom(const std::vector<std::string>& list);

  CravingsOrderInput input_;
};

}  // namespace varovaZadi
