#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/platform/StoreValue.h"

namespace rt {

struct FlushResult {
  bool ok = true;
  std::string message;  // why it failed, when it did
};

// A named key-value store that persists on the device. Values read back are
// outside input: use the typed getters and treat a missing or mistyped value
// as absent.
class LocalStore {
 public:
  virtual ~LocalStore() = default;

  virtual bool has(const std::string& key) const = 0;
  // Null when the key is absent.
  virtual const StoreValue* get(const std::string& key) const = 0;
  virtual void set(const std::string& key, StoreValue value) = 0;
  virtual void remove(const std::string& key) = 0;
  virtual void clear() = 0;
  // Writes the store to the device. A failed flush leaves what was stored
  // before whole and says why.
  virtual FlushResult flush() = 0;
  // Before a caller replaces what the store holds: keeps a copy of it on the
  // device under a name of its own, which no store reads back, so that
  // nothing is lost. A store kept in a file copies the file as it stands,
  // what the store could not read of it included. A store that holds
  // nothing keeps nothing. When no copy can be kept the store refuses every
  // later flush, so what it held stays.
  virtual FlushResult keepCopy() = 0;

  std::optional<double> getNumber(const std::string& key) const;
  std::optional<std::string> getText(const std::string& key) const;
  std::optional<bool> getBool(const std::string& key) const;
  const StoreValue::List* getList(const std::string& key) const;
  // Present and truthy: the loose test the save slots apply to optional keys.
  bool isTruthy(const std::string& key) const;
};

// Opens stores by name (the scope path is always "/"). The provider owns the
// stores; the same name always gives the same store while the provider lives.
class StoreProvider {
 public:
  virtual ~StoreProvider() = default;
  virtual LocalStore& open(const std::string& name) = 0;
};

// A store that lives only in memory: the base of test fakes, and what a
// provider hands out when nothing may touch the disk.
class MemoryStore : public LocalStore {
 public:
  bool has(const std::string& key) const override;
  const StoreValue* get(const std::string& key) const override;
  void set(const std::string& key, StoreValue value) override;
  void remove(const std::string& key) override;
  void clear() override;
  FlushResult flush() override;
  FlushResult keepCopy() override;

  const std::map<std::string, StoreValue>& values() const { return values_; }
  int flushCount() const { return flushCount_; }
  // The next flushes and copies fail with this message until cleared with "".
  void failFlushesWith(std::string message) { failure_ = std::move(message); }
  // What keepCopy kept, oldest first (only this store keeps them in memory).
  const std::vector<std::map<std::string, StoreValue>>& copies() const { return copies_; }

 protected:
  std::map<std::string, StoreValue> values_;
  int flushCount_ = 0;
  std::string failure_;

 private:
  std::vector<std::map<std::string, StoreValue>> copies_;
};

class MemoryStoreProvider : public StoreProvider {
 public:
  MemoryStore& open(const std::string& name) override;

 private:
  std::map<std::string, std::unique_ptr<MemoryStore>> stores_;
};

}  // namespace rt
