#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <string>

#include "runtime/display/HeadlessStage.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"

namespace testsupport {

// With TOLVENNA_SHOT_DIR set, the render system of the whole test program,
// else null. It must be running before the game draws anything into a
// bitmap (the lobby's and the counter's pictures, finished tickets): without
// it those pictures stay empty. GameHarness starts it when shots are asked.
inline rt::RenderSystem* shotRenderSystem() {
  static const std::unique_ptr<rt::RenderSystem> system = []() -> std::unique_ptr<rt::RenderSystem> {
    if (!std::getenv("TOLVENNA_SHOT_DIR")) return nullptr;
    std::string error;
    auto started = rt::RenderSystem::start(&error);
    if (!started) ADD_FAILURE() << error;
    return started;
  }();
  return system.get();
}

// With TOLVENNA_SHOT_DIR set, lets the stage play 20 more frames and writes
// what it shows there as NAME_WIDTHxHEIGHT.png, for a person to look at.
inline void saveShotIfAsked(rt::HeadlessStage& headless, const std::string& name, int width, int height) {
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  if (!dir) return;
  std::string error;
  rt::RenderSystem* system = shotRenderSystem();
  ASSERT_TRUE(system);
  headless.step(20);
  rt::FrameSurface frame(width, height);
  frame.render(headless.stage(), system->renderer(), 0x000000);
  const std::string file =
      std::string(dir) + "/" + name + "_" + std::to_string(width) + "x" + std::to_string(height) + ".png";
  ASSERT_TRUE(frame.writePng(file, &error)) << error;
}

// A look test's picture: the stage drawn over a loud paper colour, written
// to TOLVENNA_SHOT_DIR as NAME.png when that is set, and failed where its
// middle or a corner is left unpainted.
class LookShot {
 public:
  static constexpr uint32_t PAPER = 0xff00ff;
  LookShot(int width, int height) : frame_(width, height), width_(width), height_(height) {}
  void take(rt::HeadlessStage& headless, rt::RenderSystem& system, const std::string& name) {
    frame_.render(headless.stage(), system.renderer(), PAPER);
    if (const char* dir = std::getenv("TOLVENNA_SHOT_DIR")) {
      std::string error;
      ASSERT_TRUE(frame_.writePng(std::string(dir) + "/" + name + ".png", &error)) << error;
    }
    for (const auto& [x, y] : {std::pair{width_ / 2, height_ / 2}, std::pair{4, 4}, std::pair{width_ - 4, height_ - 4}}) {
      EXPECT_NE(frame_.pixel(x, y) & 0xffffff, PAPER) << name << " leaves " << x << "," << y << " empty";
    }
  }
  const rt::FrameSurface& frame() const { return frame_; }

 private:
  rt::FrameSurface frame_;
  int width_, height_;
};

}  // namespace testsupport
