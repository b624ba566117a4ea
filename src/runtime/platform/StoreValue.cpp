/*
 * Gives typed access to the variant inside a stored value, without converting between types: a
 * number asked for as text reads as empty. Scalars and texts come back as copies, lists as a
 * pointer into the value itself.
 */
#include "runtime/platform/StoreValue.h"

#include <cmath>

namespace rt {

std::optional<bool> StoreValue::asBool() const {
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  return std::nullopt;
}

std::optional<double> StoreValue::asNumber() const {
  if (auto* d = std::get_if<double>(&v_)) return *d;
  return std::nullopt;
}

std::optional<std::string> StoreValue::asText() const {
  if (auto* s = std::get_if<std::string>(&v_)) return *s;
  return std::nullopt;
}

const StoreValue::List* StoreValue::asList() const { return std::get_if<List>(&v_); }
StoreValue::List* StoreValue::asList() { return std::get_if<List>(&v_); }

bool StoreValue::truthy() const {
  if (isNull()) return false;
  if (auto* b = std::get_if<bool>(&v_)) return *b;
  // NaN compares unequal to 0.0, so it needs a test of its own.
  if (auto* d = std::get_if<double>(&v_)) return *d != 0.0 && !std::isnan(*d);
  if (auto* s = std::get_if<std::string>(&v_)) return !s->empty();
  return true;
}

}  // namespace rt
