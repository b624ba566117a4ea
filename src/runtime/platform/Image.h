#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace rt {

// A decoded picture: unpremultiplied 32-bit 0xAARRGGBB pixels, row by row.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t pixel(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct ImageLimits {
  int maxWidth = 1024;
  int maxHeight = 1024;
};

// Decodes a PNG held in memory. Empty, with the reason in `error`, when the
// data is not a whole PNG or the picture exceeds the limits.
std::optional<Image> decodePng(std::span<const uint8_t> data, std::string* error = nullptr,
                               ImageLimits limits = {});
std::optional<Image> loadPngFile(const std::string& path, std::string* error = nullptr,
                                 ImageLimits limits = {.maxWidth = 8192, .maxHeight = 8192});

}  // namespace rt
