/*
 * Checks pixel storage, region operations and drawing for the bitmap buffer. Colours go in and
 * come out as plain ARGB while the rows hold premultiplied values, so most checks write through
 * one call and read back through another. Drawing a display object depends on a hook installed for
 * the whole process, so the test that installs it also clears it.
 */
#include <gtest/gtest.h>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Sprite.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/Image.h"

namespace rt {
namespace {

TEST(BitmapData, PixelsArePremultipliedInsideAndPlainOutside) {
  BitmapData b(4, 3, true, 0x00000000);
  EXPECT_EQ(b.stride(), 16);
  b.setPixel32(1, 1, 0x80ff0000);  // half-transparent red
  // Red is scaled by alpha: 0xff * 0x80 / 0xff = 0x80. Reading back has to divide by alpha again,
  // which gives 0xff.
  EXPECT_EQ(b.row(1)[1], 0x80800000u);  // stored premultiplied, as Cairo wants it
  EXPECT_EQ(b.getPixel32(1, 1), 0x80ff0000u);
  EXPECT_EQ(b.getPixel(1, 1), 0xff0000u);
  EXPECT_EQ(b.getPixel32(9, 9), 0u);  // outside reads as nothing
  b.setPixel32(-1, 0, 0xffffffff);    // and writes go nowhere

  BitmapData opaque(2, 2, false, 0x00123456);
  EXPECT_EQ(opaque.getPixel32(0, 0), 0xff123456u);  // an opaque bitmap has no transparency
  // The alpha byte passed in is 0x00, yet the pixel reads back as 0xff because the bitmap was made
  // without transparency.
  opaque.setPixel32(1, 1, 0x00ffffff);
  EXPECT_EQ(opaque.getPixel32(1, 1), 0xffffffffu);
}

TEST(BitmapData, FillCopyBlendAndDispose) {
  BitmapData dst(4, 4, true, 0xff0000ff);  // blue
  const uint64_t v0 = dst.version();
  dst.fillRect({2, 2, 10, 10}, 0xff00ff00);  // clipped to the bitmap
  EXPECT_EQ(dst.getPixel32(3, 3), 0xff00ff00u);
  EXPECT_EQ(dst.getPixel32(1, 1), 0xff0000ffu);
  EXPECT_GT(dst.version(), v0);

  BitmapData src(2, 2, true, 0x80ff0000);
  // Shifted by (-1,-1), source pixel (1,1) is the one that reaches (0,0). Alpha 0x80 leaves 128
  // parts of red over 127 of blue; the tolerance of 2 allows for rounding.
  dst.copyPixels(src, src.rect(), {-1, -1});  // only (0,0) lands, blended over blue
  const uint32_t mixed = dst.getPixel32(0, 0);
  EXPECT_EQ(mixed >> 24, 0xffu);
  EXPECT_NEAR(static_cast<int>((mixed >> 16) & 0xff), 128, 2);
  EXPECT_NEAR(static_cast<int>(mixed & 0xff), 127, 2);
  dst.copyPixels(src, src.rect(), {0, 0}, false);  // replaced, transparency kept
  EXPECT_EQ(dst.getPixel32(1, 1), 0x80ff0000u);

  dst.dispose();
  EXPECT_TRUE(dst.disposed());
  EXPECT_EQ(dst.width(), 0);
  dst.fillRect({0, 0, 4, 4}, 0xffffffff);  // harmless after dispose
}

TEST(BitmapData, FromImageAndDrawThroughTheHook) {
  Image img;
  img.width = 2;
  img.height = 1;
  img.pixels = {0xff112233, 0x40ffffff};
  auto b = BitmapData::fromImage(img);
  EXPECT_EQ(b->getPixel32(0, 0), 0xff112233u);
  EXPECT_EQ(b->getPixel32(1, 0) >> 24, 0x40u);

  Sprite s;
  {
    CapturedDebugOutput log;
    b->draw(s);  // no renderer yet: logged, nothing drawn
    EXPECT_TRUE(log.contains("no renderer"));
  }
  int calls = 0;
  // The lambda holds references to this test's locals, so it must be uninstalled before they go
  // out of scope.
  setBitmapDrawHook([&](BitmapData& target, DisplayObject& source, const Matrix& m, const ColorTransform*, bool,
                        const std::optional<Rect>& clip) {
    ++calls;
    EXPECT_EQ(&target, b.get());
    EXPECT_EQ(&source, &s);
    EXPECT_DOUBLE_EQ(m.tx, 5);
    EXPECT_TRUE(clip.has_value());
  });
  b->draw(s, Matrix::translation(5, 0), nullptr, true, Rect{0, 0, 1, 1});
  setBitmapDrawHook(nullptr);
  EXPECT_EQ(calls, 1);

  // The width comes from the shared two-pixel-wide data, with no drawing of its own.
  Bitmap shown(b);
  EXPECT_DOUBLE_EQ(shown.width(), 2);
  EXPECT_FALSE(shown.interactive());
}

}  // namespace
}  // namespace rt
