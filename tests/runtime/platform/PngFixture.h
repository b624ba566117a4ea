/*
 * Makes test pictures and packs them as PNG bytes in memory, so decoders can be compared with
 * pixels known beforehand.
 */
#pragma once

#include <png.h>

#include <cstdint>
#include <vector>

// Encodes 0xAARRGGBB pixels as a PNG in memory, for feeding the decoders.
inline std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint32_t>& argb) {
  // The pixels run row by row from the top, and there must be width * height of them, since libpng
  // reads that many.
  std::vector<uint8_t> rgba(argb.size() * 4);
  for (size_t i = 0; i < argb.size(); ++i) {
    // libpng wants the bytes in the order R, G, B, A: 0x80123456 becomes 12 34 56 80.
    rgba[i * 4 + 0] = static_cast<uint8_t>(argb[i] >> 16);
    rgba[i * 4 + 1] = static_cast<uint8_t>(argb[i] >> 8);
    rgba[i * 4 + 2] = static_cast<uint8_t>(argb[i]);
    rgba[i * 4 + 3] = static_cast<uint8_t>(argb[i] >> 24);
  }
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With no buffer this call only works out the size; the second one writes. A row stride of 0
  // means tightly packed rows.
  png_image_write_to_memory(&png, nullptr, &size, 0, rgba.data(), 0, nullptr);
  std::vector<uint8_t> out(size);
  png_image_write_to_memory(&png, out.data(), &size, 0, rgba.data(), 0, nullptr);
  out.resize(size);
  return out;
}

// A picture whose every pixel differs, so a swapped channel or row shows.
inline std::vector<uint32_t> gradientPixels(int width, int height) {
  // Pixel (2, 1) is 0x810E053C. Keep to 37 columns and 52 rows, beyond which red or green spills
  // into the channel above.
  std::vector<uint32_t> px(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      px[static_cast<size_t>(y) * width + x] =
          (0x80u + static_cast<uint32_t>(y)) << 24 | static_cast<uint32_t>(x * 7) << 16 | static_cast<uint32_t>(y * 5) << 8 | 0x3Cu;
  return px;
}
