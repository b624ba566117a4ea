/*
 * Turns a digit or the percent sign into centre lines in a unit box. Curves are flattened to
 * points by arc and curve, which append to a stroke, so calling them in drawing order makes one
 * unbroken line. Parts that must touch share coordinates, so moving one means moving the other.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "varovaZadi/data/DigitSheet.h"

namespace varovaZadi {

namespace {

using rt::Point;
using Stroke = DigitSheet::Stroke;

// Appends an elliptical arc, angles in degrees clockwise from the right
// (y runs down), so -90 is the top and 90 the bottom.
void arc(Stroke& s, double cx, double cy, double rx, double ry, double from, double to) {
  // At least 8 segments, so a short arc stays round; a full ring gets 360 / 7.5 = 48.
  const int steps = std::max(8, static_cast<int>(std::abs(to - from) / 7.5));
  for (int i = 0; i <= steps; ++i) {
    const double a = (from + (to - from) * i / steps) * std::numbers::pi / 180;
    s.points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
}

// Quadratic Bézier sampled at 17 points, both ends included.
void curve(Stroke& s, Point from, Point control, Point to) {
  constexpr int steps = 16;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps, u = 1 - t;
    s.points.push_back({u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                        u * u * from.y + 2 * u * t * control.y + t * t * to.y});
  }
}

Stroke line(std::initializer_list<Point> points, double weight = 1) { return Stroke{points, weight}; }

Stroke ring(double cx, double cy, double rx, double ry, double weight = 1) {
  Stroke s{{}, weight};
  arc(s, cx, cy, rx, ry, 0, 360);
  return s;
}

}  // namespace

DigitSheet::Glyph DigitSheet::glyph(int which) {
  switch (which) {
    case 0:
      return {ring(0.5, 0.5, 0.5, 0.5)};
    case 1:
      // A flag into the top of the stem, and no foot, so the narrow glyph
      // still reads at a glance.
      return {line({{0.0, 0.3}, {0.86, 0.0}, {0.86, 1.0}})};
    case 2: {
      Stroke s;
      arc(s, 0.5, 0.28, 0.5, 0.28, -165, 15);
      // The start point is passed by value, so it survives the vector growing while points are
      // appended.
      curve(s, s.points.back(), {0.55, 0.62}, {0.0, 1.0});
      s.points.push_back({1.0, 1.0});
      return {s};
    }
    case 3: {
      Stroke top, bottom;
      arc(top, 0.48, 0.25, 0.44, 0.25, -160, 90);
      arc(bottom, 0.5, 0.75, 0.5, 0.25, -90, 160);
      return {top, bottom, line({{0.48, 0.5}, {0.32, 0.5}})};
    }
    case 4:
      return {line({{0.76, 1.0}, {0.76, 0.0}, {0.0, 0.68}, {1.0, 0.68}})};
    case 5: {
      Stroke s = line({{0.96, 0.0}, {0.17, 0.0}, {0.11, 0.47}});
      // -140 degrees lands at about (0.117, 0.474), meeting the neck's end at (0.11, 0.47).
      arc(s, 0.5, 0.68, 0.5, 0.32, -140, 162);
      return {s};
    }
    case 6: {
      Stroke tail;
      // Ends at the ring's leftmost point, so tail and bowl join.
      curve(tail, {0.9, 0.02}, {0.02, 0.04}, {0.0, 0.68});
      return {ring(0.5, 0.68, 0.5, 0.32), tail};
    }
    case 7:
      return {line({{0.0, 0.0}, {1.0, 0.0}, {0.36, 1.0}})};
    case 8:
      // The rings touch at y = 0.46: 0.23 + 0.23 and 0.73 - 0.27.
      return {ring(0.5, 0.23, 0.41, 0.23), ring(0.5, 0.73, 0.5, 0.27)};
    case 9: {
      Stroke tail;
      curve(tail, {1.0, 0.32}, {0.98, 0.96}, {0.1, 0.98});
      return {ring(0.5, 0.32, 0.5, 0.32), tail};
    }
    case PERCENT:
      return {ring(0.2, 0.19, 0.2, 0.19, 0.6), ring(0.8, 0.81, 0.2, 0.19, 0.6),
              line({{0.92, 0.0}, {0.08, 1.0}}, 0.75)};
    // An unknown index gives no strokes, not an error.
    default:
      return {};
  }
}

}  // namespace varovaZadi
