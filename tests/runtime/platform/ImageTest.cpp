/*
 * Round-trips pictures through encodePng and decodePng to pin the pixel layout, and checks which
 * data and sizes are refused.
 */
#include "runtime/platform/Image.h"

#include <gtest/gtest.h>

#include "PngFixture.h"

namespace {

TEST(DecodePng, KeepsUnpremultipliedArgbRowByRow) {
  auto pixels = gradientPixels(9, 5);
  // Premultiplied storage would reduce this pixel to zero and lose the red.
  pixels[3] = 0x00FF0000;  // a fully transparent red keeps its colour
  auto image = rt::decodePng(encodePng(9, 5, pixels));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 9);
  EXPECT_EQ(image->height, 5);
  EXPECT_EQ(image->pixels, pixels);
  EXPECT_EQ(image->pixel(4, 2), pixels[2 * 9 + 4]);
}

TEST(DecodePng, RefusesBrokenAndOversizedData) {
  auto good = encodePng(4, 4, gradientPixels(4, 4));
  std::vector<uint8_t> truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  std::vector<uint8_t> notPng = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
  for (const auto& data : {truncated, notPng, std::vector<uint8_t>{}}) {
    std::string error;
    EXPECT_FALSE(rt::decodePng(data, &error));
    EXPECT_FALSE(error.empty());
  }
  std::string error;
  // Only the width is over, 5 against 4. The last check shows that a picture exactly at both
  // limits passes, and that the error pointer may be null.
  EXPECT_FALSE(rt::decodePng(encodePng(5, 2, gradientPixels(5, 2)), &error, {.maxWidth = 4, .maxHeight = 4}));
  EXPECT_NE(error.find("limit"), std::string::npos);
  EXPECT_TRUE(rt::decodePng(good, nullptr, {.maxWidth = 4, .maxHeight = 4}));
}

}  // namespace
