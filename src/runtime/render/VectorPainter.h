#pragma once

#include <cstdint>

#include "runtime/display/Geometry.h"
#include "runtime/display/Graphics.h"

typedef struct _cairo cairo_t;

namespace rt {

// A colour with straight (unpremultiplied) alpha, channels 0..1.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;
};

// A colour as a colour transform leaves it: each channel multiplied, then
// offset (offsets in 0..255), then held to its range.
Rgba transformColor(uint32_t rgb, double alpha, const ColorTransform& ct);

// Draws vector content with Cairo at the current matrix: fills (solid,
// linear and radial gradients) and strokes (joins, caps, hairlines), every
// colour passed through `ct` and multiplied by `alpha`.
class VectorPainter {
 public:
  static void paint(cairo_t* cr, const VectorContent& content, double alpha = 1,
                    const ColorTransform& ct = ColorTransform{});
  // Paints the content as a stencil: every fill and stroke opaque black
  // (for masks, which use only their coverage).
  static void paintCoverage(cairo_t* cr, const VectorContent& content);

 private:
  struct PathPaint {
    double alpha;
    const ColorTransform& ct;
  };
  // Fills and strokes every path, in its colours or (no paint) opaque black.
  static void paintPaths(cairo_t* cr, const VectorContent& content, const PathPaint* paint);
  static void appendPath(cairo_t* cr, const VectorPath& path);
  static void setFill(cairo_t* cr, const FillStyle& fill, double alpha, const ColorTransform& ct);
  static void setStroke(cairo_t* cr, const StrokeStyle& stroke);
};

}  // namespace rt
