#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/DisplayObject.h"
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
  void drawVector(const Pass& pass, DisplayObject& owner, const Graphics& g, const Matrix& m, const ColorTransform& ct,
                  double alpha);
  void drawText(const Pass& pass, TextField& field, const Matrix& m, const ColorTransform& ct, double alpha);
  // The blinking insertion point of the input field that has the focus.
  void drawCaret(const Pass& pass, TextField& field, const Matrix& m, const ColorTransform& ct, double alpha);
  void drawBitmap(const Pass& pass, const BitmapData& data, bool smoothing, const Matrix& m, const ColorTransform& ct,
                  double alpha);
  void compose(cairo_t* cr, const RasterCache::Picture& pic, const Matrix& m, double alpha);
  // Resamples a picture straight into the pixels of the target of `cr`;
  // false, having drawn nothing, when the target or its clip are not plain
  // pixels.
  bool resampleInto(cairo_t* cr, const RasterCache::Picture& pic, const Matrix& toTarget, double alpha);
  bool needsGroup(DisplayObject& obj, double alpha) const;
  void drawGrouped(const Pass& pass, DisplayObject& obj, const Matrix& m, const ColorTransform& ct, double alpha);

  // Paints the pending background before anything else reaches `cr`.
  void settleBackground(cairo_t* cr);

  // A frame whose backdrop is the picture its target got last frame, at the
  // same place, only needs the backdrop put back where something else was
  // drawn over it: the rest of the target still shows it.
  struct Retained {
    uintptr_t target = 0;  // the target surface, only ever compared
    uint64_t stamp = 0;    // left on the target with the frame
    uint64_t backdrop = 0;  // the backdrop picture's serial
    double x = 0, y = 0;
    double clip[4] = {};
    cairo_region_t* drawn = nullptr;  // what was drawn over the backdrop
  };
  // Starts noting what this frame draws over its backdrop; puts back, and
  // says so, what the last frame drew over the same backdrop. False when the
  // whole backdrop is to be copied.
  bool restoreBackdrop(cairo_t* cr, const RasterCache::Picture& pic, double x, double y, const double clip[4]);
  // Notes pixels of the frame target that are drawn over the backdrop.
  void noteDrawn(cairo_t* cr, double x1, double y1, double x2, double y2);
  void noteDrawnAll(cairo_t* cr);
  void endFrame(cairo_t* cr);
  static void release(Retained& r);

  std::shared_ptr<TextLayoutCache> text_;
  std::optional<uint32_t> pendingBackground_;
  cairo_t* frameTarget_ = nullptr;
  // After the last frame into each of the last two targets (a window's and
  // a screenshot's, say); the most recent first.
  Retained retained_[2];
  Retained current_;   // this frame's, once its backdrop is down
  std::vector<cairo_rectangle_int_t> drawnRects_;  // this frame's, gathered
  RasterCache cache_;
  RenderQuality quality_ = RenderQuality::Medium;
  bool caching_ = true;
};

}  // namespace rt
