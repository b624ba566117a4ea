/*
 * Creates, reads, fills, copies and releases pixel buffers held as premultiplied ARGB words.
 * Colours from callers are unpremultiplied: they are converted on the way in, and getPixel32
 * converts them back. Drawing display objects is left to one hook shared by the whole program. The
 * version counter grows with changes, so a holder of derived data can compare it to see that the
 * pixels may differ.
 */
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/DisplayObject.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/Image.h"

namespace rt {

namespace {
// At four bytes a pixel this caps one bitmap at 256 MiB.
constexpr int kMaxSide = 8192;

// Built on first use, so the hook can be set at any point during startup.
BitmapDrawHook& drawHook() {
  static BitmapDrawHook hook;
  return hook;
}

// Adding 127 before the division rounds to nearest: 0x80ff0000 gives (255 * 128 + 127) / 255 = 128
// for red, so 0x80800000.
uint32_t premultiply(uint32_t argb) {
  const uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  auto ch = [a](uint32_t v) { return (v * a + 127) / 255; };
  return (a << 24) | (ch((argb >> 16) & 0xff) << 16) | (ch((argb >> 8) & 0xff) << 8) | ch(argb & 0xff);
}

// Low alpha loses colour for good: at alpha 1 a channel of 100 is stored as 0 and one of 200 as 1,
// and they read back as 0 and 255. The cap at 255 covers channels larger than their alpha.
uint32_t unpremultiply(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 255) return p;
  if (a == 0) return 0;
  auto ch = [a](uint32_t v) { return std::min<uint32_t>(255, (v * 255 + a / 2) / a); };
  return (a << 24) | (ch((p >> 16) & 0xff) << 16) | (ch((p >> 8) & 0xff) << 8) | ch(p & 0xff);
}

// Both colours are premultiplied, so the source is added unscaled. 0x80800000 over opaque white
// has inv 127 and gives 0xffff7f7f.
uint32_t over(uint32_t src, uint32_t dst) {
  const uint32_t sa = src >> 24;
  if (sa == 255) return src;
  if (sa == 0) return dst;
  const uint32_t inv = 255 - sa;
  auto ch = [&](int shift) {
    const uint32_t s = (src >> shift) & 0xff, d = (dst >> shift) & 0xff;
    return std::min<uint32_t>(255, s + (d * inv + 127) / 255) << shift;
  };
  return ch(24) | ch(16) | ch(8) | ch(0);
}

struct PixelSpan {
  int x0, y0, x1, y1;
};

// Both edges are floored and the end is exclusive: x 1.6 with width 2 covers columns 1 and 2.
PixelSpan clipRect(const Rect& r, int w, int h) {
  const int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, w);
  const int y0 = std::clamp(static_cast<int>(std::floor(r.y)), 0, h);
  const int x1 = std::clamp(static_cast<int>(std::floor(r.x + r.width)), 0, w);
  const int y1 = std::clamp(static_cast<int>(std::floor(r.y + r.height)), 0, h);
  return {x0, y0, x1, y1};
}
}  // namespace

void setBitmapDrawHook(BitmapDrawHook hook) { drawHook() = std::move(hook); }

BitmapData::BitmapData(int width, int height, bool transparent, uint32_t fill)
    : width_(std::clamp(width, 0, kMaxSide)), height_(std::clamp(height, 0, kMaxSide)), transparent_(transparent) {
  // Alpha must be forced before premultiplying: 0x00ff0000 becomes solid red, whereas the other
  // order would turn it black.
  if (!transparent_) fill |= 0xff000000u;
  pixels_.assign(static_cast<size_t>(width_) * height_, premultiply(fill));
}

std::shared_ptr<BitmapData> BitmapData::fromImage(const Image& image) {
  auto bmp = std::make_shared<BitmapData>(image.width, image.height, true, 0);
  // An image with too few pixels yields a fully transparent bitmap.
  if (image.pixels.size() < static_cast<size_t>(bmp->width_) * bmp->height_) return bmp;
  for (int y = 0; y < bmp->height_; ++y) {
    for (int x = 0; x < bmp->width_; ++x) bmp->row(y)[x] = premultiply(image.pixel(x, y));
  }
  return bmp;
}

uint32_t BitmapData::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return unpremultiply(pixels_[static_cast<size_t>(y) * width_ + x]);
}

void BitmapData::setPixel32(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (!transparent_) argb |= 0xff000000u;
  pixels_[static_cast<size_t>(y) * width_ + x] = premultiply(argb);
  ++version_;
}

void BitmapData::fillRect(const Rect& r, uint32_t argb) {
  if (!transparent_) argb |= 0xff000000u;
  const uint32_t p = premultiply(argb);
  const PixelSpan s = clipRect(r, width_, height_);
  for (int y = s.y0; y < s.y1; ++y) std::fill(row(y) + s.x0, row(y) + s.x1, p);
  ++version_;
}

// Pixels that would land outside this bitmap are skipped.
void BitmapData::copyPixels(const BitmapData& source, const Rect& sourceRect, Point dest, bool mergeAlpha) {
  const PixelSpan s = clipRect(sourceRect, source.width_, source.height_);
  // Offset from source to target columns: a span starting at 10 with dest.x 3.7 gives -7, so
  // column 10 lands on 3.
  const int dx = static_cast<int>(std::floor(dest.x)) - s.x0;
  const int dy = static_cast<int>(std::floor(dest.y)) - s.y0;
  for (int y = s.y0; y < s.y1; ++y) {
    const int ty = y + dy;
    if (ty < 0 || ty >= height_) continue;
    const uint32_t* from = source.pixels_.data() + static_cast<size_t>(y) * source.width_;
    for (int x = s.x0; x < s.x1; ++x) {
      const int tx = x + dx;
      if (tx < 0 || tx >= width_) continue;
      uint32_t& to = row(ty)[tx];
      // An opaque bitmap has nowhere to keep transparency, so it always blends.
      to = (mergeAlpha || !transparent_) ? over(from[x], to) : from[x];
    }
  }
  ++version_;
}

void BitmapData::draw(DisplayObject& source, const Matrix& matrix, const ColorTransform* ct, bool smoothing,
                      std::optional<Rect> clipRect) {
  if (disposed_) return;
  if (!drawHook()) {
    debugOutput("BitmapData::draw: no renderer installed; nothing drawn");
    return;
  }
  drawHook()(*this, source, matrix, ct, smoothing, clipRect);
  ++version_;
}

void BitmapData::dispose() {
  pixels_.clear();
  // clear() alone would keep the memory reserved.
  pixels_.shrink_to_fit();
  width_ = height_ = 0;
  disposed_ = true;
  ++version_;
}

}  // namespace rt
