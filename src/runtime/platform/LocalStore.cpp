/*
 * Adds typed reads on top of a store's get, and implements a store held in a map. Each typed
 * getter looks the key up once and gives an empty result for an absent key, leaving the type check
 * to StoreValue. The provider creates a store on the first use of a name and returns the same one
 * after that.
 */
#include "runtime/platform/LocalStore.h"

namespace rt {

std::optional<double> LocalStore::getNumber(const std::string& key) const {
  const StoreValue* v = get(key);
  return v ? v->asNumber() : std::nullopt;
}

std::optional<std::string> LocalStore::getText(const std::string& key) const {
  const StoreValue* v = get(key);
  return v ? v->asText() : std::nullopt;
}

std::optional<bool> LocalStore::getBool(const std::string& key) const {
  const StoreValue* v = get(key);
  return v ? v->asBool() : std::nullopt;
}

const StoreValue::List* LocalStore::getList(const std::string& key) const {
  const StoreValue* v = get(key);
  return v ? v->asList() : nullptr;
}

bool LocalStore::isTruthy(const std::string& key) const {
  const StoreValue* v = get(key);
  return v && v->truthy();
}

bool MemoryStore::has(const std::string& key) const { return values_.count(key) > 0; }

const StoreValue* MemoryStore::get(const std::string& key) const {
  auto it = values_.find(key);
  // The pointer leads into the map and holds until the key is removed or the store cleared.
  return it == values_.end() ? nullptr : &it->second;
}

void MemoryStore::set(const std::string& key, StoreValue value) { values_[key] = std::move(value); }
void MemoryStore::remove(const std::string& key) { values_.erase(key); }
void MemoryStore::clear() { values_.clear(); }

FlushResult MemoryStore::flush() {
  ++flushCount_;
  if (!failure_.empty()) return {false, failure_};
  return {};
}

FlushResult MemoryStore::keepCopy() {
  // Tested before the failure, so an empty store succeeds even while set to fail.
  if (values_.empty()) return {};
  if (!failure_.empty()) return {false, failure_};
  copies_.push_back(values_);
  return {};
}

MemoryStore& MemoryStoreProvider::open(const std::string& name) {
  auto& slot = stores_[name];
  if (!slot) slot = std::make_unique<MemoryStore>();
  return *slot;
}

}  // namespace rt
