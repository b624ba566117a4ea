#pragma once

namespace varovaZadi {

// One straight segment of the pachinko board: a fixed wall, floor or pocket
// divider, or a free-standing bar.
class Ramp {
 public:
  Ramp(double x1, double y1, double x2, double y2, double decay, bool isFloating = false)
      : x1(x1), y1(y1), x2(x2), y2(y2), decay(decay), isFloating(isFloating) {}

  // An upright segment gives plus or minus a million rather than infinity.
  double getSlope() const;
  double getIntercept() const;
  // Radians, from the first end towards the second.
  double getAngle() const;
  double getLeftX() const { return x1 < x2 ? x1 : x2; }
  double getLeftY() const { return x1 < x2 ? y1 : y2; }
  double getRightX() const { return x1 > x2 ? x1 : x2; }
  double getRightY() const { return x1 > x2 ? y1 : y2; }
  double length() const;

  double x1, y1, x2, y2;
  // What a bounce off the face keeps of the speed across the segment.
  double decay;
  // A bar standing free on the board, drawn by a clip that bounces when hit.
  bool isFloating;
};

}  // namespace varovaZadi
