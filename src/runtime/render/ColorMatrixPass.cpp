/*
 * Recolours image surfaces pixel by pixel. Both entry points pass a formula to forEachPixel, which
 * divides the alpha out of each colour, runs the formula on doubles, then clamps and premultiplies
 * the result. applyColorMatrix changes its surface in place, while colorTransformedCopy leaves the
 * source alone and works on a duplicate.
 */
#include "runtime/render/ColorMatrixPass.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <cstring>

namespace rt {

namespace {

// Calls fn(r, g, b, a) with straight 0..255 channels for every pixel and
// stores what it leaves, premultiplied again.
template <class Fn>
void forEachPixel(cairo_surface_t* surface, Fn fn) {
  // Cairo requires a flush before its pixels are touched directly and a mark_dirty after.
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      const double a = p >> 24;
      double r = 0, g = 0, b = 0;
      // A clear pixel has no colour to recover, so it enters as black and the division by zero is
      // avoided; offsets can still make it visible.
      if (a > 0) {
        // For example, a stored red of 64 under alpha 128 becomes 127.5.
        r = ((p >> 16) & 0xff) * 255.0 / a;
        g = ((p >> 8) & 0xff) * 255.0 / a;
        b = (p & 0xff) * 255.0 / a;
      }
      double na = a;
      fn(r, g, b, na);
      // Alpha is clamped first and the colours are scaled by the clamped value, so no channel can
      // exceed its alpha. If the formula lowers alpha to 64, a red of 127.5 is stored as 32.
      const double ca = std::clamp(na, 0.0, 255.0);
      auto ch = [ca](double v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0, 255.0) * ca / 255.0)); };
      row[x] = (static_cast<uint32_t>(std::lround(ca)) << 24) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
    }
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace

void applyColorMatrix(cairo_surface_t* surface, const ColorMatrixFilter& filter) {
  const auto& m = filter.matrix;
  forEachPixel(surface, [&m](double& r, double& g, double& b, double& a) {
    // Each output mixes all four inputs, so the results wait in temporaries until every row is
    // computed. The fifth entry of a row is an offset on the 0 to 255 scale; sums may leave that
    // range, as forEachPixel clamps them.
    const double nr = m[0] * r + m[1] * g + m[2] * b + m[3] * a + m[4];
    const double ng = m[5] * r + m[6] * g + m[7] * b + m[8] * a + m[9];
    const double nb = m[10] * r + m[11] * g + m[12] * b + m[13] * a + m[14];
    const double na = m[15] * r + m[16] * g + m[17] * b + m[18] * a + m[19];
    r = nr;
    g = ng;
    b = nb;
    a = na;
  });
}

// The caller owns the returned surface and must destroy it.
cairo_surface_t* colorTransformedCopy(cairo_surface_t* source, const ColorTransform& ct) {
  cairo_surface_flush(source);
  const int w = cairo_image_surface_get_width(source), h = cairo_image_surface_get_height(source);
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  const int sstride = cairo_image_surface_get_stride(source), dstride = cairo_image_surface_get_stride(copy);
  const unsigned char* src = cairo_image_surface_get_data(source);
  unsigned char* dst = cairo_image_surface_get_data(copy);
  // Copied row by row because the two strides may differ; the source must have 4 bytes a pixel.
  for (int y = 0; y < h; ++y) {
    std::memcpy(dst + static_cast<std::ptrdiff_t>(y) * dstride, src + static_cast<std::ptrdiff_t>(y) * sstride,
                static_cast<size_t>(w) * 4);
  }
  cairo_surface_mark_dirty(copy);
  forEachPixel(copy, [&ct](double& r, double& g, double& b, double& a) {
    r = r * ct.redMultiplier + ct.redOffset;
    g = g * ct.greenMultiplier + ct.greenOffset;
    b = b * ct.blueMultiplier + ct.blueOffset;
    a = a * ct.alphaMultiplier + ct.alphaOffset;
  });
  return copy;
}

}  // namespace rt
