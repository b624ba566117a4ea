#pragma once

// Reading the user data's lists and stored values safely: a stored slot is
// outside input, and list positions arrive as numbers from many callers.
//
// The store keeps every number as a double, and older slots hold whole
// numbers written either way (1 or 1.0). Where the record keeps a whole
// number, a stored one reads as itself and one with a fraction as its
// floor; values past what the record can hold stop at its limit.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform/LocalStore.h"

namespace varovaZadi::userdata {

// No count, points total or sum of money in a slot comes near this; it
// leaves room to add a day's takings without overflow.
inline constexpr int kLargestCount = 1'000'000'000;
// Past this rank the points a rank needs no longer fit a count; no rank
// after the first few dozen brings anything new.
inline constexpr int kLargestRank = 3000;
inline constexpr int kLargestDay = 1'000'000;

// A finite number as a whole one: its floor, kept within [lowest, highest].
inline int wholeWithin(double v, int lowest, int highest) {
  const double f = std::floor(v);
  if (f <= lowest) return lowest;
  if (f >= highest) return highest;
  return static_cast<int>(f);
}

// A whole, non-negative number that can index a list; nothing otherwise.
inline std::optional<size_t> indexOf(double v) {
  if (!std::isfinite(v) || v < 0 || v != std::floor(v) || v > 1e15) return std::nullopt;
  return static_cast<size_t>(v);
}

template <class T>
T entry(const std::vector<T>& list, long long i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : T{};
}

template <class T>
T* entryPtr(std::vector<T>& list, long long i) {
  return i >= 0 && static_cast<size_t>(i) < list.size() ? &list[static_cast<size_t>(i)] : nullptr;
}

template <class T>
void padTo(std::vector<T>& list, size_t size) {
  if (list.size() < size) list.resize(size, T{});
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
inline int storedCount(const rt::LocalStore& store, const std::string& key, int fallback) {
  const auto n = presentNumber(store, key);
  if (!n) return fallback;
  return wholeWithin(*n, 0, kLargestCount);
}

// A stored rank or day: 1 or more, else 1.
inline int storedOrdinal(const rt::LocalStore& store, const std::string& key, int largest) {
  const auto n = store.getNumber(key);
  return n && std::isfinite(*n) && *n >= 1 ? wholeWithin(*n, 1, largest) : 1;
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

// The same list read as whole numbers.
inline std::optional<std::vector<int>> storedWholeNumbers(const rt::LocalStore& store, const std::string& key,
                                                          bool nonNegative, size_t limit) {
  auto numbers = storedNumbers(store, key, nonNegative, limit);
  if (!numbers) return std::nullopt;
  std::vector<int> out;
  out.reserve(numbers->size());
  for (double v : *numbers) out.push_back(wholeWithin(v, -kLargestCount, kLargestCount));
  return out;
}

template <class T>
rt::StoreValue::List toStoreList(const std::vector<T>& list) {
  return rt::StoreValue::List(list.begin(), list.end());
}

}  // namespace varovaZadi::userdata
