#include "runtime/render/ComposePass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

namespace {

// Sample positions in 16.16 fixed point; weights keep 7 bits of the
// fraction, as the library's bilinear filter does, so both look alike.
constexpr int kFraction = 16;
constexpr int kWeightBits = 7;
constexpr uint32_t kWeightMask = (1u << kWeightBits) - 1;
constexpr int64_t kOne = int64_t{1} << kFraction;

// x * a / 255 on each of the four channels, rounded.
inline uint32_t scaled(uint32_t x, uint32_t a) {
  uint32_t rb = (x & 0x00ff00ffu) * a + 0x00800080u;
  rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
  uint32_t ag = ((x >> 8) & 0x00ff00ffu) * a + 0x00800080u;
  ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
  return rb | ag;
}

// One pixel blended over the target's, faded to a8 / 255 when kFade.
template <bool kFade>
inline void blendOne(uint32_t& to, uint32_t s, uint32_t a8) {
  if (s == 0) return;
  if constexpr (kFade) s = scaled(s, a8);
  const uint32_t sa = s >> 24;
  to = sa == 255 ? s : s + scaled(to, 255 - sa);
}

// The four neighbours (top left and right, bottom left and right, two to
// a word, the left one low) weighted by their share of the sample: exact
// sums, truncated once at the end.
#if defined(__SSE2__)
// The pair (128 - w, w) in every 32-bit lane, for each weight w.
struct WeightPairs {
  __m128i pair[kWeightMask + 1];
  WeightPairs() {
    for (uint32_t w = 0; w <= kWeightMask; ++w) pair[w] = _mm_set1_epi32(static_cast<int>((w << 16) | (128 - w)));
  }
};
const WeightPairs kWeightPairs;

inline uint32_t bilinear(uint64_t top, uint64_t bottom, uint32_t wx, uint32_t wy) {
  const __m128i zero = _mm_setzero_si128();
  // Each channel of the top pixel beside the same of the bottom one.
  const __m128i across = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)),
                                           _mm_cvtsi64_si128(static_cast<long long>(bottom)));
  const __m128i down = kWeightPairs.pair[wy];
  const __m128i left = _mm_madd_epi16(_mm_unpacklo_epi8(across, zero), down);
  const __m128i right = _mm_madd_epi16(_mm_unpackhi_epi8(across, zero), down);
  // The left and right results of each channel side by side, then weighed.
  const __m128i pairs = _mm_packs_epi32(left, right);
  const __m128i sides = _mm_unpacklo_epi16(pairs, _mm_unpackhi_epi64(pairs, pairs));
  const __m128i sum = _mm_madd_epi16(sides, kWeightPairs.pair[wx]);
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

inline uint32_t weightOf(int64_t fixed) {
  return static_cast<uint32_t>(fixed >> (kFraction - kWeightBits)) & kWeightMask;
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

// The sample at the picture's edge, where neighbours beyond it are clear.
[[gnu::noinline]] uint32_t edgeSample(const uint32_t* top, const uint32_t* bottom, int64_t ix, int w, int64_t u,
                                      int64_t v) {
  const bool left = ix >= 0, right = ix + 1 < w;
  const uint64_t up = pair(top && left ? top[ix] : 0, top && right ? top[ix + 1] : 0);
  const uint64_t down = pair(bottom && left ? bottom[ix] : 0, bottom && right ? bottom[ix + 1] : 0);
  if ((up | down) == 0) return 0;
  return bilinear(up, down, weightOf(u), weightOf(v));
}

#if defined(__SSE2__)
// Four pixels at a time blended over four of the target, faded to a8 / 255
// when kFade: where all four are clear the target is left as it is, where
// all four are opaque (and unfaded) they replace it.
class Over4 {
 public:
  explicit Over4(uint32_t a8) : fade_(_mm_set1_epi16(static_cast<short>(a8))) {}
  template <bool kFade>
  void blend(uint32_t* to, __m128i s) const {
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(s, zero_)) == 0xffff) return;
    __m128i sLo = _mm_unpacklo_epi8(s, zero_), sHi = _mm_unpackhi_epi8(s, zero_);
    if constexpr (kFade) {
      sLo = times(sLo, fade_);
      sHi = times(sHi, fade_);
      s = _mm_packus_epi16(sLo, sHi);
    } else if ((_mm_movemask_epi8(_mm_cmpeq_epi8(s, _mm_set1_epi32(-1))) & 0x8888) == 0x8888) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to), s);
      return;
    }
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
    const __m128i dLo = times(_mm_unpacklo_epi8(d, zero_), _mm_xor_si128(alphas(sLo), full_));
    const __m128i dHi = times(_mm_unpackhi_epi8(d, zero_), _mm_xor_si128(alphas(sHi), full_));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_adds_epu8(s, _mm_packus_epi16(dLo, dHi)));
  }

 private:
  // x * a / 255 on 16-bit lanes, rounded.
  __m128i times(__m128i x, __m128i a) const {
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(x, a), half_), spread_);
  }
  static __m128i alphas(__m128i x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xff), 0xff); }

  const __m128i zero_ = _mm_setzero_si128();
  const __m128i half_ = _mm_set1_epi16(0x80), spread_ = _mm_set1_epi16(0x0101), full_ = _mm_set1_epi16(0xff);
  const __m128i fade_;
};

