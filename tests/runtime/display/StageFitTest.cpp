#include <gtest/gtest.h>

#include "runtime/display/StageFit.h"

namespace rt {
namespace {

struct FitCase {
  int width, height;
  double scale, leftOffset, left, right;
};

TEST(StageFit, FitsTheStageToTheShorterSideAndCentresIt) {
  const FitCase cases[] = {
      {1024, 768, 1.6, 0, 0, 640},
      {2048, 1536, 3.2, 0, 0, 640},
      {1280, 800, 1.6667, 107, -65, 705},
      {1280, 720, 1.5, 160, -107, 747},
      {1920, 1080, 2.25, 240, -107, 747},
      {2160, 1080, 2.25, 360, -137, 777},  // edges capped, offset not
      {1280, 1024, 2.1333, -43, 20, 620},  // narrower than 4:3: sides cut off
      {1024, 600, 1.25, 112, -90, 730},
      {960, 640, 1.3333, 53, -40, 680},
      {800, 480, 1, 80, -80, 720},
      {800, 1280, 1.6667, 107, -65, 705},  // portrait is taken as landscape
      {1023, 768, 1.6, 0, 0, 640},         // -0.5 rounds up to 0
      {1025, 768, 1.6, 1, -1, 641},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const StageFit fit = StageFit::forScreen(c.width, c.height);
    EXPECT_NEAR(fit.scale, c.scale, 1e-4);
    EXPECT_EQ(fit.leftOffset, c.leftOffset);
    EXPECT_EQ(fit.offscreenLeft, c.left);
    EXPECT_EQ(fit.offscreenRight, c.right);
  }
}

TEST(StageFit, MapsStagePointsToDevicePixels) {
  const StageFit fit = StageFit::forScreen(1920, 1080);
  EXPECT_DOUBLE_EQ(fit.toDeviceX(0), 240);
  EXPECT_DOUBLE_EQ(fit.toDeviceX(640), 240 + 1440);
  EXPECT_DOUBLE_EQ(fit.toDeviceY(480), 1080);
}

}  // namespace
}  // namespace rt
