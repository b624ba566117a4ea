#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace rt {

struct Point {
  double x = 0;
  double y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

// An axis-aligned rectangle. A rectangle with no area still has a place, so
// unions skip only those marked empty.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  bool intersects(const Rect& o) const {
    return x < o.right() && o.x < right() && y < o.bottom() && o.y < bottom();
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

// A growing box: starts with nothing in it and takes points or rectangles.
class BoundsAccumulator {
 public:
  void add(Point p) {
    if (empty_) {
      minX_ = maxX_ = p.x;
      minY_ = maxY_ = p.y;
      empty_ = false;
      return;
    }
    minX_ = std::min(minX_, p.x);
    maxX_ = std::max(maxX_, p.x);
    minY_ = std::min(minY_, p.y);
    maxY_ = std::max(maxY_, p.y);
  }
  void add(const Rect& r) {
    add(Point{r.x, r.y});
    add(Point{r.right(), r.bottom()});
  }
  bool empty() const { return empty_; }
  Rect rect() const { return empty_ ? Rect{} : Rect{minX_, minY_, maxX_ - minX_, maxY_ - minY_}; }

 private:
  bool empty_ = true;
  double minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};

// A 2x3 affine matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix identity() { return {}; }
  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  // Scale, then rotate (degrees, clockwise on screen since y points down), then move.
  static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
    const double r = rotationDeg * 3.14159265358979323846 / 180.0;
    const double cs = std::cos(r), sn = std::sin(r);
    return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
  }
  // The box a gradient fills: gradient space (-1..1 on both axes, see
  // FillStyle) mapped onto a box of the given size, turned about its centre.
  static Matrix gradientBox(double width, double height, double rotationDeg = 0, double x = 0, double y = 0) {
    Matrix m = fromTransform(0, 0, width / 2, height / 2, rotationDeg);
    m.tx = x + width / 2;
    m.ty = y + height / 2;
    return m;
  }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Point applyVector(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  double determinant() const { return a * d - b * c; }
  bool invertible() const { return std::abs(determinant()) > 1e-12; }
  // The inverse; the identity for a matrix that flattens everything to a line.
  Matrix inverted() const {
    const double det = determinant();
    if (std::abs(det) <= 1e-12) return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  // This matrix applied after `inner` (the result maps through inner first).
  Matrix operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b,   b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,   b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  Rect applyToRect(const Rect& r) const {
    BoundsAccumulator acc;
    acc.add(apply({r.x, r.y}));
    acc.add(apply({r.right(), r.y}));
    acc.add(apply({r.x, r.bottom()}));
    acc.add(apply({r.right(), r.bottom()}));
    return acc.rect();
  }

  friend bool operator==(const Matrix&, const Matrix&) = default;
};

// Multiplies then offsets every channel: out = in * multiplier + offset, with
// offsets in 0..255 units. Concatenates down the tree.
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  bool isIdentity() const {
    return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
           redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
  }
  // A flat colour (0xRRGGBB) replacing every channel, keeping alpha.
  static ColorTransform tint(uint32_t rgb) {
    ColorTransform t;
    t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 0;
    t.redOffset = (rgb >> 16) & 0xff;
    t.greenOffset = (rgb >> 8) & 0xff;
    t.blueOffset = rgb & 0xff;
    return t;
  }
  // `this` applied after `inner`.
  ColorTransform operator*(const ColorTransform& inner) const {
    ColorTransform r;
    r.redMultiplier = redMultiplier * inner.redMultiplier;
    r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
    r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
    r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
    r.redOffset = redOffset + redMultiplier * inner.redOffset;
    r.greenOffset = greenOffset + greenMultiplier * inner.greenOffset;
    r.blueOffset = blueOffset + blueMultiplier * inner.blueOffset;
    r.alphaOffset = alphaOffset + alphaMultiplier * inner.alphaOffset;
    return r;
  }

  friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

}  // namespace rt
