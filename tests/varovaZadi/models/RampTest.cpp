/*
 * Checks what a ramp works out from its two points: the line through them, the angle in drawing
 * order, and the ends sorted by x.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "varovaZadi/models/Ramp.h"

using varovaZadi::Ramp;

TEST(Ramp, DerivesSlopeInterceptAngleAndEndsFromItsPoints) {
  struct Case {
    Ramp ramp;
    double slope, intercept, angle, leftX, leftY, rightX, rightY;
  };
  const double pi = std::numbers::pi;
  // Slope and sorted ends do not depend on the drawing direction, but the angle does: the flat
  // ramp from 553 to 506 has slope 0 and angle pi.
  const Case cases[] = {
      // A floor drawn left to right, and a slope drawn right to left.
      {Ramp(291, 480, 348, 480, 0.5), 0, 480, 0, 291, 480, 348, 480},
      {Ramp(553, 480, 506, 480, 0.5), 0, 480, pi, 506, 480, 553, 480},
      {Ramp(0, 0, 2, 329, 0.5), 164.5, 0, std::atan2(329, 2), 0, 0, 2, 329},
      {Ramp(430, 237, 375, 181, 0.5, true), 56.0 / 55, 237 - 56.0 / 55 * 430, std::atan2(-56, -55), 375, 181, 430, 237},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ramp.x1 << "," << c.ramp.y1 << " to " << c.ramp.x2 << "," << c.ramp.y2);
    EXPECT_NEAR(c.ramp.getSlope(), c.slope, 1e-9);
    EXPECT_NEAR(c.ramp.getIntercept(), c.intercept, 1e-9);
    EXPECT_NEAR(c.ramp.getAngle(), c.angle, 1e-12);
    EXPECT_EQ(c.ramp.getLeftX(), c.leftX);
    EXPECT_EQ(c.ramp.getLeftY(), c.leftY);
    EXPECT_EQ(c.ramp.getRightX(), c.rightX);
    EXPECT_EQ(c.ramp.getRightY(), c.rightY);
  }
}

TEST(Ramp, AnUprightSegmentHasASlopeOfAMillionNotInfinity) {
  // A zero width gets a fixed slope whose sign follows the change in y. The intercept is still y1
  // - slope * x1, here 0 - 1000000 * 10.
  EXPECT_EQ(Ramp(10, 0, 10, 50, 0.5).getSlope(), 1000000);
  EXPECT_EQ(Ramp(10, 50, 10, 0, 0.5).getSlope(), -1000000);
  EXPECT_EQ(Ramp(10, 0, 10, 50, 0.5).getIntercept(), -10000000);
}
