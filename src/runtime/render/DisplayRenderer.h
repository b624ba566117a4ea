#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/BackdropMemory.h"
#include "runtime/render/FrameDamage.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/RenderQuality.h"
#include "runtime/render/TextLayoutCache.h"

namespace rt {

class BitmapData;
class Graphics;
class TextField;

// Draws a display tree with Cairo, the same way into the window's frame,
// into a headless screenshot and into a bitmap. Static vector content and
// text come from the raster cache (pictures at device resolution, redrawn
// only when the content, the scale or the look changes); run-time drawing
// keys on its version. A full redraw mode draws every path every frame
// (for comparison and for the benchmark).
//
// Drawing is in two steps: a walk of the tree turns it into a list of
// drawing steps, each with a key of what decides its pixels and the pixels
// it can touch, and the list is then played into the target. A frame drawn
// into the same retained target as the last one plays only the steps over
// what changed (see FrameDamage), clipped to it.
class DisplayRenderer {
 public:
  explicit DisplayRenderer(std::shared_ptr<TextLayoutCache> text, size_t cacheBytes = RasterCache::kSmallestBudget);
  ~DisplayRenderer();
  DisplayRenderer(const DisplayRenderer&) = delete;
  DisplayRenderer& operator=(const DisplayRenderer&) = delete;

  void setQuality(RenderQuality q) { quality_ = q; }
  RenderQuality quality() const { return quality_; }
  void setCaching(bool on) { caching_ = on; }
  bool caching() const { return caching_; }
  RasterCache& cache() { return cache_; }
  // Sizes the raster cache's budget for frames of this many device pixels
  // (RasterCache::budgetFor); the frame's own surface calls it.
  void fitMemoryTo(int width, int height) { cache_.setMaxBytes(RasterCache::budgetFor(width, height)); }
  // What the renderer keeps between frames, for --stats.
  struct Memory {
    size_t cacheBytes = 0, cachePeakBytes = 0, cacheBudgetBytes = 0, cachePictures = 0;
    size_t backdropBytes = 0;
  };
  Memory memory() const {
    return {cache_.bytes(), cache_.peakBytes(), cache_.maxBytes(), cache_.count(), backdrop_.bytes()};
  }

  // Draws `source` and its subtree into `cr`; `toTarget` maps the source's
  // own space into the target's pixels. Masks elsewhere in the tree are
  // placed through the source's place in its tree. With a `background`
  // (0xRRGGBB) the target is first filled with it, unless an opaque
  // backdrop covers it all anyway.
  void render(cairo_t* cr, DisplayObject& source, const Matrix& toTarget, const ColorTransform& ct = {},
              std::optional<uint32_t> background = std::nullopt);

  // Draws `root` into `frame`, a retained frame that only this call draws
  // into: redraws only where the steps differ from those `damage` kept of
  // the last frame (all of it when there is none, or when the size, the
  // quality, the caching or the background changed), and keeps this
  // frame's steps there. `damage.rects()` then says what was redrawn.
  void renderFrame(cairo_surface_t* frame, DisplayObject& root, const Matrix& toTarget, uint32_t background,
                   FrameDamage& damage);

  // Draws `source` into a bitmap (the bitmap draw hook), optionally only
  // inside `clip` (in the bitmap's pixels).
  void renderInto(BitmapData& target, DisplayObject& source, const Matrix& toTarget, const ColorTransform* ct,
                  bool smoothing, std::optional<Rect> clip = std::nullopt);

