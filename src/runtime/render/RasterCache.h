#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

#include "runtime/display/Geometry.h"
#include "runtime/render/ComposePass.h"

namespace rt {

// Pictures of vector content and text, rasterised once per device scale
// and composed every frame: a full vector redraw of a busy scene costs many
// times more than composing its pieces. Bounded by bytes (a budget sized
// from the frame, see budgetFor); the least recently used pictures go
// first, never one the frame under way has used.
class RasterCache {
 public:
  // What a picture shows. `identity` is the drawn thing (shared vector
  // content, a text field); `guard` expires with it, so a new thing at a
  // reused address is never taken for the old one.
  struct Key {
    const void* identity = nullptr;
    uint64_t version = 0;
    uint64_t look = 0;  // colour transform and antialiasing, hashed
    // The shape of the transform, coarsely: scale per axis, turn, mirroring.
    int bucketX = 0, bucketY = 0, bucketTurn = 0;
    bool mirrored = false;
    bool operator==(const Key&) const = default;
  };
  struct Picture {
    cairo_surface_t* surface = nullptr;
    Matrix linear;  // the transform it was drawn through (no translation)
    double originX = 0, originY = 0;  // its top-left pixel, from the content's origin
    size_t bytes = 0;
    // Pixels of the picture, [x1, x2) by [y1, y2), that are all opaque (a
    // backdrop); empty when it has none such.
    struct Span {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      bool empty() const { return x2 <= x1 || y2 <= y1; }
    };
    Span opaque;
    // Which columns of each row hold ink, for resampling only those.
    InkRows ink;
    // Tells this picture from any other, even one later made at its address.
    uint64_t serial = 0;
    static constexpr int kMargin = 2;
  };
  // Draws the content in local units; the cache has set the scale.
  using Draw = std::function<void(cairo_t*)>;

  // The budget of the smallest window, and of a renderer that has drawn no
  // frame yet: a run that only draws into bitmaps (headless, nothing shown)
  // stays within it.
  static constexpr size_t kSmallestBudget = size_t{24} << 20;
  explicit RasterCache(size_t maxBytes = kSmallestBudget) : maxBytes_(maxBytes) {}
  // The budget for frames of this many device pixels: six frames' worth,
  // never under 24 MB. A screen composes a few pictures as large as the
  // frame (a room's wall, a counter) and many small ones; twice that, and
  // the cache holds every picture of two screens, so that moving between
  // stations redraws nothing.
  static size_t budgetFor(int width, int height);
  // A new budget; pictures over it go at the next frame.
  void setMaxBytes(size_t bytes) { maxBytes_ = bytes; }
  size_t maxBytes() const { return maxBytes_; }
  ~RasterCache();
  RasterCache(const RasterCache&) = delete;
  RasterCache& operator=(const RasterCache&) = delete;

  // Fills in the transform buckets of `key` for a content-to-target matrix:
  // scales within about 4% of each other and turns within a degree share a
  // picture, which is drawn through the first such transform asked for.
  static void bucket(const Matrix& toTarget, Key& key);

  // The picture for `key` if there is one (and its content still lives).
  const Picture* find(const Key& key);
  // The picture for `key`, drawn through `linear` (the content-to-target
  // transform without its translation) if missing. `localBounds` is what the
  // content covers in its own units. Null when there is nothing to draw or
  // the picture would be too large (see setLargestPicture); the renderer then
  // draws the content directly.
  const Picture* get(const Key& key, std::weak_ptr<const void> guard, const Matrix& linear, const Rect& localBounds,
                     cairo_antialias_t antialias, const Draw& draw);

  // Counts frames, for telling moving content from content at rest, and
  // brings the cache back within its budget: a frame may go over it while
  // it draws (its own pictures are never let go during it), the next one
  // starts by letting go of the least recently used.
  void beginFrame();
  // The most pixels a new picture may have. A picture far larger than the
  // frame it is drawn into would be mostly unseen, and content whose every
  // frame is a drawing of its own (a cover closing in over the screen) would
  // make one a frame and push every other picture out; get() gives null for
  // it, and the renderer draws such content as vectors.
  void setLargestPicture(double pixels) { largestPicture_ = pixels; }
  double largestPicture() const { return largestPicture_; }
  // A picture of the same content drawn through a near transform (same
  // scales within one bucket, any turn), when the exact one is missing and
  // the content has not held this transform for a few frames: content that
  // turns or scales every frame is resampled from it instead of being
  // rasterised anew each frame. Null when there is none or the content has
  // come to rest, which get() then draws exactly.
  const Picture* standIn(const Key& key);

  // Whether content drawn at run time is being redrawn frame after frame
  // (its version moved within the last few frames): such content is cheaper
  // drawn as vectors than rasterised anew every frame. Records `version`.
  // `owner` expires with the drawing object, telling a new one at the same
  // address from the old.
  bool changingEveryFrame(const void* identity, std::weak_ptr<const void> owner, uint64_t version);

  void clear();
  size_t bytes() const { return bytes_; }
  // The most the cache has held at once.
  size_t peakBytes() const { return peakBytes_; }
  size_t count() const { return entries_.size(); }
  uint64_t misses() const { return misses_; }

 private:
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Entry {
    Picture picture;
    std::weak_ptr<const void> guard;
    std::list<Key>::iterator lru;
    uint64_t usedFrame = 0;
  };
  // Marks a picture used by the frame under way, most recent first.
  void touch(Entry& entry);
  // Lets go of the least recently used pictures, none this frame has
  // used, until `incoming` more bytes fit the budget.
  void makeRoom(size_t incoming);
  void evict(const Key& key);
  // Lets go of pictures whose content is gone.
  void purgeOrphans();
  // The longest side a picture may have.
  static constexpr int kMaxSide = 8192;
  // Frames a transform must be held before it gets its own picture.
  static constexpr uint64_t kSettleFrames = 3;
  struct Pending {
    uint64_t firstFrame = 0;
    uint64_t lastFrame = 0;
  };

  size_t maxBytes_;
  double largestPicture_ = static_cast<double>(kMaxSide) * kMaxSide;
  uint64_t frame_ = 0;
  std::unordered_map<Key, Pending, KeyHash> pending_;
  std::unordered_multimap<const void*, Key> byIdentity_;
  struct Change {
    std::weak_ptr<const void> owner;
    uint64_t version = 0;
    uint64_t frame = 0;  // when the version last moved
    uint64_t seen = 0;   // when it was last asked about
  };
  std::unordered_map<const void*, Change> changes_;
  size_t bytes_ = 0;
  size_t peakBytes_ = 0;
  uint64_t misses_ = 0;
  uint64_t serials_ = 0;
  std::unordered_map<Key, Entry, KeyHash> entries_;
  std::list<Key> lru_;  // most recent first
};

}  // namespace rt
