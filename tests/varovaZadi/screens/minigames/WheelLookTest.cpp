#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "varovaZadi/screens/minigames/WheelFixture.h"

using wheeltest::WheelTable;

// The wheel as a player sees it, drawn headless at the smallest and a wide
// window: metering, mid-spin, and the squirt falling after a win. With
// TOLVENNA_SHOT_DIR set, each is written there as a PNG to look at.
TEST(WheelLook, TheWheelIsDrawnMidSpinAtEveryWindow) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  const uint32_t paper = 0xff00ff;
  for (const auto& [w, hgt, name] : {std::tuple{640, 480, "640x480"}, std::tuple{1920, 1080, "1920x1080"}}) {
    SCOPED_TRACE(name);
    rt::FrameSurface frame(w, hgt);
    WheelTable t(0, w > 640 ? "loretta" : "dwight", w, hgt);
    const auto shoot = [&](const std::string& what) {
      frame.render(t.h.headless.stage(), system->renderer(), paper);
      if (dir != nullptr) {
        ASSERT_TRUE(frame.writePng(std::string(dir) + "/wheel_" + what + "_" + name + ".png", &error)) << error;
      }
      for (const auto& [x, y] : {std::pair{w / 2, hgt / 2}, std::pair{4, 4}, std::pair{w - 4, hgt - 4}}) {
        EXPECT_NE(frame.pixel(x, y) & 0xffffff, paper) << what << " leaves " << x << "," << y << " empty";
      }
    };
    ASSERT_TRUE(t.meterAt(100));
    t.h.step(3);
    shoot("meter");
    ASSERT_TRUE(t.meterAt(100));
    ASSERT_TRUE(t.h.driver().click("spin_btn"));
    t.h.step(40);
    shoot("spin");
    t.h.step(70);
    shoot("squirt");
  }
}
