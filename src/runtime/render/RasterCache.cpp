/*
 * Draws content into image surfaces and hands the same picture back while its key and its content
 * last. entries_, lru_, byIdentity_ and bytes_ describe one set of pictures and must change
 * together: get() adds to them, evict() and clear() take away. beginFrame() has to run once a
 * frame, since recent use, settling and the protection of pictures in use are measured against
 * frame_. standIn() also keeps the count of how long a transform has been held, which ends when
 * get() makes the exact picture.
 */
#include "runtime/render/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace rt {

namespace {
// Two pixels of margin keep antialiased edges inside the picture.
constexpr int kPad = RasterCache::Picture::kMargin;

// ARGB32 keeps alpha in the top byte of each native 32-bit pixel. An empty span counts as not
// opaque.
bool opaqueWithin(cairo_surface_t* surface, const RasterCache::Picture::Span& span) {
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  if (span.empty()) return false;
  for (int y = span.y1; y < span.y2; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = span.x1; x < span.x2; ++x) {
      if ((row[x] >> 24) != 0xff) return false;
    }
  }
  return true;
}

// Pixels of a span that are not wholly opaque.
int clearWithin(cairo_surface_t* surface, const RasterCache::Picture::Span& span) {
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  int clear = 0;
  for (int y = span.y1; y < span.y2; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = span.x1; x < span.x2; ++x) clear += (row[x] >> 24) != 0xff ? 1 : 0;
  }
  return clear;
}

// The opaque inside of a picture, if it has one: an edge that falls
// between pixels, or a stroke that stands out of a wall, leaves rows or
// columns at its sides partly covered. Side by side, the one whose edge is
// the most clear moves in by a pixel (a few at most for each side), until
// every edge is opaque; then all that is left must be.
RasterCache::Picture::Span opaqueSpan(cairo_surface_t* surface, int pad) {
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  RasterCache::Picture::Span s{pad, pad, w - pad, h - pad};
  constexpr int kDepth = 16;
  // Whatever is left holds the middle row and column but for those few
  // pixels at their ends: a quick no for the many pictures that are not.
  const int cx = w / 2, cy = h / 2;
  // A picture under 36 pixels wide or tall ends here: at 35, with a margin of 2, the tested span
  // runs from 18 to 18 and is empty.
  if (s.empty() || !opaqueWithin(surface, {s.x1 + kDepth, cy, std::max(cx + 1, s.x2 - kDepth), cy + 1}) ||
      !opaqueWithin(surface, {cx, s.y1 + kDepth, cx + 1, std::max(cy + 1, s.y2 - kDepth)})) {
    return {};
  }
  int moved[4] = {};
  while (!s.empty()) {
    const RasterCache::Picture::Span edges[4] = {
        {s.x1, s.y1, s.x1 + 1, s.y2}, {s.x2 - 1, s.y1, s.x2, s.y2}, {s.x1, s.y1, s.x2, s.y1 + 1}, {s.x1, s.y2 - 1, s.x2, s.y2}};
    int worst = -1;
    double worstShare = 0;
    for (int side = 0; side < 4; ++side) {
      const int clear = clearWithin(surface, edges[side]);
      if (clear == 0) continue;
      if (moved[side] == kDepth) return {};
      // Shares, not counts, are compared, because a clear column also leaves a clear pixel in the
      // top and bottom rows. In a 100 by 50 span a clear left column scores 50/50 and the top row
      // 1/100, so the left side moves first and the top need not move at all.
      const double share = static_cast<double>(clear) / (side < 2 ? s.y2 - s.y1 : s.x2 - s.x1);
      if (share > worstShare) worst = side, worstShare = share;
    }
    if (worst < 0) break;
    ++moved[worst];
    if (worst == 0) ++s.x1;
    if (worst == 1) --s.x2;
    if (worst == 2) ++s.y1;
    if (worst == 3) --s.y2;
  }
  return opaqueWithin(surface, s) ? s : RasterCache::Picture::Span{};
}
}  // namespace

RasterCache::~RasterCache() { clear(); }

size_t RasterCache::budgetFor(int width, int height) {
  // Four bytes a pixel: 1920 by 1080 gives 6 * 8294400, about 47 MB, while 800 by 600 would give
  // about 11 MB and gets the smallest budget.
  const size_t frameBytes = static_cast<size_t>(std::max(width, 1)) * static_cast<size_t>(std::max(height, 1)) * 4;
  return std::max<size_t>(kSmallestBudget, 6 * frameBytes);
}

