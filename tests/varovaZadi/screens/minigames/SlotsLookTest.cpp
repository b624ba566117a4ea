#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "varovaZadi/screens/minigames/SlotsFixture.h"

using slotstest::SlotsTable;

// The slot machine as a player sees it, drawn headless at the smallest and
// a wide window: reels running, two stopped and settling, and the critic's
// verdict. With TOLVENNA_SHOT_DIR set, each is written there as a PNG.
TEST(SlotsLook, TheMachineIsDrawnMidPlayAtEveryWindow) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  const uint32_t paper = 0xff00ff;
  for (const auto& [w, hgt, name] : {std::tuple{640, 480, "640x480"}, std::tuple{1920, 1080, "1920x1080"}}) {
    SCOPED_TRACE(name);
    rt::FrameSurface frame(w, hgt);
    SlotsTable t(w > 640 ? 8 : 2, w, hgt);
    const auto shoot = [&](const std::string& what) {
      frame.render(t.h.headless.stage(), system->renderer(), paper);
      if (dir != nullptr) {
        ASSERT_TRUE(frame.writePng(std::string(dir) + "/slots_" + what + "_" + name + ".png", &error)) << error;
      }
      for (const auto& [x, y] : {std::pair{w / 2, hgt / 2}, std::pair{4, 4}, std::pair{w - 4, hgt - 4}}) {
        EXPECT_NE(frame.pixel(x, y) & 0xffffff, paper) << what << " leaves " << x << "," << y << " empty";
      }
    };
    t.h.step(7);
    shoot("running");
    ASSERT_TRUE(t.stopOn(0, t.wanted(0)));
    ASSERT_TRUE(t.stopOn(2, t.wanted(2)));
    t.h.step(3);
    shoot("settling");
    ASSERT_TRUE(t.stopOn(1, t.wanted(1)));
    t.h.step(34);
    shoot("won");
  }
}
