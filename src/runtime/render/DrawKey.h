/*
 * Folds the values that decide a drawing step's pixels into one 64-bit number. The constructor
 * starts with the kind of step, and each mixer updates the same running state and returns the
 * object, so calls chain until key() reads the result. The order of the calls is part of the key,
 * so keys meant to match must be built in the same sequence.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "runtime/display/Filters.h"
#include "runtime/display/Geometry.h"
#include "runtime/render/FrameDamage.h"

namespace rt {

// A key of what decides a step's pixels, mixed a value at a time.
class DrawKey {
 public:
  explicit DrawKey(uint64_t kind) { u(kind); }
  DrawKey& u(uint64_t v) {
    h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
    h_ *= 0x100000001b3ull;
    return *this;
  }
  // -0.0 equals 0 but has other bits, so both are mixed as 0.0.
  DrawKey& d(double v) { return u(std::bit_cast<uint64_t>(v == 0 ? 0.0 : v)); }
  // Mixes the address alone, so a change in what it points to leaves the key as it was.
  DrawKey& p(const void* v) { return u(reinterpret_cast<uintptr_t>(v)); }
  DrawKey& m(const Matrix& v) { return d(v.a).d(v.b).d(v.c).d(v.d).d(v.tx).d(v.ty); }
  DrawKey& ct(const ColorTransform& v) {
    return d(v.redMultiplier).d(v.greenMultiplier).d(v.blueMultiplier).d(v.alphaMultiplier).d(v.redOffset)
        .d(v.greenOffset).d(v.blueOffset).d(v.alphaOffset);
  }
  DrawKey& rect(const PixelRect& r) {
    return u(static_cast<uint32_t>(r.x1)).u(static_cast<uint32_t>(r.y1)).u(static_cast<uint32_t>(r.x2))
        .u(static_cast<uint32_t>(r.y2));
  }
  DrawKey& filter(const DisplayFilter& f) {
    // The index keeps filters of different kinds apart when their numbers agree.
    u(f.index());
    std::visit(
        [this](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, ColorMatrixFilter>) {
            for (double x : v.matrix) d(x);
          } else if constexpr (std::is_same_v<T, GlowFilter>) {
            u(v.color).d(v.alpha).d(v.blurX).d(v.blurY).d(v.strength).u(v.inner).u(v.knockout);
          } else if constexpr (std::is_same_v<T, DropShadowFilter>) {
            d(v.distance).d(v.angle).u(v.color).d(v.alpha).d(v.blurX).d(v.blurY).d(v.strength);
          } else {
            d(v.blurX).d(v.blurY);
          }
        },
        f);
    return *this;
  }
  uint64_t key() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};

}  // namespace rt
