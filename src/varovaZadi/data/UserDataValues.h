#pragma once

// Reading the user data's lists and stored values safely: a stored slot is
// outside input, and list positions arrive as numbers from many callers.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform/LocalStore.h"

namespace varovaZadi::userdata {

// A whole, non-negative number that can index a list; nothing otherwise.
inline std::optional<size_t> indexOf(double v) {
  if (!std::isfinite(v) || v < 0 || v != std::floor(v) || v > 1e15) return std::nullopt;
  return static_cast<size_t>(v);
}

inline double entry(const std::vector<double>& list, long long i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : 0;
}

inline double* entryPtr(std::vector<double>& list, long long i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

inline void padTo(std::vector<double>& list, size_t size) {
  if (list.size() < size) list.resize(size, 0);
}

// A stored number that counts as present: a finite number other than 0.
inline std::optional<double> presentNumber(const rt::LocalStore& store, const std::string& key) {
  const auto n = store.getNumber(key);
  if (!n || !std::isfinite(*n) || *n == 0) return std::nullopt;
  return n;
}

// The presence rule of a save slot: its rank is a number, neither 0 nor
// not-a-number. A rank of any other type leaves the slot empty.
inline bool holdsSlot(const rt::LocalStore& store) {
  const auto rank = store.getNumber("rank");
  return rank && *rank != 0 && !std::isnan(*rank);
}

// A stored count: present, else the fallback; below 0 reads as 0.
inline double storedCount(const rt::LocalStore& store, const std::string& key, double fallback) {
  const auto n = presentNumber(store, key);
  if (!n) return fallback;
  return *n < 0 ? 0 : *n;
}

// A stored rank or day: 1 or more, else 1.
inline double storedOrdinal(const rt::LocalStore& store, const std::string& key) {
  const auto n = store.getNumber(key);
  return n && std::isfinite(*n) && *n >= 1 ? *n : 1;
}

// A stored list of numbers, at most `limit` of them (the size the save
// format gives the list: anything past it means nothing and would only be
// written back); entries of another type read as 0, and with nonNegative so
// do negative ones. Nothing when the key holds no list.
inline std::optional<std::vector<double>> storedNumbers(const rt::LocalStore& store, const std::string& key,
                                                        bool nonNegative, size_t limit) {
  const rt::StoreValue::List* list = store.getList(key);
  if (!list) return std::nullopt;
  std::vector<double> out;
  out.reserve(std::min(list->size(), limit));
  for (const auto& v : *list) {
    if (out.size() == limit) break;
    const auto n = v.asNumber();
    double value = n && std::isfinite(*n) ? *n : 0;
    if (nonNegative && value < 0) value = 0;
    out.push_back(value);
  }
  return out;
}

inline rt::StoreValue::List toStoreList(const std::vector<double>& list) {
  return rt::StoreValue::List(list.begin(), list.end());
}

}  // namespace varovaZadi::userdata
