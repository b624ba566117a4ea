#include <memory>

#include "RenderFixture.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/PictureWarmer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/render/RasterCache.h"

namespace rt::testing {
namespace {

std::shared_ptr<Shape> disc(uint32_t rgb, double x, double y, double r) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(rgb);
  s->graphics().drawCircle(0, 0, r);
  s->graphics().endFill();
  s->setPosition(x, y);
  return s;
}

// A room's worth of what a picture is made of: plain parts, a tinted and
// turned group, a masked group and a mask that is never drawn.
std::shared_ptr<Sprite> scene() {
  auto root = std::make_shared<Sprite>();
  root->addChild(disc(0xc98f5a, 40, 40, 30));
  auto tinted = std::make_shared<Sprite>();
  tinted->setColorTransform(ColorTransform::tint(0x2255aa));
  tinted->setPosition(90, 30);
  tinted->setRotation(20);
  tinted->addChild(disc(0xffffff, 0, 0, 18));
  tinted->addChild(disc(0xffffff, 25, 10, 12));
  root->addChild(tinted);
  auto masked = std::make_shared<Sprite>();
  masked->addChild(disc(0xe8473b, 60, 90, 35));
  auto mask = disc(0, 70, 95, 20);
  root->addChild(mask);
  masked->setMask(mask);
  root->addChild(masked);
  return root;
}

TEST_F(RenderTest, AWarmedSubtreeIsFirstDrawnFromPicturesAlreadyMadeAndLooksTheSame) {
  RasterCache& cache = system_->renderer().cache();
  const Matrix toPixels = Matrix::fromTransform(3, 2, 2.25, 2.25, 0);
  auto root = scene();

  cache.clear();
  BitmapData cold(320, 320, true, 0);
  cold.draw(*root, toPixels);

  cache.clear();
  PictureWarmer warmer;
  warmer.add(*root, toPixels, 320, 320);
  EXPECT_EQ(warmer.queued(), 4u) << "the mask is left out";
  while (warmer.step(0)) {
  }
  EXPECT_TRUE(warmer.idle());
  const uint64_t made = cache.misses();
  BitmapData warm(320, 320, true, 0);
  warm.draw(*root, toPixels);
  EXPECT_EQ(cache.misses(), made) << "the draw made a picture the warmer should have";
  EXPECT_TRUE(samePixels(cold, warm));
}

TEST_F(RenderTest, AWarmerStepDrawsAtLeastOnePieceAndPassesOverOnesGone) {
  RasterCache& cache = system_->renderer().cache();
  auto root = std::make_shared<Sprite>();
  for (int i = 0; i < 4; ++i) root->addChild(disc(0x336699 + static_cast<uint32_t>(i), 20 + 30 * i, 20, 10));
  cache.clear();
  const uint64_t before = cache.misses();
  PictureWarmer warmer;
  warmer.add(*root, {}, 200, 50);
  ASSERT_EQ(warmer.queued(), 4u);
  // No time to spare still draws one piece a step.
  EXPECT_TRUE(warmer.step(0));
  EXPECT_EQ(warmer.queued(), 3u);
  EXPECT_EQ(cache.misses() - before, 1u);
  EXPECT_TRUE(warmer.step(0));
  // A piece let go before its turn is not drawn, and takes no step of its own.
  root->removeChildAt(2);
  EXPECT_FALSE(warmer.step(0));
  EXPECT_EQ(cache.misses() - before, 3u);
  EXPECT_TRUE(warmer.idle());
}

}  // namespace
}  // namespace rt::testing
