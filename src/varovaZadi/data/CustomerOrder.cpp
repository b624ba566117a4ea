/*
 * Builds an order by appending entries, with only patties given a cook level, and reads it back by
 * index or as comma-joined text.
 */
#include "varovaZadi/data/CustomerOrder.h"

namespace varovaZadi {

std::string CustomerOrder::cookLevelName(int cookLevel) {
  switch (cookLevel) {
    case RARE: return "rare";
    case MEDIUM: return "medium";
    case WELLDONE: return "welldone";
    default: return "";
  }
}

void CustomerOrder::addTopping(const std::string& tag) { toppings.push_back({tag, std::nullopt}); }

void CustomerOrder::addPatty(int cookLevel) { toppings.push_back({PATTY, cookLevel}); }

std::optional<std::string> CustomerOrder::getToppingName(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= toppings.size()) return std::nullopt;
  return toppings[static_cast<size_t>(i)].tag;
}

std::string CustomerOrder::toText() const {
  std::string text;
  for (const OrderEntry& entry : toppings) {
    if (!text.empty()) text += ',';
    text += entry.tag;
    // The level follows its tag as a field of its own, so a heel, a medium patty and a top give
    // "bun_heel,patty,4,bun_top".
    if (entry.cookLevel) text += ',' + std::to_string(*entry.cookLevel);
  }
  return text;
}

}  // namespace varovaZadi
