#include "runtime/render/TextLayoutCache.h"

#include <algorithm>
#include <vector>

#include "runtime/display/TextField.h"

namespace rt {

const TextLayout& TextLayoutCache::layoutFor(const TextField& field) {
  if (++clock_ % kSweepEvery == 0 || entries_.size() >= sizeAfterSweep_ + kSweepAfterGrowth) sweep();
  std::weak_ptr<const DisplayObject> owner = field.weak_from_this();
  if (owner.expired()) {
    uncached_ = std::make_unique<TextLayout>(fonts_, field);
    return *uncached_;
  }
  Entry& e = entries_[&field];
  if (!e.layout || e.version != field.version() || e.field.lock().get() != &field) {
    e.layout = std::make_unique<TextLayout>(fonts_, field);
    e.version = field.version();
    e.field = owner;
  }
  e.lastUse = clock_;
  if (entries_.size() > kMaxEntries) {
    const TextLayout* keep = e.layout.get();
    trim();
    auto it = entries_.find(&field);
    if (it != entries_.end() && it->second.layout.get() == keep) return *keep;
    return layoutFor(field);
  }
  return *e.layout;
}

void TextLayoutCache::sweep() {
  std::erase_if(entries_, [](const auto& kv) { return kv.second.field.expired(); });
  sizeAfterSweep_ = entries_.size();
}

void TextLayoutCache::trim() {
  // Fields that are gone first, then the least recently used half.
  sweep();
  if (entries_.size() <= kMaxEntries / 2) return;
  std::vector<uint64_t> uses;
  uses.reserve(entries_.size());
  for (const auto& kv : entries_) uses.push_back(kv.second.lastUse);
  auto mid = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() / 2);
  std::nth_element(uses.begin(), mid, uses.end());
  const uint64_t cutoff = *mid;
  std::erase_if(entries_, [cutoff](const auto& kv) { return kv.second.lastUse < cutoff; });
  // Growth is counted from what is left, or the next growth sweep would
  // wait for more entries than the cache holds.
  sizeAfterSweep_ = entries_.size();
}

}  // namespace rt
