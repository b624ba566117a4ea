/*
 * Works out how far a display filter reaches beyond an object, and applies it to the object's
 * picture pixel by pixel. applyFilter picks the work by the filter's type: a colour matrix goes to
 * applyColorMatrix, glows and shadows go to halo, and a blur treats the four channels one by one.
 * halo and the blur both copy the pixels into float planes, run boxBlurAlpha over them and write
 * back in place. filterSpread derives its margin from the reach of those same box passes.
 */
#include "runtime/render/FilterPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/render/ColorMatrixPass.h"

namespace rt {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Three box blurs in a row come close to a Gaussian; each box is `size` wide.
void boxBlurAlpha(std::vector<float>& a, int w, int h, double sizeX, double sizeY) {
  std::vector<float> tmp(a.size());
  // One box pass along rows or columns. A size of 4 gives radius 2, so 5 pixels are averaged; a
  // radius of 0 leaves the plane alone.
  auto pass = [&](int radius, bool horizontal) {
    if (radius <= 0) return;
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    for (int line = 0; line < lines; ++line) {
      auto at = [&](int i) -> float& {
        const int x = horizontal ? i : line, y = horizontal ? line : i;
        return a[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
      };
      float sum = 0;
      // The window around pixel 0; samples beyond the ends count as 0, so values fade towards the
      // picture's border.
      for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < n) ? at(i) : 0;
      for (int i = 0; i < n; ++i) {
        const int x = horizontal ? i : line, y = horizontal ? line : i;
        tmp[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = sum * norm;
        // Slides the window by one sample, so the cost does not grow with the radius. The leaving
        // sample must still be unblurred, which is why results go to tmp.
        const int out = i - radius, in = i + radius + 1;
        sum += (in < n ? at(in) : 0) - (out >= 0 ? at(out) : 0);
      }
    }
    a.swap(tmp);
  };
  for (int k = 0; k < 3; ++k) {
    pass(static_cast<int>(std::lround(sizeX / 2)), true);
    pass(static_cast<int>(std::lround(sizeY / 2)), false);
  }
}

struct Pixels {
  unsigned char* data;
  int w, h, stride;
  // The stride is in bytes, so the row is found before the cast to 32-bit pixels.
  uint32_t& at(int x, int y) { return reinterpret_cast<uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x]; }
};

Pixels pixelsOf(cairo_surface_t* s) {
  // Cairo must finish its pending drawing before the pixels are touched directly; whoever writes
  // them calls cairo_surface_mark_dirty afterwards.
  cairo_surface_flush(s);
  return {cairo_image_surface_get_data(s), cairo_image_surface_get_width(s), cairo_image_surface_get_height(s),
          cairo_image_surface_get_stride(s)};
}

uint32_t premultiplied(uint32_t rgb, double alpha) {
  const double a = std::clamp(alpha, 0.0, 1.0);
  // Colour is scaled by alpha as ARGB32 expects: 0xff0000 at 0.5 becomes 0x80800000.
  auto ch = [a](uint32_t c) { return static_cast<uint32_t>(std::lround(c * a)); };
  return (static_cast<uint32_t>(std::lround(a * 255)) << 24) | (ch((rgb >> 16) & 0xff) << 16) |
         (ch((rgb >> 8) & 0xff) << 8) | ch(rgb & 0xff);
}

uint32_t over(uint32_t top, uint32_t bottom) {
  const uint32_t inv = 255 - (top >> 24);
  auto mix = [&](int shift) {
    // Adding 127 rounds the division to nearest, and the cap at 255 stops a channel from carrying
    // into the next one.
    return std::min<uint32_t>(255, ((top >> shift) & 0xff) + (((bottom >> shift) & 0xff) * inv + 127) / 255) << shift;
  };
  return mix(24) | mix(16) | mix(8) | mix(0);
}

// A coloured halo from the picture's own coverage: blurred, strengthened,
// shifted by (dx, dy), drawn under the picture (outer) or inside it (inner).
void halo(cairo_surface_t* picture, uint32_t color, double alpha, double blurX, double blurY, double strength,
          bool inner, bool knockout, double dx, double dy) {
  Pixels p = pixelsOf(picture);
  const size_t n = static_cast<size_t>(p.w) * static_cast<size_t>(p.h);
  std::vector<float> cover(n);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      const float a = static_cast<float>(p.at(x, y) >> 24) / 255.0f;
      // An inner halo grows from what lies outside the shape, so it blurs the inverse coverage.
      cover[static_cast<size_t>(y) * p.w + x] = inner ? 1.0f - a : a;
    }
  boxBlurAlpha(cover, p.w, p.h, blurX, blurY);
  const int ox = static_cast<int>(std::lround(dx)), oy = static_cast<int>(std::lround(dy));
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      const int sx = x - ox, sy = y - oy;
      float c = (sx >= 0 && sy >= 0 && sx < p.w && sy < p.h) ? cover[static_cast<size_t>(sy) * p.w + sx] : (inner ? 1.0f : 0.0f);
      // Strength steepens the falloff: at strength 2, 0.3 becomes 0.6 and anything from 0.5 up is
      // full.
      c = std::min(1.0f, c * static_cast<float>(strength));
      uint32_t& px = p.at(x, y);
      const double own = (px >> 24) / 255.0;
      if (inner) {
        // Inside the shape only: the halo is limited by the shape's coverage.
        const uint32_t glow = premultiplied(color, alpha * c * own);
        px = knockout ? glow : over(glow, px);
      } else {
        const uint32_t glow = premultiplied(color, alpha * c);
        // With knockout the halo stays only where the picture is not: a fully covered pixel ends
        // up clear, a half covered one keeps half the halo.
        px = knockout ? premultiplied(color, alpha * c * (1 - own)) : over(px, glow);
      }
    }
  }
  cairo_surface_mark_dirty(picture);
}

}  // namespace