// Two samples, at (ua, va) and (ub, vb) in fixed point, from the pairs of
// neighbours above each (t, the first sample's low) and below (b): as eight
// 16-bit channels, the first sample's low.
inline __m128i bilinear2(__m128i t, __m128i b, int64_t ua, int64_t va, int64_t ub, int64_t vb) {
  const __m128i zero = _mm_setzero_si128();
  // Each sample's channels, top beside bottom, left neighbour then right.
  const __m128i sa = _mm_unpacklo_epi8(t, b), sb = _mm_unpackhi_epi8(t, b);
  const __m128i downA = kWeightPairs.pair[weightOf(va)], downB = kWeightPairs.pair[weightOf(vb)];
  const __m128i a = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(sa, zero), downA),
                                    _mm_madd_epi16(_mm_unpackhi_epi8(sa, zero), downA));
  const __m128i c = _mm_packs_epi32(_mm_madd_epi16(_mm_unpacklo_epi8(sb, zero), downB),
                                    _mm_madd_epi16(_mm_unpackhi_epi8(sb, zero), downB));
  const __m128i acrossA =
      _mm_madd_epi16(_mm_unpacklo_epi16(a, _mm_unpackhi_epi64(a, a)), kWeightPairs.pair[weightOf(ua)]);
  const __m128i acrossB =
      _mm_madd_epi16(_mm_unpacklo_epi16(c, _mm_unpackhi_epi64(c, c)), kWeightPairs.pair[weightOf(ub)]);
  return _mm_packs_epi32(_mm_srli_epi32(acrossA, 2 * kWeightBits), _mm_srli_epi32(acrossB, 2 * kWeightBits));
}

// Four samples, a step (du, dv) apart from (u, v), each with all four of
// its neighbours inside the picture.
inline __m128i sample4(const Source& src, int64_t u, int64_t v, int64_t du, int64_t dv) {
  const int64_t u1 = u + du, u2 = u1 + du, u3 = u2 + du, v1 = v + dv, v2 = v1 + dv, v3 = v2 + dv;
  auto at = [&src](int64_t su, int64_t sv, ptrdiff_t down) {
    return src.data + ((sv >> kFraction) + down) * src.stride + (su >> kFraction) * 4;
  };
  auto pairs = [&](int64_t ua, int64_t va, int64_t ub, int64_t vb, ptrdiff_t down) {
    return _mm_set_epi64x(static_cast<long long>(pair(reinterpret_cast<const uint32_t*>(at(ub, vb, down)))),
                          static_cast<long long>(pair(reinterpret_cast<const uint32_t*>(at(ua, va, down)))));
  };
  const __m128i t01 = pairs(u, v, u1, v1, 0), t23 = pairs(u2, v2, u3, v3, 0);
  const __m128i b01 = pairs(u, v, u1, v1, 1), b23 = pairs(u2, v2, u3, v3, 1);
  // Inside a flat fill all sixteen neighbours are one colour.
  const __m128i one = _mm_shuffle_epi32(t01, 0);
  const __m128i odd = _mm_or_si128(_mm_or_si128(_mm_xor_si128(t01, one), _mm_xor_si128(t23, one)),
                                   _mm_or_si128(_mm_xor_si128(b01, one), _mm_xor_si128(b23, one)));
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(odd, _mm_setzero_si128())) == 0xffff) return one;
  return _mm_packus_epi16(bilinear2(t01, b01, u, v, u1, v1), bilinear2(t23, b23, u2, v2, u3, v3));
}
#endif

