#include "runtime/render/ResamplePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

namespace {

// Sample positions in 16.16 fixed point; weights keep 7 bits of the
// fraction, as the library's bilinear filter does, so both look alike.
constexpr int kFraction = 16;
constexpr int kWeightBits = 7;
constexpr int64_t kOne = int64_t{1} << kFraction;

// x * a / 255 on each of the four channels, rounded.
inline uint32_t scaled(uint32_t x, uint32_t a) {
  uint32_t rb = (x & 0x00ff00ffu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  uint32_t ag = ((x >> 8) & 0x00ff00ffu) * a + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
  return rb | ag;
}

// The four neighbours (top left and right, bottom left and right, two to
// a word) weighted by their share of the sample: exact sums, truncated once
// at the end.
#if defined(__SSE2__)
inline uint32_t bilinear(uint64_t top, uint64_t bottom, uint32_t wx, uint32_t wy) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i t = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
  const __m128i b = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
  const auto w = static_cast<short>(wy);
  const __m128i across = _mm_add_epi16(_mm_mullo_epi16(t, _mm_set1_epi16(static_cast<short>(128 - w))),
                                       _mm_mullo_epi16(b, _mm_set1_epi16(w)));
  // Left and right neighbour of each channel side by side, then weighted.
  const __m128i pairs = _mm_unpacklo_epi16(across, _mm_unpackhi_epi64(across, across));
  const __m128i sum = _mm_madd_epi16(pairs, _mm_set1_epi32(static_cast<int>((wx << 16) | (128 - wx))));
  const __m128i c = _mm_srli_epi32(sum, 2 * kWeightBits);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(_mm_packs_epi32(c, c), zero)));
}
#else
inline uint32_t bilinear(uint64_t top, uint64_t bottom, uint32_t wx, uint32_t wy) {
  const uint64_t weight[4] = {(128 - wx) * (128 - wy), wx * (128 - wy), (128 - wx) * wy, wx * wy};
  const uint64_t px[4] = {top & 0xffffffffu, top >> 32, bottom & 0xffffffffu, bottom >> 32};
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    uint64_t sum = 0;
    for (int i = 0; i < 4; ++i) sum += ((px[i] >> shift) & 0xff) * weight[i];
    out |= static_cast<uint32_t>(sum >> (2 * kWeightBits)) << shift;
  }
  return out;
}
#endif

// Two neighbouring pixels as one word, the left one low (as they lie in
// memory on the little-endian machines this runs on).
inline uint64_t pair(const uint32_t* p) {
  uint64_t v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline uint64_t pair(uint32_t left, uint32_t right) { return left | (static_cast<uint64_t>(right) << 32); }

// The sample at the picture's edge, where neighbours beyond it are clear.
[[gnu::noinline]] uint32_t edgeSample(const uint32_t* top, const uint32_t* bottom, int64_t ix, int w, uint32_t wx, uint32_t wy) {
  const bool left = ix >= 0, right = ix + 1 < w;
  const uint64_t up = pair(top && left ? top[ix] : 0, top && right ? top[ix + 1] : 0);
  const uint64_t down = pair(bottom && left ? bottom[ix] : 0, bottom && right ? bottom[ix + 1] : 0);
  if ((up | down) == 0) return 0;
  return bilinear(up, down, wx, wy);
}

struct Source {
  const unsigned char* data;
  ptrdiff_t stride;
  int w, h;
  const uint32_t* row(int64_t y) const {
    if (y < 0 || y >= h) return nullptr;
    return reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
  }
};

// Samples steps [first, last) of one target row, the sample starting at
// (u, v) and moving (du, dv) each step, all in fixed point, and blends them
// over `out`, faded to a8 / 255 when kFade.
template <bool kFade>
void blendRow(uint32_t* out, int first, int last, int64_t u, int64_t v, int64_t du, int64_t dv, const Source& src,
              uint32_t a8) {
  constexpr uint32_t weightMask = (1u << kWeightBits) - 1;
  // The two picture rows under the sample change only as it crosses rows;
  // ix in [0, fast) has both neighbours across inside the picture.
  int64_t rowY = std::numeric_limits<int64_t>::min();
  const uint32_t *top = nullptr, *bottom = nullptr;
  uint64_t fast = 0;
  for (int t = first; t < last; ++t, u += du, v += dv) {
    const int64_t iy = v >> kFraction;
    if (iy != rowY) {
      rowY = iy;
      top = src.row(iy);
      bottom = src.row(iy + 1);
      fast = top && bottom ? static_cast<uint64_t>(src.w - 1) : 0;
    }
    const int64_t ix = u >> kFraction;
    uint32_t s;
    if (static_cast<uint64_t>(ix) < fast) {
      const uint64_t up = pair(top + ix), down = pair(bottom + ix);
      s = static_cast<uint32_t>(up);
      // Inside a flat fill all four are one colour.
      if (up != down || s != static_cast<uint32_t>(up >> 32)) {
        s = bilinear(up, down, static_cast<uint32_t>(u >> (kFraction - kWeightBits)) & weightMask,
                     static_cast<uint32_t>(v >> (kFraction - kWeightBits)) & weightMask);
      }
    } else {
      if (ix < -1 || ix >= src.w) continue;
      s = edgeSample(top, bottom, ix, src.w, static_cast<uint32_t>(u >> (kFraction - kWeightBits)) & weightMask,
                     static_cast<uint32_t>(v >> (kFraction - kWeightBits)) & weightMask);
    }
    if (s == 0) continue;
    if constexpr (kFade) s = scaled(s, a8);
    const uint32_t sa = s >> 24;
    out[t] = sa == 255 ? s : s + scaled(out[t], 255 - sa);
  }
}

}  // namespace