int filterSpread(const DisplayFilter& filter, double scale) {
  if (const auto* g = std::get_if<GlowFilter>(&filter)) {
    // Three passes of radius size / 2 reach 1.5 times the size, and the extra pixel allows for
    // radii rounded up: size 5 gives radius 3, so 9 pixels, and ceil(7.5) + 1 is 9. An inner glow
    // never leaves the shape.
    return g->inner ? 0 : static_cast<int>(std::ceil(std::max(g->blurX, g->blurY) * scale * 1.5)) + 1;
  }
  if (const auto* d = std::get_if<DropShadowFilter>(&filter)) {
    // The whole distance is added whatever the angle, as one margin serves all sides.
    return static_cast<int>(std::ceil((std::max(d->blurX, d->blurY) * 1.5 + d->distance) * scale)) + 1;
  }
  if (const auto* b = std::get_if<BlurFilter>(&filter)) {
    return static_cast<int>(std::ceil(std::max(b->blurX, b->blurY) * scale * 1.5)) + 1;
  }
  return 0;
}

void applyFilter(cairo_surface_t* picture, const DisplayFilter& filter, double scale) {
  if (const auto* cm = std::get_if<ColorMatrixFilter>(&filter)) {
    applyColorMatrix(picture, *cm);
  } else if (const auto* g = std::get_if<GlowFilter>(&filter)) {
    halo(picture, g->color, g->alpha, g->blurX * scale, g->blurY * scale, g->strength, g->inner, g->knockout, 0, 0);
  } else if (const auto* d = std::get_if<DropShadowFilter>(&filter)) {
    // The angle is in degrees, with y running down the picture: 90 puts the shadow straight below.
    const double r = d->angle * kPi / 180;
    halo(picture, d->color, d->alpha, d->blurX * scale, d->blurY * scale, d->strength, false, false,
         std::cos(r) * d->distance * scale, std::sin(r) * d->distance * scale);
  } else if (const auto* b = std::get_if<BlurFilter>(&filter)) {
    // Each channel blurs as the coverage does (the picture is premultiplied).
    Pixels p = pixelsOf(picture);
    const size_t n = static_cast<size_t>(p.w) * static_cast<size_t>(p.h);
    std::vector<float> ch[4];
    for (auto& c : ch) c.resize(n);
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x)
        for (int k = 0; k < 4; ++k) ch[k][static_cast<size_t>(y) * p.w + x] = static_cast<float>((p.at(x, y) >> (8 * k)) & 0xff);
    for (auto& c : ch) boxBlurAlpha(c, p.w, p.h, b->blurX * scale, b->blurY * scale);
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x) {
        uint32_t v = 0;
        for (int k = 0; k < 4; ++k) {
          // Clamped because float drift in the running sums could leave the byte range and spill
          // into neighbouring channels.
          v |= static_cast<uint32_t>(std::clamp(std::lround(ch[k][static_cast<size_t>(y) * p.w + x]), 0L, 255L)) << (8 * k);
        }
        p.at(x, y) = v;
      }
    cairo_surface_mark_dirty(picture);
  }
}

}  // namespace rt