void RasterCache::touch(Entry& entry) {
  entry.usedFrame = frame_;
  // splice relinks the node without copying it, so the iterator kept in entry.lru stays valid.
  lru_.splice(lru_.begin(), lru_, entry.lru);
}

void RasterCache::makeRoom(size_t incoming) {
  while (!lru_.empty() && bytes_ + incoming > maxBytes_) {
    auto last = entries_.find(lru_.back());
    // The least recent was used by this frame, so every picture was: the
    // frame needs them all, and goes over the budget until the next.
    if (last != entries_.end() && last->second.usedFrame == frame_) return;
    evict(lru_.back());
  }
}

size_t RasterCache::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.identity);
  auto mix = [&h](uint64_t v) { h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(k.version);
  mix(k.look);
  mix(static_cast<uint64_t>(static_cast<int64_t>(k.bucketX)));
  mix(static_cast<uint64_t>(static_cast<int64_t>(k.bucketY)));
  // Doubling the turn leaves the lowest bit free for mirroring.
  mix(static_cast<uint64_t>(static_cast<int64_t>(k.bucketTurn)) * 2 + (k.mirrored ? 1 : 0));
  return h;
}

void RasterCache::bucket(const Matrix& m, Key& key) {
  // Sixteen buckets to each doubling: scale 1 falls in bucket 0, 1.03 in bucket 1 and 2 in bucket
  // 16. The floor of 1e-6 keeps a collapsed axis from taking the logarithm of zero.
  auto scaleBucket = [](double s) { return static_cast<int>(std::lround(std::log2(std::max(s, 1e-6)) * 16)); };
  key.bucketX = scaleBucket(std::hypot(m.a, m.b));
  key.bucketY = scaleBucket(std::hypot(m.c, m.d));
  key.bucketTurn = static_cast<int>(std::lround(std::atan2(m.b, m.a) * 180 / 3.14159265358979323846)) % 360;
  // Axis lengths are never negative, so a flip would be lost without this.
  key.mirrored = m.determinant() < 0;
}

void RasterCache::evict(const Key& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  auto [from, to] = byIdentity_.equal_range(key.identity);
  // One identity may have several pictures, for other scales, looks or versions; only the link to
  // this key goes.
  for (auto i = from; i != to; ++i) {
    if (i->second == key) {
      byIdentity_.erase(i);
      break;
    }
  }
  bytes_ -= it->second.picture.bytes;
  if (it->second.picture.surface) cairo_surface_destroy(it->second.picture.surface);
  // makeRoom() passes a reference to the key inside this very list node, so `key` must not be read
  // after this line.
  lru_.erase(it->second.lru);
  entries_.erase(it);
}

// Pictures do not free their own surfaces, so that is done here. serials_ is left running, so no
// serial is given out twice.
void RasterCache::clear() {
  for (auto& kv : entries_) {
    if (kv.second.picture.surface) cairo_surface_destroy(kv.second.picture.surface);
  }
  entries_.clear();
  byIdentity_.clear();
  pending_.clear();
  changes_.clear();
  lru_.clear();
  bytes_ = 0;
}

void RasterCache::beginFrame() {
  // Now and then, not every frame: a walk over every picture.
  if (++frame_ % 32 == 0) purgeOrphans();
  // frame_ has already moved on, so the last frame's pictures may go now.
  makeRoom(0);
}

void RasterCache::purgeOrphans() {
  // Keys are gathered first because evict() erases from the map being walked.
  std::vector<Key> gone;
  for (const auto& [key, entry] : entries_) {
    if (entry.guard.expired()) gone.push_back(key);
  }
  for (const Key& key : gone) evict(key);
}

bool RasterCache::changingEveryFrame(const void* identity, std::weak_ptr<const void> owner, uint64_t version) {
  auto [it, fresh] = changes_.try_emplace(identity);
  Change& c = it->second;
  // An expired owner locks to null, which also differs from `identity`, so a reused address starts
  // over as new content.
  if (!fresh && c.owner.lock().get() != identity) {
    c = Change{};
    fresh = true;
  }
  c.owner = std::move(owner);
  if (!fresh && c.version != version) c.frame = frame_;
  // A version that moves in frame 10 counts as moving through frame 12 and as settled from 13. The
  // test for zero keeps content whose version has never moved from counting as moving in the first
  // frames.
  const bool moving = !fresh && c.frame + kSettleFrames > frame_ && c.frame > 0;
  c.version = version;
  c.seen = frame_;
  if (changes_.size() > 8192) {
    std::erase_if(changes_, [this](const auto& kv) { return kv.second.seen + 2 * kSettleFrames < frame_; });
  }
  return moving;
}

