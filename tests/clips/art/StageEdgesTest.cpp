#include <gtest/gtest.h>

#include <string>

#include "clips/StageEdges.h"
#include "runtime/display/StageFit.h"

namespace {

using namespace varovaZadi::art;

// Whatever the window's shape, what it shows past the stage lies within the
// edges the backdrops are drawn to; and the widest window comes within a
// round-up of them, so the art is not drawn far past any use.
TEST(StageEdges, TheWidestWindowShowsNothingPastTheDrawnEdges) {
  struct Shape {
    double width, height;
  };
  const Shape shapes[] = {{640, 480}, {480, 640}, {1920, 1080}, {2560, 1080}, {2436, 1125}, {8000, 480}};
  for (const Shape& s : shapes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    const rt::StageFit fit = rt::StageFit::forScreen(s.width, s.height);
    EXPECT_GE(fit.offscreenLeft, stage::DRAWN_LEFT);
    EXPECT_LE(fit.offscreenRight, stage::DRAWN_RIGHT);
  }
  const rt::StageFit widest = rt::StageFit::forScreen(8000, 480);
  EXPECT_LT(widest.offscreenLeft - stage::DRAWN_LEFT, 10);
  EXPECT_LT(stage::DRAWN_RIGHT - widest.offscreenRight, 10);
  EXPECT_EQ(stage::DRAWN_LEFT, -140);
  EXPECT_EQ(stage::DRAWN_RIGHT, 780);
}

}  // namespace
