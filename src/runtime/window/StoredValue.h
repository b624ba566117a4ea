#pragma once

#include <optional>
#include <string>

#include "runtime/platform/LocalStore.h"

namespace rt {

// The value a store keeps for a key as its last flush left it: read afresh
// from the store's file for stores kept in files (so a value set but never
// flushed does not count), from the store itself for stores in memory.
// Empty, with the reason in `why`, when there is none.
std::optional<StoreValue> readStoredValue(StoreProvider& stores, const std::string& store, const std::string& key,
                                          std::string* why);

}  // namespace rt
