#pragma once

#include <array>
#include <cstdint>
#include <variant>

namespace rt {

// A 4x5 colour matrix over unpremultiplied 0..255 channels, rows R, G, B, A;
// the fifth column is an offset.
struct ColorMatrixFilter {
  std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
};

struct GlowFilter {
  uint32_t color = 0xff0000;
  double alpha = 1;
  double blurX = 6, blurY = 6;
  double strength = 2;
  bool inner = false;
  bool knockout = false;
};

struct DropShadowFilter {
  double distance = 4;
  double angle = 45;  // degrees
  uint32_t color = 0;
  double alpha = 1;
  double blurX = 4, blurY = 4;
  double strength = 1;
};

struct BlurFilter {
  double blurX = 4, blurY = 4;
};

using DisplayFilter = std::variant<ColorMatrixFilter, GlowFilter, DropShadowFilter, BlurFilter>;

enum class BlendMode { Normal, Multiply, Screen, Add, Lighten, Darken, Overlay, Erase };

}  // namespace rt
