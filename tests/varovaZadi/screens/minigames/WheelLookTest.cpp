#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "runtime/render/RenderSystem.h"
#include "support/ScreenShot.h"
#include "varovaZadi/screens/minigames/WheelFixture.h"

using wheeltest::WheelTable;

// The wheel as a player sees it, drawn headless at the smallest and a wide
// window: metering, mid-spin, and the squirt falling after a win. With
// TOLVENNA_SHOT_DIR set, each is written there as a PNG to look at.
TEST(WheelLook, TheWheelIsDrawnMidSpinAtEveryWindow) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  for (const auto& [w, hgt, name] : {std::tuple{640, 480, "640x480"}, std::tuple{1920, 1080, "1920x1080"}}) {
    SCOPED_TRACE(name);
    testsupport::LookShot shot(w, hgt);
    WheelTable t(0, w > 640 ? "loretta" : "dwight", w, hgt);
    const auto shoot = [&](const std::string& what) { shot.take(t.h.headless, *system, "wheel_" + what + "_" + name); };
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
