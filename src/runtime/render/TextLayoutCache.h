#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/render/TextLayout.h"

namespace rt {

class FontLibrary;
class TextField;

// The laid-out text of each field, kept until the field changes or goes, so
// that measuring and drawing a field that did not change costs nothing.
class TextLayoutCache {
 public:
  static constexpr size_t kMaxEntries = 1024;
  // Every this many lookups, and whenever the cache has grown by this many
  // layouts, the layouts of fields that are gone are let go (a layout's
  // weak reference also keeps its field's memory), so that screens made
  // and dropped day after day leave nothing behind long before the cache
  // is full, whether a frame is drawn or only text is measured.
  static constexpr uint64_t kSweepEvery = 4096;
  static constexpr size_t kSweepAfterGrowth = 64;

  explicit TextLayoutCache(const FontLibrary& fonts) : fonts_(fonts) {}

  // The layout of the field as it stands now. Valid until the next call.
  const TextLayout& layoutFor(const TextField& field);
  const FontLibrary& fonts() const { return fonts_; }
  size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const DisplayObject> field;  // tells a reused address from the same field
    uint64_t version = 0;
    uint64_t lastUse = 0;
    std::unique_ptr<TextLayout> layout;
  };
  void trim();
  void sweep();

  const FontLibrary& fonts_;
  std::unordered_map<const TextField*, Entry> entries_;
  std::unique_ptr<TextLayout> uncached_;  // fields not held by a shared_ptr
  uint64_t clock_ = 0;
  size_t sizeAfterSweep_ = 0;
};

}  // namespace rt
