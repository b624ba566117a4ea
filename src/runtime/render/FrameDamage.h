#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace rt {

// A rectangle of whole device pixels, [x1, x2) by [y1, y2).
struct PixelRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int width() const { return x2 - x1; }
  int height() const { return y2 - y1; }
  bool empty() const { return x2 <= x1 || y2 <= y1; }
  bool overlaps(const PixelRect& o) const { return x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2; }
  bool operator==(const PixelRect&) const = default;
};

// One step of drawing a frame: who drew it (an object, and which of its
// steps), a key of everything that decides its pixels, and the device
// pixels it can touch.
struct DrawRecord {
  const void* id = nullptr;
  uint32_t part = 0;
  uint64_t key = 0;
  PixelRect bounds;
};

// What a retained frame showed last time, so that the next frame redraws
// only where it differs: the steps that came, went, changed or swapped
// places, old place and new. Whatever else changes the frame as a whole
// (its size, who draws it, the quality, the background) redraws all of it.
class FrameDamage {
 public:
  // Everything outside the steps that decides the frame's pixels.
  struct Setting {
    uint64_t renderer = 0;
    int width = 0, height = 0;
    int quality = 0;
    bool caching = true;
    uint32_t background = 0;
    bool operator==(const Setting&) const = default;
  };
  static constexpr int kTile = 16;

  // Compares this frame's steps with the last frame's and works out what
  // to redraw: nothing, some rectangles, or the whole frame (when there is
  // no last frame to build on or most of it changed).
  template <class Records>
  void compare(const Setting& setting, const Records& records) {
    begin(setting);
    if (!full_) {
      for (const auto& r : records) note(r.id, r.part, r.key, r.bounds);
    }
    finish();
  }
  // Remembers this frame's steps for the next one, once it is drawn.
  template <class Records>
  void keep(const Records& records) {
    last_.clear();
    last_.reserve(records.size());
    for (const auto& r : records) last_.push_back(DrawRecord{r.id, r.part, r.key, r.bounds});
    kept_ = true;
  }
  // The next frame redraws everything (the pixels are gone or were drawn by
  // someone else).
  void forget();

  bool full() const { return full_; }
  // What this frame redraws: the whole frame when full().
  const std::vector<PixelRect>& rects() const { return rects_; }
  // Whether a step over `bounds` has anything to redraw.
  bool touches(const PixelRect& bounds) const;
  // The share of the frame redrawn, 0 to 1.
  double share() const;

 private:
  void begin(const Setting& setting);
  void note(const void* id, uint32_t part, uint64_t key, const PixelRect& bounds);
  void finish();
  void damage(const PixelRect& r);

  Setting setting_;
  bool kept_ = false;
  bool full_ = true;
  std::vector<DrawRecord> last_;
  struct Seen {
    size_t index = 0;
    bool matched = false;
  };
  struct IdPart {
    const void* id;
    uint32_t part;
    bool operator==(const IdPart&) const = default;
  };
  struct IdPartHash {
    size_t operator()(const IdPart& k) const {
      return std::hash<const void*>()(k.id) ^ (static_cast<size_t>(k.part) * 0x9e3779b97f4a7c15ull);
    }
  };
  std::unordered_map<IdPart, Seen, IdPartHash> lastIndex_;
  size_t furthest_ = 0;  // the latest place in the last frame met so far, plus 1
  int columns_ = 0, rows_ = 0;
  std::vector<uint8_t> tiles_;
  std::vector<PixelRect> rects_;
};

}  // namespace rt
