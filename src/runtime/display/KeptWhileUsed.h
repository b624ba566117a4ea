#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace rt {

// Things made by code on first ask and kept for the next ask, as long as
// they go on being wanted: sweep() lets go of each one that nothing outside
// holds and that nobody asked for since the sweep before. A long session
// then keeps what the last stretch of play used, not everything it ever
// showed, and what comes back is made again.
template <class Key, class T>
class KeptWhileUsed {
 public:
  // Whether something outside the cache holds a value (a value made for
  // it alone may be held through its parts too).
  using Held = std::function<bool(const std::shared_ptr<T>&)>;

  KeptWhileUsed() = default;
  explicit KeptWhileUsed(Held held) : held_(std::move(held)) {}

  // The kept value, or null; asking counts as use.
  std::shared_ptr<T> find(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    it->second.asked = sweeps_;
    return it->second.value;
  }

  template <class Make>
  std::shared_ptr<T> get(const Key& key, Make&& make) {
    if (auto found = find(key)) return found;
    std::shared_ptr<T> made = make();
    if (made) keep(key, made);
    return made;
  }

  void keep(const Key& key, std::shared_ptr<T> value) { entries_[key] = Entry{std::move(value), sweeps_}; }

  // Returns how many went.
  size_t sweep() {
    size_t gone = 0;
    for (auto it = entries_.begin(); it != entries_.end();) {
      if (it->second.asked < sweeps_ && !heldOutside(it->second.value)) {
        it = entries_.erase(it);
        ++gone;
      } else {
        ++it;
      }
    }
    ++sweeps_;
    return gone;
  }

  size_t size() const { return entries_.size(); }
  void clear() { entries_.clear(); }

 private:
  bool heldOutside(const std::shared_ptr<T>& value) const {
    return value.use_count() > 1 || (held_ && held_(value));
  }

  struct Entry {
    std::shared_ptr<T> value;
    uint64_t asked = 0;  // the sweep count when last asked for
  };
  std::map<Key, Entry> entries_;
  Held held_;
  uint64_t sweeps_ = 0;
};

}  // namespace rt
