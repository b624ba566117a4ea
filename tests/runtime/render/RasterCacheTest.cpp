#include "runtime/render/RasterCache.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace rt {
namespace {

TEST(RasterCacheBudget, SixFramesOfTheDevicesPixelsAndNeverUnder24MB) {
  struct Case {
    int width, height;
    size_t bytes;
  };
  const Case cases[] = {
      {640, 480, size_t{24} << 20},
      {1024, 768, size_t{24} << 20},
      {1920, 1080, 6u * 1920 * 1080 * 4},
      {3840, 2160, 6u * 3840 * 2160 * 4},
      {0, 0, size_t{24} << 20},
  };
  for (const Case& c : cases) EXPECT_EQ(RasterCache::budgetFor(c.width, c.height), c.bytes) << c.width << "x" << c.height;
}

// Pictures of 100 by 100 units, one for each thing drawn.
class RasterCacheEviction : public ::testing::Test {
 protected:
  const RasterCache::Picture* picture(size_t thing) {
    while (things.size() <= thing) things.push_back(std::make_shared<int>(0));
    RasterCache::Key key;
    key.identity = things[thing].get();
    return cache.get(key, things[thing], Matrix{}, Rect{0, 0, 100, 100}, CAIRO_ANTIALIAS_DEFAULT,
                     [](cairo_t* cr) { cairo_paint(cr); });
  }
  bool held(size_t thing) {
    RasterCache::Key key;
    key.identity = things[thing].get();
    return cache.find(key) != nullptr;
  }
  RasterCache cache;
  std::vector<std::shared_ptr<int>> things;
};

// The least recently used picture goes first; one the frame under way has
// used stays, the cache going over its budget until the next frame begins.
TEST_F(RasterCacheEviction, ByUseAndNeverWhatTheFrameUnderWayUses) {
  cache.beginFrame();
  const size_t one = picture(0)->bytes;
  cache.setMaxBytes(3 * one);
  picture(1);
  picture(2);
  cache.beginFrame();
  picture(0);  // used again: thing 1 is now the least recent
  picture(3);
  EXPECT_EQ(cache.count(), 3u);
  EXPECT_EQ(cache.bytes(), 3 * one);
  EXPECT_TRUE(held(0));
  EXPECT_FALSE(held(1));

  cache.beginFrame();
  cache.setMaxBytes(one);
  ASSERT_NE(picture(2), nullptr);
  picture(4);
  EXPECT_EQ(cache.count(), 2u) << "the older pictures go, both of this frame stay";
  EXPECT_EQ(cache.bytes(), 2 * one);
  EXPECT_EQ(cache.peakBytes(), 3 * one);
  cache.beginFrame();
  EXPECT_EQ(cache.count(), 1u);
  EXPECT_EQ(cache.bytes(), one);
  EXPECT_TRUE(held(4));
}

}  // namespace
}  // namespace rt
