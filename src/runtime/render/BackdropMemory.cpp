/*
 * Saves recopying a whole backdrop by tracking, in 16-pixel tiles, what each frame drew over it. A
 * frame runs through restore(), which repairs the tiles marked last time and opens a new record,
 * then note() or noteAll(), which mark tiles in that record, then end(), which stamps the target
 * and keeps the record. The next restore() trusts a kept record only if target, stamp, backdrop
 * serial, position and clip all match.
 */
#include "runtime/render/BackdropMemory.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <utility>

namespace rt {

namespace {
// Marks a frame target with the frame last drawn into it: a surface made
// anew, or drawn into by another renderer since, shows no stamp of ours.
const cairo_user_data_key_t kFrameStamp{};
// Shared by all instances, so two renderers drawing into one surface never leave the same stamp.
std::atomic<uint64_t> frameStamps{0};

// Gives 0 for a surface without a stamp, which no kept record matches since stamps start at 1.
uint64_t stampOf(cairo_surface_t* target) {
  return reinterpret_cast<uintptr_t>(cairo_surface_get_user_data(target, &kFrameStamp));
}

bool plainPixels(cairo_surface_t* s) {
  return cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE &&
         cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
}
}  // namespace

bool BackdropMemory::restore(cairo_surface_t* target, cairo_surface_t* backdrop, uint64_t serial, double x, double y,
                             const double clip[4]) {
  // Cleared before the early return below, so a frame that can't be recorded ignores note() and
  // makes end() forget the target's old record.
  current_ = Record{};
  // Only a frame on whole pixels keeps count of what was drawn where.
  if (!std::all_of(clip, clip + 4, [](double v) { return v == std::floor(v); }) || x != std::floor(x) ||
      y != std::floor(y) || !(clip[2] > clip[0] && clip[3] > clip[1])) {
    return false;
  }
  const auto id = reinterpret_cast<uintptr_t>(target);
  Record next;
  next.target = id;
  next.backdrop = serial;
  next.x = static_cast<int>(x);
  next.y = static_cast<int>(y);
  for (int i = 0; i < 4; ++i) next.clip[i] = static_cast<int>(clip[i]);
  // Rounded up so a partial tile at the edge counts: a clip 100 wide gives (100 + 15) / 16 = 7
  // columns, the last 4 pixels wide.
  next.columns = (next.clip[2] - next.clip[0] + kTile - 1) / kTile;
  next.rows = (next.clip[3] - next.clip[1] + kTile - 1) / kTile;
  next.tiles.assign(static_cast<size_t>(next.columns) * static_cast<size_t>(next.rows), 0);

  // When neither record is for this target the second is picked, and the target test below rejects
  // it.
  const Record& last = kept_[0].target == id ? kept_[0] : kept_[1];
  // The stamp also catches a new surface that was allocated at a freed one's address.
  const bool same = last.active() && last.target == id && last.stamp == stampOf(target) && last.backdrop == serial &&
                    last.x == next.x && last.y == next.y && std::equal(last.clip, last.clip + 4, next.clip);
  const int bw = cairo_image_surface_get_width(backdrop), bh = cairo_image_surface_get_height(backdrop);
  // The backdrop covers the frame; a record of some other frame never counts.
  const bool covers =
      next.x <= next.clip[0] && next.y <= next.clip[1] && next.x + bw >= next.clip[2] && next.y + bh >= next.clip[3];
  // The copy below moves raw 4-byte pixels, so both surfaces must be ARGB32 images.
  const bool plain = plainPixels(target) && plainPixels(backdrop);
  const bool restored = same && covers && plain;
  if (restored) {
    // Row by row, each run of tiles drawn over last frame.
    cairo_surface_flush(target);
    cairo_surface_flush(backdrop);
    unsigned char* to = cairo_image_surface_get_data(target);
    const unsigned char* from = cairo_image_surface_get_data(backdrop);
    const ptrdiff_t toStride = cairo_image_surface_get_stride(target);
    const ptrdiff_t fromStride = cairo_image_surface_get_stride(backdrop);
    for (int r = 0; r < last.rows; ++r) {
      const uint8_t* row = last.tiles.data() + static_cast<ptrdiff_t>(r) * last.columns;
      const int py1 = last.clip[1] + r * kTile, py2 = std::min(py1 + kTile, last.clip[3]);
      for (int c = 0; c < last.columns;) {
        if (!row[c]) {
          ++c;
          continue;
        }
        // Neighbouring marked tiles are copied together: with tiles 2 to 4 marked and the clip
        // starting at 0, one copy per pixel row spans x 32 to 80.
        const int run = c;
        while (c < last.columns && row[c]) ++c;
        const int px1 = last.clip[0] + run * kTile, px2 = std::min(last.clip[0] + c * kTile, last.clip[2]);
        for (int py = py1; py < py2; ++py) {
          std::memcpy(
              to + static_cast<ptrdiff_t>(py) * toStride + static_cast<ptrdiff_t>(px1) * 4,
              from + static_cast<ptrdiff_t>(py - next.y) * fromStride + static_cast<ptrdiff_t>(px1 - next.x) * 4,
              static_cast<size_t>(px2 - px1) * 4);
        }
      }
    }
    cairo_surface_mark_dirty(target);
  }
  // Recording starts even when nothing was restored, so the frame after this one can be.
  current_ = std::move(next);
  return restored;
}

void BackdropMemory::note(double x1, double y1, double x2, double y2) {
  if (!current_.active()) return;
  // A pixel's margin all round covers filtering and antialiased edges.
  const int* c = current_.clip;
  // With the clip at 0, a box from x 15.2 to 31.5 widens to 14 and 33, which marks columns 0 to 2.
  const double left = std::max(std::floor(x1) - 1, static_cast<double>(c[0]));
  const double top = std::max(std::floor(y1) - 1, static_cast<double>(c[1]));
  const double right = std::min(std::ceil(x2) + 1, static_cast<double>(c[2]));
  const double bottom = std::min(std::ceil(y2) + 1, static_cast<double>(c[3]));
  if (!(right > left && bottom > top)) return;
  // The right and bottom edges are exclusive, hence the - 1: an edge at exactly 32 stays in column
  // 1.
  const int c1 = (static_cast<int>(left) - c[0]) / kTile, c2 = (static_cast<int>(right) - c[0] - 1) / kTile;
  const int r1 = (static_cast<int>(top) - c[1]) / kTile, r2 = (static_cast<int>(bottom) - c[1] - 1) / kTile;
  for (int r = r1; r <= r2; ++r) {
    std::fill_n(current_.tiles.begin() + static_cast<ptrdiff_t>(r) * current_.columns + c1, c2 - c1 + 1, uint8_t{1});
  }
}

void BackdropMemory::noteAll() {
  if (current_.active()) std::fill(current_.tiles.begin(), current_.tiles.end(), uint8_t{1});
}

void BackdropMemory::end(cairo_surface_t* target) {
  const auto id = reinterpret_cast<uintptr_t>(target);
  if (current_.active() && current_.target == id) {
    current_.stamp = ++frameStamps;
    cairo_surface_set_user_data(target, &kFrameStamp, reinterpret_cast<void*>(static_cast<uintptr_t>(current_.stamp)),
                                nullptr);
    // A different target pushes the latest record into the second slot, replacing the one there;
    // the same target just overwrites its own and leaves the other alone.
    if (kept_[0].target != id) kept_[1] = std::move(kept_[0]);
    kept_[0] = std::move(current_);
  } else {
    for (Record& r : kept_) {
      if (r.target == id) r = Record{};
    }
  }
  current_ = Record{};
}

BackdropMemory::Record BackdropMemory::suspend() {
  Record outer = std::move(current_);
  // Moving empties the tiles but leaves the column count, so without this reset the record would
  // still look active and note() would write into an empty vector.
  current_ = Record{};
  return outer;
}

void BackdropMemory::resume(Record outer) { current_ = std::move(outer); }

}  // namespace rt