InkRows inkRowsOf(cairo_surface_t* picture) {
  InkRows ink;
  cairo_surface_flush(picture);
  const unsigned char* data = cairo_image_surface_get_data(picture);
  const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
  const ptrdiff_t stride = cairo_image_surface_get_stride(picture);
  if (!data || w <= 0 || h <= 0) return ink;
  ink.rows.resize(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) {
    const auto* px = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    int first = 0, last = w;
    while (first < w && px[first] == 0) ++first;
    while (last > first && px[last - 1] == 0) --last;
    ink.rows[static_cast<size_t>(y)] = {first, last};
  }
  return ink;
}

bool resampleOver(cairo_surface_t* target, cairo_surface_t* picture, const InkRows* ink, const Matrix& toTarget,
                  double alpha, const Rect& clip) {
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(target) != CAIRO_FORMAT_ARGB32 ||
      cairo_surface_get_type(picture) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(picture) != CAIRO_FORMAT_ARGB32 || !toTarget.invertible()) {
    return false;
  }
  const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
  const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
  const uint32_t a8 = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (w <= 0 || h <= 0 || a8 == 0) return true;
  InkRows whole;
  if (!ink || ink->rows.size() != static_cast<size_t>(h)) {
    whole.rows.assign(static_cast<size_t>(h), InkRows::Run{0, w});
    ink = &whole;
  }

  const Rect reach = toTarget.applyToRect(Rect{0, 0, static_cast<double>(w), static_cast<double>(h)});
  const int x1 = static_cast<int>(std::max({std::floor(reach.x), std::ceil(clip.x), 0.0}));
  const int y1 = static_cast<int>(std::max({std::floor(reach.y), std::ceil(clip.y), 0.0}));
  const int x2 = static_cast<int>(std::min({std::ceil(reach.right()), std::floor(clip.right()), static_cast<double>(tw)}));
  const int y2 = static_cast<int>(std::min({std::ceil(reach.bottom()), std::floor(clip.bottom()), static_cast<double>(th)}));
  if (x2 <= x1 || y2 <= y1) return true;

  cairo_surface_flush(target);
  cairo_surface_flush(picture);
  unsigned char* to = cairo_image_surface_get_data(target);
  const unsigned char* from = cairo_image_surface_get_data(picture);
  if (!to || !from) return false;
  const ptrdiff_t toStride = cairo_image_surface_get_stride(target);
  const ptrdiff_t fromStride = cairo_image_surface_get_stride(picture);
  const Source src{from, fromStride, w, h};

  // Target pixel centres back into the picture, less half a pixel: the
  // integer part is the top-left neighbour, the fraction its weight.
  const Matrix inv = toTarget.inverted();
  const auto one = static_cast<double>(kOne);
  const int64_t du = std::llround(inv.a * one), dv = std::llround(inv.b * one);
  const double n = x2 - x1;
  // The steps of a target row whose two-by-two neighbourhood meets ink:
  // picture row r's run [first, last) is met while the sample is within
  // (r - 1, r + 1) down and (first - 1, last) across. Along target row y
  // those bounds are steps reach - y * drift: worked out once per row of
  // the picture, for target row 0.
  struct RowReach {
    double down1, down2, across1, across2;
  };
  thread_local std::vector<RowReach> reaches;
  reaches.resize(static_cast<size_t>(h));
  const Point origin = inv.apply({x1 + 0.5, 0.5});
  const double u00 = origin.x - 0.5, v00 = origin.y - 0.5;
  const double perU = inv.a != 0 ? 1 / inv.a : 0, perV = inv.b != 0 ? 1 / inv.b : 0;
  const double ever = 1e18;
  const double downSide = perV > 0 ? -1 : 1, acrossLow = perU > 0 ? 1 : 0;
  for (int r = 0; r < h; ++r) {
    const InkRows::Run run = ink->rows[static_cast<size_t>(r)];
    RowReach& row = reaches[static_cast<size_t>(r)];
    if (run.first >= run.last) {
      row = {ever, -ever, ever, -ever};
      continue;
    }
    row.down1 = perV != 0 ? (r + downSide - v00) * perV : -ever;
    row.down2 = perV != 0 ? (r - downSide - v00) * perV : ever;
    const double left = run.first - 1, right = run.last;
    row.across1 = perU != 0 ? ((acrossLow ? left : right) - u00) * perU : -ever;
    row.across2 = perU != 0 ? ((acrossLow ? right : left) - u00) * perU : ever;
  }
  const double driftDown = inv.d * perV, driftAcross = inv.c * perU;
  for (int y = y1; y < y2; ++y) {
    const Point start = inv.apply({x1 + 0.5, y + 0.5});
    const double u0 = start.x - 0.5, v0 = start.y - 0.5;
    const double kDown = (y + 0.5 - 0.5) * driftDown, kAcross = y * driftAcross;
    // Without a turn the rows (or columns) met are the same at every step.
    const bool acrossAll = perU == 0;
    double lo = n, hi = -1;
    const double va = v0, vb = v0 + (n - 1) * inv.b;
    const int rTop = static_cast<int>(std::clamp(std::floor(std::min(va, vb)), 0.0, static_cast<double>(h)));
    const int rEnd = static_cast<int>(std::clamp(std::floor(std::max(va, vb)) + 2, 0.0, static_cast<double>(h)));
    for (int r = rTop; r < rEnd; ++r) {
      const RowReach& row = reaches[static_cast<size_t>(r)];
      double t1 = std::max(row.down1 - kDown, 0.0), t2 = std::min(row.down2 - kDown, n);
      if (acrossAll) {
        const InkRows::Run run = ink->rows[static_cast<size_t>(r)];
        if (!(u0 > run.first - 1 && u0 < run.last)) continue;
      } else {
        t1 = std::max(t1, row.across1 - kAcross);
        t2 = std::min(t2, row.across2 - kAcross);
      }
      if (t1 > t2) continue;
      lo = std::min(lo, t1);
      hi = std::max(hi, t2);
    }
    if (lo > hi) continue;
    const int first = static_cast<int>(std::max(0.0, std::floor(lo) - 1));
    const int last = static_cast<int>(std::min(n, std::ceil(hi) + 2));
    int64_t u = std::llround(u0 * one) + first * du, v = std::llround(v0 * one) + first * dv;
    auto* out = reinterpret_cast<uint32_t*>(to + static_cast<ptrdiff_t>(y) * toStride) + x1;
    if (a8 < 255) {
      blendRow<true>(out, first, last, u, v, du, dv, src, a8);
    } else {
      blendRow<false>(out, first, last, u, v, du, dv, src, a8);
    }
  }
  cairo_surface_mark_dirty_rectangle(target, x1, y1, x2 - x1, y2 - y1);
  return true;
}

}  // namespace rt
