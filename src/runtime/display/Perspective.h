#pragma once

#include <cmath>

#include "runtime/display/Geometry.h"

namespace rt {

// Where points in depth show on the flat stage. Nothing is drawn in 3D: code
// places flat pictures at the projected points, scaled by `scale`.
struct PerspectiveProjection {
  double fieldOfView = 55;              // degrees
  Point projectionCenter{440, 320};     // in the projecting object's space
  double screenWidth = 1024;            // the stage's width in device pixels

  // Half the screen's width over tan(half the field of view).
  double focalLength() const {
    return screenWidth / 2 / std::tan(fieldOfView / 2 * 3.14159265358979323846 / 180);
  }

  struct Projected {
    Point point;
    double scale = 1;   // focal / (focal + z); 0 or less means behind the eye
  };

  Projected project(double x, double y, double z) const {
    const double f = focalLength();
    const double denom = f + z;
    if (denom <= 1e-9) return {{projectionCenter.x, projectionCenter.y}, 0};
    const double s = f / denom;
    return {{projectionCenter.x + (x - projectionCenter.x) * s, projectionCenter.y + (y - projectionCenter.y) * s}, s};
  }
};

}  // namespace rt
