/*
 * Checks how a stage of 640 by 480 is scaled and centred in a window of a given size. The scale is
 * the smaller of width / 640 and height / 480, and the space left over is split evenly. At the
 * sides that space counts as reachable stage up to a cap. Points are also mapped to device pixels
 * and back.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/StageFit.h"

namespace rt {
namespace {

struct FitCase {
  int width, height;
  // The offsets are device pixels, while left and right are stage units counted from the stage's
  // own left edge.
  double scale, leftOffset, topOffset, left, right;
  Rect shown;
};

TEST(StageFit, FitsTheWholeStageIntoAnyWindowAndCentresIt) {
  // In the 2160 by 1080 row the scale is 2.25 and the stage 1440 wide, leaving 360 on each side.
  // The cap of 137 units covers 308.25 of that, so the shown area starts at 51.75, rounded to 52.
  const FitCase cases[] = {
      {1024, 768, 1.6, 0, 0, 0, 640, {0, 0, 1024, 768}},
      {2048, 1536, 3.2, 0, 0, 0, 640, {0, 0, 2048, 1536}},
      {640, 480, 1, 0, 0, 0, 640, {0, 0, 640, 480}},
      // Wide: the spare width is reachable.
      {1280, 800, 1.6667, 107, 0, -65, 705, {0, 0, 1280, 800}},
      {1280, 720, 1.5, 160, 0, -107, 747, {0, 0, 1280, 720}},
      {1920, 1080, 2.25, 240, 0, -107, 747, {0, 0, 1920, 1080}},
      {1024, 600, 1.25, 112, 0, -90, 730, {0, 0, 1024, 600}},
      {960, 640, 1.3333, 53, 0, -40, 680, {0, 0, 960, 640}},
      {800, 480, 1, 80, 0, -80, 720, {0, 0, 800, 480}},
      // Wider than the cap: the edges stop, the stage stays centred, bars at the sides.
      {2160, 1080, 2.25, 360, 0, -137, 777, {52, 0, 2056, 1080}},
      {2560, 1080, 2.25, 560, 0, -137, 777, {252, 0, 2056, 1080}},
      // Narrower than 4:3 or upright: the whole width shows, bars above and below.
      {1280, 1024, 2, 0, 32, 0, 640, {0, 32, 1280, 960}},
      {480, 640, 0.75, 0, 140, 0, 640, {0, 140, 480, 360}},
      {800, 1280, 1.25, 0, 340, 0, 640, {0, 340, 800, 600}},
      // Halves round up.
      {1023, 768, 1.5984, 0, 0, 0, 640, {0, 0, 1023, 767}},
      {1025, 768, 1.6, 1, 0, -1, 641, {0, 0, 1025, 768}},
      {1024, 769, 1.6, 0, 1, 0, 640, {0, 1, 1024, 768}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const StageFit fit = StageFit::forScreen(c.width, c.height);
    // The table gives the scale to four decimals, hence the tolerance; offsets and edges are whole
    // numbers and compare exactly.
    EXPECT_NEAR(fit.scale, c.scale, 1e-4);
    EXPECT_EQ(fit.leftOffset, c.leftOffset);
    EXPECT_EQ(fit.topOffset, c.topOffset);
    EXPECT_EQ(fit.offscreenLeft, c.left);
    EXPECT_EQ(fit.offscreenRight, c.right);
    EXPECT_EQ(fit.shownArea(), c.shown);
    // The stage's own 640 by 480 always lies inside the screen.
    EXPECT_GE(fit.toDeviceX(0), 0);
    EXPECT_GE(fit.toDeviceY(0), 0);
    EXPECT_LE(fit.toDeviceX(640), c.width + 0.5);
    EXPECT_LE(fit.toDeviceY(480), c.height + 0.5);
  }
}

TEST(StageFit, AnEmptyScreenKeepsTheStageUnscaled) {
  // One side that is zero or negative is enough to fall back to scale 1 without offsets.
  for (const auto& [w, h] : {std::pair{0.0, 0.0}, {0.0, 600.0}, {800.0, -1.0}}) {
    const StageFit fit = StageFit::forScreen(w, h);
    EXPECT_EQ(fit.scale, 1);
    EXPECT_EQ(fit.leftOffset, 0);
    EXPECT_EQ(fit.topOffset, 0);
    EXPECT_EQ(fit.shownArea(), (Rect{0, 0, 640, 480}));
  }
}

TEST(StageFit, MapsStagePointsToDevicePixelsAndBack) {
  const StageFit wide = StageFit::forScreen(1920, 1080);
  EXPECT_DOUBLE_EQ(wide.toDeviceX(0), 240);
  EXPECT_DOUBLE_EQ(wide.toDeviceX(640), 240 + 1440);
  EXPECT_DOUBLE_EQ(wide.toDeviceY(480), 1080);
  // Here the width decides: 480 / 640 is 0.75, so the stage is 360 high and the other 280 pixels
  // split into 140 above and below.
  const StageFit tall = StageFit::forScreen(480, 640);
  EXPECT_DOUBLE_EQ(tall.toDeviceY(0), 140);
  EXPECT_DOUBLE_EQ(tall.toDeviceY(480), 500);
  EXPECT_DOUBLE_EQ(tall.toStageX(tall.toDeviceX(123)), 123);
  EXPECT_DOUBLE_EQ(tall.toStageY(tall.toDeviceY(456)), 456);
}

}  // namespace
}  // namespace rt