// The sample at (u, v), fixed point, of the pixels around it.
inline uint32_t sampleAt(const Source& src, int64_t u, int64_t v) {
  const int64_t ix = u >> kFraction, iy = v >> kFraction;
  const uint32_t *top = src.row(iy), *bottom = src.row(iy + 1);
  if (top && bottom && ix >= 0 && ix + 1 < src.w) {
    const uint64_t up = pair(top + ix), down = pair(bottom + ix);
    const auto s = static_cast<uint32_t>(up);
    // Inside a flat fill all four are one colour.
    if (up == down && s == static_cast<uint32_t>(up >> 32)) return s;
    return bilinear(up, down, weightOf(u), weightOf(v));
  }
  if (ix < -1 || ix >= src.w || (!top && !bottom)) return 0;
  return edgeSample(top, bottom, ix, src.w, u, v);
}

// Samples steps [first, last) of one target row, the sample starting at
// (u, v) and moving (du, dv) each step, all in fixed point, and blends them
// over `out`, faded to a8 / 255 when kFade.
template <bool kFade>
void blendRow(uint32_t* out, int first, int last, int64_t u, int64_t v, int64_t du, int64_t dv, const Source& src,
              uint32_t a8) {
  int t = first;
#if defined(__SSE2__)
  // Four steps at a time while every neighbour of theirs lies inside the
  // picture: no branch for each pixel. (Positions move one way along a row,
  // so the first and the last step bound the others.)
  const Over4 over(a8);
  while (t + 4 <= last) {
    const int64_t ix = u >> kFraction, ixLast = (u + 3 * du) >> kFraction;
    const int64_t iy = v >> kFraction, iyLast = (v + 3 * dv) >> kFraction;
    if (std::min(ix, ixLast) >= 0 && std::max(ix, ixLast) + 1 < src.w && std::min(iy, iyLast) >= 0 &&
        std::max(iy, iyLast) + 1 < src.h) {
      over.template blend<kFade>(out + t, sample4(src, u, v, du, dv));
      t += 4, u += 4 * du, v += 4 * dv;
      continue;
    }
    // At the picture's edge: one step by itself.
    blendOne<kFade>(out[t], sampleAt(src, u, v), a8);
    ++t, u += du, v += dv;
  }
#endif
  for (; t < last; ++t, u += du, v += dv) blendOne<kFade>(out[t], sampleAt(src, u, v), a8);
}