const RasterCache::Picture* RasterCache::standIn(const Key& key) {
  if (entries_.count(key)) return nullptr;
  Pending& p = pending_[key];
  if (p.lastFrame + 1 < frame_ || p.firstFrame == 0) p.firstFrame = frame_;
  p.lastFrame = frame_;
  // The entry just stamped with this frame survives the sweep, so `p` is still valid below.
  if (pending_.size() > 4096) {
    std::erase_if(pending_, [this](const auto& kv) { return kv.second.lastFrame + 1 < frame_; });
  }
  if (frame_ - p.firstFrame >= kSettleFrames) return nullptr;
  auto [from, to] = byIdentity_.equal_range(key.identity);
  for (auto i = from; i != to; ++i) {
    const Key& k = i->second;
    // The turn is left out on purpose: a picture at another angle will do while the content is
    // moving.
    if (k.version == key.version && k.look == key.look && k.mirrored == key.mirrored &&
        std::abs(k.bucketX - key.bucketX) <= 1 && std::abs(k.bucketY - key.bucketY) <= 1) {
      auto e = entries_.find(k);
      if (e == entries_.end()) continue;
      const auto held = e->second.guard.lock();
      if (!held || held.get() != key.identity) continue;
      touch(e->second);
      return &e->second.picture;
    }
  }
  return nullptr;
}

const RasterCache::Picture* RasterCache::find(const Key& key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return nullptr;
  const auto held = it->second.guard.lock();
  if (!held || held.get() != key.identity) {
    evict(key);
    return nullptr;
  }
  touch(it->second);
  return &it->second.picture;
}

const RasterCache::Picture* RasterCache::get(const Key& key, std::weak_ptr<const void> guard, const Matrix& linear,
                                             const Rect& localBounds, cairo_antialias_t antialias, const Draw& draw) {
  if (const Picture* pic = find(key)) return pic;
  if (localBounds.isEmpty()) return nullptr;
  ++misses_;
  const Matrix lin{linear.a, linear.b, linear.c, linear.d, 0, 0};
  const Rect area = lin.applyToRect(localBounds);
  // Whole pixel bounds plus margin: content from 10.3 to 20.6 gets a picture from 8 to 23, 15
  // pixels wide.
  const double x0 = std::floor(area.x) - kPad;
  const double y0 = std::floor(area.y) - kPad;
  const double x1 = std::ceil(area.right()) + kPad;
  const double y1 = std::ceil(area.bottom()) + kPad;
  const double w = x1 - x0, h = y1 - y0;
  // Written as a negated test so that a NaN size is refused too.
  if (!(w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= largestPicture_)) return nullptr;

  Picture pic;
  pic.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
  if (cairo_surface_status(pic.surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(pic.surface);
    return nullptr;
  }
  pic.serial = ++serials_;
  pic.linear = lin;
  pic.originX = x0;
  pic.originY = y0;
  pic.bytes = static_cast<size_t>(cairo_image_surface_get_stride(pic.surface)) * static_cast<size_t>(h);
  cairo_t* cr = cairo_create(pic.surface);
  cairo_set_antialias(cr, antialias);
  cairo_matrix_t cm;
  // Shifts the content so that the picture's top-left pixel lands on (0, 0); originX and originY
  // keep the shift for placing it.
  cairo_matrix_init(&cm, lin.a, lin.b, lin.c, lin.d, -x0, -y0);
  cairo_set_matrix(cr, &cm);
  draw(cr);
  cairo_destroy(cr);
  // Pending drawing must reach memory before the pixels are read directly below.
  cairo_surface_flush(pic.surface);
  pic.opaque = opaqueSpan(pic.surface, kPad);
  pic.ink = inkRowsOf(pic.surface);

  // Room is made before the new key joins the list, so the new picture cannot be the one let go.
  makeRoom(pic.bytes);
  lru_.push_front(key);
  byIdentity_.emplace(key.identity, key);
  pending_.erase(key);
  bytes_ += pic.bytes;
  peakBytes_ = std::max(peakBytes_, bytes_);
  auto& entry = entries_[key];
  entry.picture = std::move(pic);
  entry.guard = std::move(guard);
  entry.lru = lru_.begin();
  entry.usedFrame = frame_;
  // Growth of the map does not move its elements, so the pointer holds until this entry is evicted
  // or the cache cleared.
  return &entry.picture;
}

}  // namespace rt
