#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <optional>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt {

struct Image;
class DisplayObject;
class BitmapData;

// Draws a display subtree into a bitmap: installed by the render layer.
// `matrix` maps the source's space into the bitmap's pixels.
// `clipRect`, in the bitmap's pixels, limits what is drawn.
using BitmapDrawHook = std::function<void(BitmapData& target, DisplayObject& source, const Matrix& matrix,
                                          const ColorTransform* colorTransform, bool smoothing,
                                          const std::optional<Rect>& clipRect)>;
void setBitmapDrawHook(BitmapDrawHook hook);

// Pixels in memory: premultiplied ARGB32, native-endian 32-bit words, rows
// `stride` bytes apart (the layout of a Cairo image surface). A disposed
// bitmap is 0 by 0 and ignores drawing. `version` grows on every change.
class BitmapData {
 public:
  // Filled with `fill` (0xAARRGGBB, unpremultiplied); an opaque bitmap
  // forces alpha to 255. Sizes are clamped to 0..8192.
  BitmapData(int width, int height, bool transparent = true, uint32_t fill = 0xffffffff);
  static std::shared_ptr<BitmapData> fromImage(const Image& image);

  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return width_ * 4; }
  bool transparent() const { return transparent_; }
  Rect rect() const { return {0, 0, static_cast<double>(width_), static_cast<double>(height_)}; }
  uint8_t* data() { return reinterpret_cast<uint8_t*>(pixels_.data()); }
  const uint8_t* data() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
  uint32_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }

  // Unpremultiplied 0xAARRGGBB; 0 outside the bitmap.
  uint32_t getPixel32(int x, int y) const;
  // 0xRRGGBB of the same.
  uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xffffff; }
  void setPixel32(int x, int y, uint32_t argb);
  void fillRect(const Rect& r, uint32_t argb);
  // Copies a rectangle of `source` to `dest`, blended over what is here when `mergeAlpha`.
  void copyPixels(const BitmapData& source, const Rect& sourceRect, Point dest, bool mergeAlpha = true);
  // Draws a display object through the render layer's hook (logged and
  // skipped when no renderer is installed).
  void draw(DisplayObject& source, const Matrix& matrix = {}, const ColorTransform* ct = nullptr, bool smoothing = true,
            std::optional<Rect> clipRect = std::nullopt);
  void dispose();
  bool disposed() const { return disposed_; }

  uint64_t version() const { return version_; }
  // Call after writing to data() directly.
  void markChanged() { ++version_; }

 private:
  int width_;
  int height_;
  bool transparent_;
  bool disposed_ = false;
  std::vector<uint32_t> pixels_;
  uint64_t version_ = 0;
};

using BitmapDataPtr = std::shared_ptr<BitmapData>;

}  // namespace rt