 private:
  // One step of drawing, played into a target later in the same frame.
  struct DrawOp {
    const void* id = nullptr;
    uint32_t part = 0;
    uint64_t key = 0;
    PixelRect bounds;
    std::function<void(cairo_t*)> draw;
  };
  using DrawOps = std::vector<DrawOp>;
  struct Pass {
    DrawOps* ops;           // where the steps go
    Matrix globalToTarget;  // root space to the target's pixels, for masks
    bool coverage;          // drawing a mask: only where, not what colour
    Rect area;              // the part of the target that can be drawn, in its pixels
  };
  void draw(cairo_t* cr, DisplayObject& source, const Matrix& toTarget, const ColorTransform& ct,
            std::optional<uint32_t> background, FrameDamage* damage);
  // A step composing a cached picture.
  void emitCompose(const Pass& pass, const void* id, const RasterCache::Picture* pic, const Matrix& m, double alpha);
  void paintText(cairo_t* cr, TextField& field, const ColorTransform& ct, bool coverage, double alpha);
  void paintBitmap(cairo_t* cr, const BitmapData& data, bool smoothing, bool coverage, const Matrix& m,
                   const ColorTransform& ct, double alpha);
  void drawObject(const Pass& pass, DisplayObject& obj, const Matrix& parentToTarget, const ColorTransform& parentCt,
                  double parentAlpha, bool isMaskRoot = false);
  void drawOwn(const Pass& pass, DisplayObject& obj, const Matrix& m, const ColorTransform& ct, double alpha);
  void drawChildren(const Pass& pass, DisplayObject& obj, const Matrix& m, const ColorTransform& ct, double alpha);
  void drawVector(const Pass& pass, DisplayObject& owner, const Graphics& g, const Matrix& m, const ColorTransform& ct,
                  double alpha);
  void drawText(const Pass& pass, TextField& field, const Matrix& m, const ColorTransform& ct, double alpha);
  // The blinking insertion point of the input field that has the focus.
  void drawCaret(const Pass& pass, TextField& field, const Matrix& m, const ColorTransform& ct, double alpha);
  void drawBitmap(const Pass& pass, const void* id, const std::shared_ptr<BitmapData>& data, bool smoothing,
                  const Matrix& m, const ColorTransform& ct, double alpha);
  // Through the raster cache when the bitmap is shown scaled and still;
  // false, having drawn nothing, otherwise.
  bool drawScaledBitmap(const Pass& pass, const void* id, const std::shared_ptr<BitmapData>& data, bool smoothing,
                        const Matrix& m, const ColorTransform& ct, double alpha);
  void compose(cairo_t* cr, const RasterCache::Picture& pic, const Matrix& m, double alpha);
  // Hands the image target of `cr` and each rectangle of its clip to
  // `draw`, which puts pixels there itself; false, having drawn nothing,
  // when the target or its clip are not plain pixels.
  template <class Draw>
  bool drawByHand(cairo_t* cr, const Draw& draw);
  bool needsGroup(DisplayObject& obj, double alpha) const;
  void drawGrouped(const Pass& pass, DisplayObject& obj, const Matrix& m, const ColorTransform& ct, double alpha);

  // A number for each drawn thing, new with each life. Steps drawn straight
  // from an object (not from a cached picture) key on it with the object's
  // version: a new object at a dead one's address, with as many changes
  // behind it, is never taken for the old one. An object with no owner to
  // watch gets a new number every time.
  uint64_t lifeOf(const void* identity, const std::weak_ptr<const void>& guard);
  // The key of a step drawn straight from an object; `look` is how it is
  // drawn (its colours, and antialiasing or smoothing).
  uint64_t directKey(const void* identity, const std::weak_ptr<const void>& guard, uint64_t version, const Matrix& m,
                     double alpha, uint64_t look, bool coverage);
  struct Life {
    std::weak_ptr<const void> guard;
    uint64_t serial = 0;
  };
  std::unordered_map<const void*, Life> lives_;
  uint64_t livesMade_ = 0;
  uint64_t frames_ = 0;

  // Paints the pending background before anything else reaches `cr`.
  void settleBackground(cairo_t* cr);

  // Notes pixels of the frame target that are drawn over the backdrop.
  void noteDrawn(cairo_t* cr, double x1, double y1, double x2, double y2);
  void noteDrawnAll(cairo_t* cr);

  std::shared_ptr<TextLayoutCache> text_;
  std::optional<uint32_t> pendingBackground_;
  cairo_t* frameTarget_ = nullptr;
  BackdropMemory backdrop_;
  RasterCache cache_;
  std::vector<DisplayObjectPtr> held_;  // the children being drawn, every level
  RenderQuality quality_ = RenderQuality::Medium;
  bool caching_ = true;
  bool retained_ = false;   // playing into a retained frame, clipped to its damage
  const uint64_t serial_;   // tells this renderer's frames from another's
};

}  // namespace rt
