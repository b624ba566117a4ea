#include "runtime/render/FrameDamage.h"

#include <algorithm>

namespace rt {

void FrameDamage::forget() {
  kept_ = false;
  last_.clear();
}

void FrameDamage::begin(const Setting& setting) {
  full_ = !kept_ || !(setting == setting_);
  setting_ = setting;
  columns_ = (setting.width + kTile - 1) / kTile;
  rows_ = (setting.height + kTile - 1) / kTile;
  tiles_.assign(static_cast<size_t>(std::max(0, columns_)) * static_cast<size_t>(std::max(0, rows_)), 0);
  rects_.clear();
  lastIndex_.clear();
  furthest_ = 0;
  if (full_) return;
  for (size_t i = 0; i < last_.size(); ++i) {
    // A step met twice (which one tree never draws) pairs with nothing.
    auto [it, fresh] = lastIndex_.try_emplace(IdPart{last_[i].id, last_[i].part}, Seen{i, false});
    if (!fresh) {
      damage(last_[i].bounds);
      damage(last_[it->second.index].bounds);
      it->second.matched = true;
    }
  }
}

void FrameDamage::damage(const PixelRect& r) {
  const int x1 = std::max(r.x1, 0), y1 = std::max(r.y1, 0);
  const int x2 = std::min(r.x2, setting_.width), y2 = std::min(r.y2, setting_.height);
  if (x2 <= x1 || y2 <= y1) return;
  const int c1 = x1 / kTile, c2 = (x2 - 1) / kTile, r1 = y1 / kTile, r2 = (y2 - 1) / kTile;
  for (int row = r1; row <= r2; ++row) {
    std::fill_n(tiles_.begin() + static_cast<ptrdiff_t>(row) * columns_ + c1, c2 - c1 + 1, uint8_t{1});
  }
}

void FrameDamage::note(const void* id, uint32_t part, uint64_t key, const PixelRect& bounds) {
  const auto it = lastIndex_.find(IdPart{id, part});
  if (it == lastIndex_.end() || it->second.matched) {
    damage(bounds);
    return;
  }
  it->second.matched = true;
  const DrawRecord& old = last_[it->second.index];
  // A step now drawn before one it used to follow has swapped places with
  // it: where the two overlap, the order shows. The later of any such pair
  // is the one found out of order here, and its bounds hold the overlap.
  const bool outOfOrder = it->second.index < furthest_;
  furthest_ = std::max(furthest_, it->second.index + 1);
  if (outOfOrder || old.key != key || !(old.bounds == bounds)) {
    damage(old.bounds);
    damage(bounds);
  }
}

void FrameDamage::finish() {
  if (full_) {
    rects_.push_back(PixelRect{0, 0, setting_.width, setting_.height});
    return;
  }
  for (const auto& [id, seen] : lastIndex_) {
    if (!seen.matched) damage(last_[seen.index].bounds);
  }
  const auto damaged = static_cast<size_t>(std::count(tiles_.begin(), tiles_.end(), uint8_t{1}));
  // Past half the frame, clipping to many pieces saves little over drawing it all.
  if (damaged * 2 > tiles_.size()) {
    full_ = true;
    rects_.push_back(PixelRect{0, 0, setting_.width, setting_.height});
    return;
  }
  // Runs of damaged tiles, row by row; a run continues one of the same
  // columns in the row above.
  std::vector<size_t> open;  // rects_ still growing downwards, by index
  std::vector<size_t> next;
  for (int row = 0; row < rows_; ++row) {
    next.clear();
    const uint8_t* line = tiles_.data() + static_cast<ptrdiff_t>(row) * columns_;
    const int y1 = row * kTile, y2 = std::min(y1 + kTile, setting_.height);
    for (int c = 0; c < columns_;) {
      if (!line[c]) {
        ++c;
        continue;
      }
      const int start = c;
      while (c < columns_ && line[c]) ++c;
      const int x1 = start * kTile, x2 = std::min(c * kTile, setting_.width);
      const auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
        return rects_[i].x1 == x1 && rects_[i].x2 == x2 && rects_[i].y2 == y1;
      });
      if (above != open.end()) {
        rects_[*above].y2 = y2;
        next.push_back(*above);
      } else {
        rects_.push_back(PixelRect{x1, y1, x2, y2});
        next.push_back(rects_.size() - 1);
      }
    }
    open.swap(next);
  }
}

bool FrameDamage::touches(const PixelRect& bounds) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const PixelRect& r) { return r.overlaps(bounds); });
}

double FrameDamage::share() const {
  const double area = static_cast<double>(setting_.width) * setting_.height;
  if (area <= 0) return 0;
  double drawn = 0;
  for (const PixelRect& r : rects_) drawn += static_cast<double>(r.width()) * r.height();
  return drawn / area;
}

}  // namespace rt
