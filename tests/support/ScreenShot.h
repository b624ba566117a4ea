#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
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

}  // namespace testsupport
