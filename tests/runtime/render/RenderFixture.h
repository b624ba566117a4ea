#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"

namespace rt::testing {

// Byte for byte the same pixels. Two empty bitmaps are not: a picture that
// was never made does not match another.
inline bool samePixels(const BitmapData& a, const BitmapData& b) {
  return a.width() == b.width() && a.height() == b.height() && a.width() > 0 &&
         std::memcmp(a.data(), b.data(), static_cast<size_t>(a.stride()) * a.height()) == 0;
}

// One render system for a test suite (fonts load once) and a stage to draw.
class RenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    system_ = RenderSystem::start(&error).release();
    ASSERT_NE(system_, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete system_;
    system_ = nullptr;
  }
  // Draws a tree into a new frame.
  std::unique_ptr<FrameSurface> draw(DisplayObject& root, int width, int height, uint32_t background = 0xffffff) {
    auto frame = std::make_unique<FrameSurface>(width, height);
    system_->renderer().setQuality(RenderQuality::Medium);
    frame->render(root, system_->renderer(), background);
    return frame;
  }
  static RenderSystem* system_;
};

}  // namespace rt::testing
