/*
 * Derives a segment's slope, intercept, angle and length from its ends on each call.
 */
#include "varovaZadi/models/Ramp.h"

#include <cmath>
#include <limits>

namespace varovaZadi {

double Ramp::getSlope() const {
  constexpr double STEEPEST = 1000000;
  // Equal x values divide by zero: from (0, 0) to (0, 50) gives infinity, returned as 1000000.
  const double slope = (y2 - y1) / (x2 - x1);
  if (slope == std::numeric_limits<double>::infinity()) return STEEPEST;
  if (slope == -std::numeric_limits<double>::infinity()) return -STEEPEST;
  return slope;
}

double Ramp::getIntercept() const { return y1 - getSlope() * x1; }

double Ramp::getAngle() const { return std::atan2(y2 - y1, x2 - x1); }

double Ramp::length() const { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace varovaZadi
