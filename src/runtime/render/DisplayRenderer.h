#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/BackdropMemory.h"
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
class DisplayRenderer {
 public:
  explicit DisplayRenderer(std::shared_ptr<TextLayoutCache> text, size_t cacheBytes = 256u << 20);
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

  // Draws `source` into a bitmap (the bitmap draw hook), optionally only
  // inside `clip` (in the bitmap's pixels).
  void renderInto(BitmapData& target, DisplayObject& source, const Matrix& toTarget, const ColorTransform* ct,
                  bool smoothing, std::optional<Rect> clip = std::nullopt);

 private:
  struct Pass {
    cairo_t* cr;
    Matrix globalToTarget;  // root space to the target's pixels, for masks
    bool coverage;          // drawing a mask: only where, not what colour
  };
  void drawObject(const Pass& pass, DisplayObject& obj, const Matrix& parentToTarget, const ColorTransform& parentCt,
                  double parentAlpha, bool isMaskRoot = false);
  void drawOwn(const Pass& pass, DisplayObject& obj, const Matrix& m, const ColorTransform& ct, double alpha);
  void drawChildren(const Pass& pass, DisplayObject& obj, const Matrix& m, const ColorTransform& ct, double alpha);
  void drawVector(const Pass& pass, DisplayObject& owner, const Graphics& g, const Matrix& m, const ColorTransform& ct,
                  double alpha);
  void drawText(const Pass& pass, TextField& field, const Matrix& m, const ColorTransform& ct, double alpha);
  // The blinking insertion point of the input field that has the focus.
  void drawCaret(const Pass& pass, TextField& field, const Matrix& m, const ColorTransform& ct, double alpha);
  void drawBitmap(const Pass& pass, const std::shared_ptr<BitmapData>& data, bool smoothing, const Matrix& m,
                  const ColorTransform& ct, double alpha);
  // Through the raster cache when the bitmap is shown scaled and still;
  // false, having drawn nothing, otherwise.
  bool drawScaledBitmap(const Pass& pass, const std::shared_ptr<BitmapData>& data, bool smoothing, const Matrix& m,
                        const ColorTransform& ct, double alpha);
  void compose(cairo_t* cr, const RasterCache::Picture& pic, const Matrix& m, double alpha);
  // Hands the image target of `cr` and each rectangle of its clip to
  // `draw`, which puts pixels there itself; false, having drawn nothing,
  // when the target or its clip are not plain pixels.
  template <class Draw>
  bool drawByHand(cairo_t* cr, const Draw& draw);
  bool needsGroup(DisplayObject& obj, double alpha) const;
  void drawGrouped(const Pass& pass, DisplayObject& obj, const Matrix& m, const ColorTransform& ct, double alpha);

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
};

}  // namespace rt
