#pragma once

#include <optional>
#include <string>
#include <vector>

namespace varovaZadi {

// One part of an ordered burger: a topping tag, or "patty" with the doneness
// wanted in eighths of the full cook time (2 rare, 4 medium, 6 well-done).
// Only a patty added through addPatty carries a cook level.
struct OrderEntry {
  std::string tag;
  std::optional<int> cookLevel;

  bool isPatty() const { return cookLevel.has_value(); }
  bool operator==(const OrderEntry&) const = default;
};

// An order as it travels through the game: entries from the bottom bun up.
using OrderList = std::vector<OrderEntry>;

// An order being put together, bottom to top. It only grows by appends.
class CustomerOrder {
 public:
  static constexpr const char* BUN_HEEL = "bun_heel";
  static constexpr const char* BUN_TOP = "bun_top";
  static constexpr const char* LETTUCE = "lettuce";
  static constexpr const char* TOMATO = "tomato";
  static constexpr const char* ONION = "onion";
  static constexpr const char* PICKLE = "pickle";
  static constexpr const char* PATTY = "patty";
  static constexpr const char* CHEESE = "cheese";
  static constexpr const char* KETCHUP = "ketchup";
  static constexpr const char* MUSTARD = "mustard";
  static constexpr const char* MAYO = "mayo";
  static constexpr const char* BBQ = "bbq";
  static constexpr const char* SWISS = "swiss";
  static constexpr const char* PEPPERJACK = "pepperjack";
  static constexpr const char* SPECIAL = "special";
  static constexpr const char* ONIONRING = "onionring";
  static constexpr const char* MUSHROOM = "mushroom";
  static constexpr const char* BACON = "bacon";

  // The doneness words by which the build, the grading, the badges and the
  // catalogue name cook levels 2, 4 and 6.
  static constexpr int RARE = 2;
  static constexpr int MEDIUM = 4;
  static constexpr int WELLDONE = 6;
  // "rare", "medium", "welldone" for those levels, "" for any other.
  static std::string cookLevelName(int cookLevel);

  void addTopping(const std::string& tag);
  void addPatty(int cookLevel = MEDIUM);

  // A copy of the entries, which the caller may rearrange freely.
  OrderList getOrderAsArray() const { return toppings; }
  // The tag of entry i, or nothing past the end.
  std::optional<std::string> getToppingName(int i) const;

  const OrderList& entries() const { return toppings; }
  size_t size() const { return toppings.size(); }
  // Tags and cook levels joined by commas, as the logs show an order.
  std::string toText() const;

 private:
  OrderList toppings;
};

}  // namespace varovaZadi