// Blends `n` pixels of `from` over `to`, faded to a8 / 255 when kFade.
template <bool kFade>
void blendSpan(uint32_t* to, const uint32_t* from, int n, uint32_t a8) {
  int i = 0;
#if defined(__SSE2__)
  const Over4 over(a8);
  for (; i + 4 <= n; i += 4)
    over.template blend<kFade>(to + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
#endif
  for (; i < n; ++i) blendOne<kFade>(to[i], from[i], a8);
}

// What both passes work on: the pixels of both surfaces, the fade, and the
// target pixels [x1, x2) by [y1, y2) that the picture reaches inside the
// clip.
struct Job {
  unsigned char* to = nullptr;
  ptrdiff_t toStride = 0;
  Source src{};
  uint32_t a8 = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
enum class Ready { Cannot, Nothing, Go };
Ready prepare(cairo_surface_t* target, cairo_surface_t* picture, const Matrix& toTarget, double alpha, const Rect& clip,
              Job& job) {
  auto plain = [](cairo_surface_t* s) {
    return cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE &&
           cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32;
  };
  const double parts[] = {toTarget.a, toTarget.b, toTarget.c, toTarget.d, toTarget.tx, toTarget.ty};
  const bool finite = std::all_of(std::begin(parts), std::end(parts), [](double v) { return std::isfinite(v); });
  if (!plain(target) || !plain(picture) || !finite || !toTarget.invertible()) return Ready::Cannot;
  const int w = cairo_image_surface_get_width(picture), h = cairo_image_surface_get_height(picture);
  job.a8 = static_cast<uint32_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  if (w <= 0 || h <= 0 || job.a8 == 0) return Ready::Nothing;
  const Rect reach = toTarget.applyToRect(Rect{0, 0, static_cast<double>(w), static_cast<double>(h)});
  const double x1 = std::max({std::floor(reach.x), std::ceil(clip.x), 0.0});
  const double y1 = std::max({std::floor(reach.y), std::ceil(clip.y), 0.0});
  const double x2 = std::min(
      {std::ceil(reach.right()), std::floor(clip.right()), static_cast<double>(cairo_image_surface_get_width(target))});
  const double y2 = std::min({std::ceil(reach.bottom()), std::floor(clip.bottom()),
                              static_cast<double>(cairo_image_surface_get_height(target))});
  if (!(x2 > x1 && y2 > y1)) return Ready::Nothing;
  job.x1 = static_cast<int>(x1), job.y1 = static_cast<int>(y1), job.x2 = static_cast<int>(x2),
  job.y2 = static_cast<int>(y2);
  cairo_surface_flush(target);
  cairo_surface_flush(picture);
  job.to = cairo_image_surface_get_data(target);
  job.toStride = cairo_image_surface_get_stride(target);
  job.src = Source{cairo_image_surface_get_data(picture), cairo_image_surface_get_stride(picture), w, h};
  return job.to && job.src.data ? Ready::Go : Ready::Cannot;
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

bool copyOver(cairo_surface_t* target, cairo_surface_t* picture, const InkRows* ink, int x, int y, double alpha,
              const Rect& clip) {
  Job job;
  const Ready ready = prepare(target, picture, Matrix::translation(x, y), alpha, clip, job);
  if (ready != Ready::Go) return ready == Ready::Nothing;
  if (ink && ink->rows.size() != static_cast<size_t>(job.src.h)) ink = nullptr;
  for (int ty = job.y1; ty < job.y2; ++ty) {
    const int py = ty - y;
    int first = job.x1, last = job.x2;
    if (ink) {
      const InkRows::Run run = ink->rows[static_cast<size_t>(py)];
      first = std::max(first, x + run.first);
      last = std::min(last, x + run.last);
    }
    if (first >= last) continue;
    auto* out = reinterpret_cast<uint32_t*>(job.to + static_cast<ptrdiff_t>(ty) * job.toStride) + first;
    const uint32_t* in = job.src.row(py) + (first - x);
    if (job.a8 < 255) {
      blendSpan<true>(out, in, last - first, job.a8);
    } else {
      blendSpan<false>(out, in, last - first, job.a8);
    }
  }
  cairo_surface_mark_dirty_rectangle(target, job.x1, job.y1, job.x2 - job.x1, job.y2 - job.y1);
  return true;
}

bool resampleOver(cairo_surface_t* target, cairo_surface_t* picture, const InkRows* ink, const Matrix& toTarget,
                  double alpha, const Rect& clip) {
  Job job;
  const Ready ready = prepare(target, picture, toTarget, alpha, clip, job);
  if (ready != Ready::Go) return ready == Ready::Nothing;
  const int w = job.src.w, h = job.src.h;
  const int x1 = job.x1, y1 = job.y1, y2 = job.y2;
  const uint32_t a8 = job.a8;
  const Source& src = job.src;
  InkRows whole;
  if (!ink || ink->rows.size() != static_cast<size_t>(h)) {
    whole.rows.assign(static_cast<size_t>(h), InkRows::Run{0, w});
    ink = &whole;
  }

  // Target pixel centres back into the picture, less half a pixel: the
  // integer part is the top-left neighbour, the fraction its weight. (u0,
  // v0) is where target row 0 starts, at column x1.
  const Matrix inv = toTarget.inverted();
  const Point origin = inv.apply({x1 + 0.5, 0.5});
  const double u0 = origin.x - 0.5, v0 = origin.y - 0.5;
  const auto one = static_cast<double>(kOne);
  const int64_t du = std::llround(inv.a * one), dv = std::llround(inv.b * one);
  const int64_t duRow = std::llround(inv.c * one), dvRow = std::llround(inv.d * one);
  // The fixed-point sample of column x1 is stepped from column 0, never
  // rounded afresh where the clip begins: a frame redrawn in pieces must
  // sample every pixel where a whole redraw does.
  const Point column0 = inv.apply({0.5, 0.5});
  const int64_t fixedU0 = std::llround((column0.x - 0.5) * one) + x1 * du;
  const int64_t fixedV0 = std::llround((column0.y - 0.5) * one) + x1 * dv;
  const double n = job.x2 - job.x1;

  // The steps of a target row whose two-by-two neighbourhood meets ink,
  // found a band of picture rows at a time: band k (rows [kB, kB + B)) with
  // the ink of its rows in columns [first, last) is met while the sample is
  // within (kB - 1, kB + B) down and (first - 1, last) across. Along target
  // row y those limits fall on steps limit - y * drift, worked out here once
  // for each band. Without a turn the sample keeps to its column along a
  // row, and across is tested per target row instead.
  constexpr int kBand = 4;
  struct Band {
    InkRows::Run run;
    double down1, down2, across1, across2;
  };
  thread_local std::vector<Band> bands;
  const int bandCount = (h + kBand - 1) / kBand;
  bands.assign(static_cast<size_t>(bandCount), Band{{w, 0}, 0, 0, 0, 0});
  int inkTop = h, inkEnd = 0;  // the rows that hold any ink
  for (int r = 0; r < h; ++r) {
    const InkRows::Run run = ink->rows[static_cast<size_t>(r)];
    if (run.first >= run.last) continue;
    inkTop = std::min(inkTop, r);
    inkEnd = r + 1;
    InkRows::Run& band = bands[static_cast<size_t>(r / kBand)].run;
    band = {std::min(band.first, run.first), std::max(band.last, run.last)};
  }
  if (inkTop >= inkEnd) return true;  // a clear picture
  const double perU = inv.a != 0 ? 1 / inv.a : 0, perV = inv.b != 0 ? 1 / inv.b : 0;
  constexpr double ever = 1e18;
  const bool acrossEach = perU == 0;
  auto steps = [](double from0, double per, double lo, double hi, double& t1, double& t2) {
    if (per == 0) {
      t1 = -ever, t2 = ever;
      return;
    }
    t1 = (lo - from0) * per, t2 = (hi - from0) * per;
    if (t1 > t2) std::swap(t1, t2);
  };
  for (int k = 0; k < bandCount; ++k) {
    Band& band = bands[static_cast<size_t>(k)];
    if (band.run.first >= band.run.last) {
      band.down1 = ever, band.down2 = -ever;
      continue;
    }
    steps(v0, perV, k * kBand - 1, k * kBand + kBand, band.down1, band.down2);
    steps(u0, perU, band.run.first - 1, band.run.last, band.across1, band.across2);
  }
  const double driftDown = inv.d * perV, driftAcross = inv.c * perU;

  for (int y = y1; y < y2; ++y) {
    const double rowU = u0 + y * inv.c, rowV = v0 + y * inv.d;
    const double kDown = y * driftDown, kAcross = y * driftAcross;
    // Only the picture rows the target row passes can be met.
    const double va = rowV, vb = rowV + (n - 1) * inv.b;
    const int rTop = static_cast<int>(std::clamp(std::floor(std::min(va, vb)), inkTop + 0.0, inkEnd + 0.0));
    const int rEnd = static_cast<int>(std::clamp(std::floor(std::max(va, vb)) + 2, inkTop + 0.0, inkEnd + 0.0));
    if (rTop >= rEnd) continue;
    double lo = n, hi = -1;
    for (int k = rTop / kBand; k <= (rEnd - 1) / kBand; ++k) {
      const Band& band = bands[static_cast<size_t>(k)];
      double t1 = std::max(band.down1 - kDown, 0.0), t2 = std::min(band.down2 - kDown, n);
      if (acrossEach) {
        if (!(rowU > band.run.first - 1 && rowU < band.run.last)) continue;
      } else {
        t1 = std::max(t1, band.across1 - kAcross);
        t2 = std::min(t2, band.across2 - kAcross);
      }
      if (t1 > t2) continue;
      lo = std::min(lo, t1);
      hi = std::max(hi, t2);
    }
    if (lo > hi) continue;
    // A step to spare each side: the pixels themselves are checked exactly.
    const int first = static_cast<int>(std::max(0.0, std::floor(lo) - 1));
    const int last = static_cast<int>(std::min(n, std::ceil(hi) + 2));
    const int64_t u = fixedU0 + y * duRow + first * du, v = fixedV0 + y * dvRow + first * dv;
    auto* out = reinterpret_cast<uint32_t*>(job.to + static_cast<ptrdiff_t>(y) * job.toStride) + x1;
    if (a8 < 255) {
      blendRow<true>(out, first, last, u, v, du, dv, src, a8);
    } else {
      blendRow<false>(out, first, last, u, v, du, dv, src, a8);
    }
  }
  cairo_surface_mark_dirty_rectangle(target, x1, y1, static_cast<int>(n), y2 - y1);
  return true;
}

}  // namespace rt
