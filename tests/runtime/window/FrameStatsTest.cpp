#include "runtime/window/FrameStats.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace rt {
namespace {

// The slow frames are listed by the tick they ended on, the worst kept
// when there are many, with the updates since the frame before counted in.
TEST(FrameStatsTest, SlowFramesAreListedByTickWithTheWorstKept) {
  FrameStats stats;
  for (int tick = 1; tick <= 100; ++tick) {
    stats.addUpdate(tick == 7 ? 30 : 1);
    // Ticks 41 to 70 are slow, each a little slower than the one before.
    stats.addFrame(tick > 40 && tick <= 70 ? 40 + tick : 2);
  }
  const auto report = nlohmann::json::parse(stats.json(640, 480, true));
  // Tick 7: 30 ms of update and 2 ms of drawing stay under the line.
  EXPECT_EQ(report["framesOver33ms"], 30);
  const auto& slow = report["slowFrames"];
  ASSERT_EQ(slow.size(), 24u);
  EXPECT_EQ(slow.front()["tick"], 47);
  EXPECT_EQ(slow.back()["tick"], 70);
  EXPECT_DOUBLE_EQ(slow.back()["ms"].get<double>(), 111);
  for (size_t i = 1; i < slow.size(); ++i) EXPECT_LT(slow[i - 1]["tick"], slow[i]["tick"]);

  FrameStats smooth;
  smooth.addUpdate(1);
  smooth.addFrame(2);
  EXPECT_TRUE(nlohmann::json::parse(smooth.json(640, 480, true))["slowFrames"].empty());
}

// The caches' sizes are the last frame's, with the raster cache's peak and
// budget, in megabytes (the backdrop's tiles in kilobytes).
TEST(FrameStatsTest, TheCachesSizesAreReported) {
  FrameStats stats;
  stats.addUpdate(1);
  stats.addFrame(2);
  stats.addCacheSizes({.raster = 40u << 20, .rasterPeak = 60u << 20, .rasterBudget = 48u << 20, .rasterPictures = 90,
                       .backdrop = 16 << 10});
  stats.addCacheSizes({.raster = 30u << 20, .rasterPeak = 60u << 20, .rasterBudget = 48u << 20, .rasterPictures = 70,
                       .backdrop = 8 << 10});
  const auto caches = nlohmann::json::parse(stats.json(1920, 1080, true))["caches"];
  EXPECT_EQ(caches["rasterMB"], 30);
  EXPECT_EQ(caches["rasterPeakMB"], 60);
  EXPECT_EQ(caches["rasterBudgetMB"], 48);
  EXPECT_EQ(caches["rasterPictures"], 70);
  EXPECT_EQ(caches["rasterPeakPictures"], 90);
  EXPECT_EQ(caches["backdropKB"], 8);
  EXPECT_EQ(caches["backdropPeakKB"], 16);
}

}  // namespace
}  // namespace rt
