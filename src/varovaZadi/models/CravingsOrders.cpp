/*
 * Builds the set of order tickets among which one is the customer's own. createTickets() makes
 * each wrong order through createWrongOrder(), which seeds the shared random source, tries the
 * asked change and falls back to others if that change is impossible. A result equal to the right
 * order is remade with other seeds and at last replaced by surelyDifferent(). The right order is
 * then inserted at a random place. Draws come from one seeded sequence, so adding, removing or
 * reordering a draw changes the tickets that follow from it.
 */
#include "varovaZadi/models/CravingsOrders.h"

#include <algorithm>
#include <utility>

#include "api/utils/Tracer.h"

namespace varovaZadi {

using api::Tracer;

namespace {

// getAllToppings returns tags in this order, so the order also decides which topping a given
// random place stands for.
constexpr std::array<std::string_view, 15> TOPPINGS{
    "cheese", "pepperjack", "swiss", "lettuce", "tomato",  "onion",    "pickle",   "ketchup",
    "mustard", "mayo",      "bbq",   "special", "bacon",   "mushroom", "onionring",
};

// A random burger stops growing at this many entries, before its top bun.
constexpr size_t BURGER_MOST = 8;
// Each try adds at most one entry and may add none, so the burger often stays below its size
// limit.
constexpr int BURGER_TRIES = 9;
constexpr double TOPPING_FIRST = 0.5;
constexpr double SECOND_PATTY = 0.1;
// With draws even between 0 and 1, a try on a one-patty burger adds a patty at 0.1, a topping at
// 0.9 * 0.7 = 0.63 and nothing at 0.27.
constexpr double TOPPING_MORE = 0.7;

bool isBun(const OrderEntry& entry) {
  return entry.tag == CustomerOrder::BUN_HEEL || entry.tag == CustomerOrder::BUN_TOP;
}

bool isTopping(const OrderEntry& entry) { return !entry.isPatty() && !isBun(entry); }

OrderEntry patty(int cook) { return OrderEntry{CustomerOrder::PATTY, cook}; }

bool contains(const std::vector<std::string>& list, const std::string& tag) {
  return std::find(list.begin(), list.end(), tag) != list.end();
}

std::string joined(const std::vector<std::string>& tags) {
  std::string text;
  for (const std::string& tag : tags) text += (text.empty() ? "" : ",") + tag;
  return text;
}

}  // namespace

CravingsOrders::CravingsOrders(CravingsOrderInput input) : input_(std::move(input)) {}

const std::array<std::string_view, 15>& CravingsOrders::toppingOrder() { return TOPPINGS; }

std::vector<int> CravingsOrders::getCookAmountAvailable(int rank, int removeThisAmount) {
  std::vector<int> cooks;
  if (rank >= 17) {
    cooks = {CustomerOrder::RARE, CustomerOrder::MEDIUM, CustomerOrder::WELLDONE};
  } else if (rank >= 9) {
    cooks = {CustomerOrder::RARE, CustomerOrder::MEDIUM};
  } else {
    cooks = {CustomerOrder::MEDIUM};
  }
  // Zero, which cookUsed returns for an order without a patty, removes nothing. At rank 12,
  // removing medium leaves only rare; at rank 5 it leaves an empty list, which callers must
  // handle.
  std::erase(cooks, removeThisAmount);
  return cooks;
}

std::vector<std::string> CravingsOrders::getAllToppings(const std::vector<std::string>& unlocked,
                                                        const std::vector<std::string>& removeTheseItems) {
  std::vector<std::string> toppings;
  for (std::string_view tag : TOPPINGS) {
    const std::string name(tag);
    if (contains(unlocked, name) && !contains(removeTheseItems, name)) toppings.push_back(name);
  }
  return toppings;
}

// Position counts as well as content, so an order with two different neighbours swapped is not
// identical.
bool CravingsOrders::ordersAreIdentical(const OrderList& a, const OrderList& b) { return a == b; }

int CravingsOrders::cookUsed() const {
  for (const OrderEntry& entry : input_.right) {
    // The first patty speaks for the whole order, and a patty entry must carry a cook level.
    if (entry.isPatty()) return *entry.cookLevel;
  }
  return 0;
}

std::vector<int> CravingsOrders::otherCooks() const { return getCookAmountAvailable(input_.rank, cookUsed()); }

std::vector<std::string> CravingsOrders::otherToppings() const {
  // Neither the customer's toppings of today nor those dropped for being
  // locked: a random burger shares nothing with the favourite.
  std::vector<std::string> leaveOut;
  for (const OrderEntry& entry : input_.right) leaveOut.push_back(entry.tag);
  for (const OrderEntry& entry : input_.full) {
    if (!contains(leaveOut, entry.tag)) leaveOut.push_back(entry.tag);
  }
  return getAllToppings(input_.unlocked, leaveOut);
}

std::optional<std::string> CravingsOrders::pickFrom(const std::vector<std::string>& list) {
  const int place = random.pick(list.size());
  // A negative place means there was nothing to pick from.
  if (place < 0) return std::nullopt;
  return list[static_cast<size_t>(place)];
}

OrderList CravingsOrders::createWrongOrder(int changeType, int attempt) {
  // Seeding afresh here makes each wrong order independent of how many draws the one before it
  // used. The attempt shifts the seed, so a remake can come out differently.
  random.setRandomSeed(changeType + input_.level + input_.customer + attempt * REMAKE_SEED_STEP);
  // This block only logs; the lists have no effect on the order built.
  if (changeType == 1) {
    std::vector<std::string> current;
    for (const OrderEntry& entry : input_.right) current.push_back(entry.tag);
    std::vector<std::string> doNotUse;
    for (const OrderEntry& entry : input_.full) {
      if (!contains(current, entry.tag)) doNotUse.push_back(entry.tag);
    }
    Tracer::log("Full-Order items that are not in the Current-Order:");
    Tracer::log(joined(doNotUse));
  }
  Tracer::log("Creating Wrong Order " + std::to_string(changeType));
  int type = changeType;
  // Without another cook level the doneness cannot change, so one topping is changed instead.
  if (type == 6 && otherCooks().empty()) type = 5;
  if (std::optional<OrderList> made = build(type)) return *made;
  // The change cannot be made to this order: the first one that can, in
  // an order that ends with the random burger, which always can.
  for (int fallback : {6, 5, 7, 1}) {
    if (fallback == type) continue;
    if (std::optional<OrderList> made = build(fallback)) return *made;
  }
  return randomBurger(1);
}

std::optional<OrderList> CravingsOrders::build(int type) {
  switch (type) {
    case 1:
    case 2:
    case 3: return randomBurger(type);
    case 4: return changeToppings(2);
    case 5:
      // The value is dropped on purpose of the sequence alone: the topping pick then uses a later
      // draw.
      random.randomize();
      return changeToppings(1);
    case 6: return changeDoneness();
    case 7: return swapNeighbours();
    // An offset in createTickets can push the type past 7; such a type lands here and takes the
    // first fallback that works.
    default: return std::nullopt;
  }
}

OrderList CravingsOrders::randomBurger(int type) {
  if (type == 2) random.randomize();
  const int used = cookUsed();
  int cook = used;
  const std::vector<int> cooks = otherCooks();
  if (!cooks.empty()) cook = cooks[static_cast<size_t>(random.pick(cooks.size()))];
  // Type 2 keeps the customer's cook. The pick above is still drawn, so the later draws do not
  // depend on this choice.
  if (type == 2) cook = used;
  // An order without a patty has no cook to keep; its burger gets medium.
  if (cook == 0) cook = CustomerOrder::MEDIUM;

  const std::vector<std::string> toppings = otherToppings();
  OrderList burger{{CustomerOrder::BUN_HEEL, std::nullopt}};
  std::string last;
  if (random.randomize() < TOPPING_FIRST) {
    if (std::optional<std::string> topping = pickFrom(toppings)) {
      burger.push_back({*topping, std::nullopt});
      last = *topping;
    }
  }
  burger.push_back(patty(cook));
  int patties = 1;
  // The limit is checked before each addition, so the burger holds at most 8 entries here and 9
  // with its top bun.
  for (int i = 0; i < BURGER_TRIES && burger.size() < BURGER_MOST; ++i) {
    // The draw comes before the patty count is tested, so it is used up even when a second patty
    // is no longer possible.
    if (random.randomize() < SECOND_PATTY && patties == 1) {
      burger.push_back(patty(cook));
      patties = 2;
    } else if (random.randomize() <= TOPPING_MORE) {
      std::optional<std::string> topping = pickFrom(toppings);
      if (!topping) continue;
      // One more pick when the topping repeats the last one, with a patty between them not
      // counting as a break. The second pick may repeat it again. It cannot be empty, because the
      // same list has just given a topping.
      if (*topping == last) topping = pickFrom(toppings);
      burger.push_back({*topping, std::nullopt});
      last = *topping;
    }
  }
  burger.push_back({CustomerOrder::BUN_TOP, std::nullopt});
  return burger;
}

std::optional<OrderList> CravingsOrders::changeToppings(int most) {
  OrderList changed;
  int count = 0;
  bool anyTopping = false;
  for (const OrderEntry& entry : input_.right) {
    // Toppings change from the bottom up until the limit is reached: with a limit of 1, cheese
    // below the patty changes and onion above it stays.
    if (!isTopping(entry) || count >= most) {
      changed.push_back(entry);
      continue;
    }
    anyTopping = true;
    // Only the entry's own tag is left out, so the new topping may be one the order already has
    // elsewhere.
    std::optional<std::string> other = pickFrom(getAllToppings(input_.unlocked, {entry.tag}));
    if (!other) {
      changed.push_back(entry);
      continue;
    }
    changed.push_back({*other, std::nullopt});
    ++count;
  }
  // An order with no topping between its buns is left as it was; one whose
  // toppings have nothing to become cannot be changed this way.
  if (anyTopping && count == 0) return std::nullopt;
  return changed;
}

std::optional<OrderList> CravingsOrders::changeDoneness() {
  const std::vector<int> cooks = otherCooks();
  if (cooks.empty()) return std::nullopt;
  // One pick serves all patties, so an order with two of them gets the same new level on both.
  const int cook = cooks[static_cast<size_t>(random.pick(cooks.size()))];
  OrderList changed = input_.right;
  for (OrderEntry& entry : changed) {
    if (entry.isPatty()) entry.cookLevel = cook;
  }
  return changed;
}

std::optional<OrderList> CravingsOrders::swapNeighbours() {
  const OrderList& right = input_.right;
  // Places 1 to size - 3: neither bun at the ends takes part.
  if (right.size() < 4) return std::nullopt;
  const size_t candidates = right.size() - 3;
  // With 6 entries there are 3 candidates, so i runs from 1 to 3 and the last possible swap is
  // places 3 and 4.
  size_t i = 1 + static_cast<size_t>(random.pick(candidates));
  // Swapping equal tags would show no change, so one more place is drawn. That one may be equal
  // too, and createTickets compares the result with the right order for this reason.
  if (right[i].tag == right[i + 1].tag) i = 1 + static_cast<size_t>(random.pick(candidates));
  OrderList swapped = right;
  std::swap(swapped[i], swapped[i + 1]);
  return swapped;
}

OrderList CravingsOrders::surelyDifferent() {
  const OrderList& right = input_.right;
  const bool hasPatty = std::any_of(right.begin(), right.end(), [](const OrderEntry& e) { return e.isPatty(); });
  // The first patty's cook is never among the other cooks.
  if (hasPatty) {
    if (std::optional<OrderList> made = changeDoneness()) return *made;
  }
  // A changed topping never stays what it was.
  if (std::optional<OrderList> made = changeToppings(1); made && !ordersAreIdentical(*made, right)) return *made;
  // Nothing to change in place: one entry more or, on a full ticket, one less.
  OrderList changed = right;
  if (changed.size() < 9) {
    auto at = std::find_if(changed.begin(), changed.end(), [](const OrderEntry& e) { return e.isPatty(); });
    const int cook = cookUsed() ? cookUsed() : CustomerOrder::MEDIUM;
    // The extra patty goes before the first one, or after the first entry if there is none. A
    // heel, medium patty and top with no other cook or topping to use becomes heel, patty, patty,
    // top.
    changed.insert(at == changed.end() ? changed.begin() + (changed.empty() ? 0 : 1) : at, patty(cook));
  } else {
    // The entry just below the last one goes, which keeps the top bun in place.
    changed.erase(changed.end() - 2);
  }
  return changed;
}

CravingsTickets CravingsOrders::createTickets(int count, int offset) {
  std::array<OrderList, CravingsRules::WRONG_ORDERS> wrong;
  // All wrong orders are built even when fewer tickets are wanted, so the draw for the correct
  // place below always follows the same last build.
  for (int k = 1; k <= CravingsRules::WRONG_ORDERS; ++k) wrong[static_cast<size_t>(k - 1)] = createWrongOrder(k + offset);
  for (int k = 1; k <= CravingsRules::WRONG_ORDERS; ++k) {
    OrderList& order = wrong[static_cast<size_t>(k - 1)];
    // Remade from the same seed it would come out the same again.
    for (int attempt = 1; attempt <= REMAKE_ATTEMPTS && ordersAreIdentical(order, input_.right); ++attempt) {
      order = createWrongOrder(k + offset, attempt);
    }
    // Reached with an identical order only when the remakes have run out, so no wrong ticket can
    // match the customer's order.
    if (ordersAreIdentical(order, input_.right)) order = surelyDifferent();
  }
  count = std::clamp(count, 1, CravingsRules::WRONG_ORDERS + 1);
  CravingsTickets tickets;
  for (int t = 1; t < count; ++t) tickets.orders.push_back(wrong[static_cast<size_t>(t - 1)]);
  tickets.correct = std::max(0, random.pick(static_cast<size_t>(count)));
  // With a count of 4 there are three wrong orders in the list and the place is 0 to 3. Place 3
  // equals the list's size and appends; a place of 2 puts the right order third and moves one
  // wrong order behind it.
  tickets.orders.insert(tickets.orders.begin() + tickets.correct, input_.right);
  return tickets;
}

}  // namespace varovaZadi
