#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "runtime/render/RenderSystem.h"
#include "support/ScreenShot.h"
#include "varovaZadi/screens/minigames/SlotsFixture.h"

using slotstest::SlotsTable;

// The slot machine as a player sees it, drawn headless at the smallest and
// a wide window: reels running, two stopped and settling, and the critic's
// verdict. With TOLVENNA_SHOT_DIR set, each is written there as a PNG.
TEST(SlotsLook, TheMachineIsDrawnMidPlayAtEveryWindow) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  for (const auto& [w, hgt, name] : {std::tuple{640, 480, "640x480"}, std::tuple{1920, 1080, "1920x1080"}}) {
    SCOPED_TRACE(name);
    testsupport::LookShot shot(w, hgt);
    SlotsTable t(w > 640 ? 8 : 2, w, hgt);
    const auto shoot = [&](const std::string& what) { shot.take(t.h.headless, *system, "slots_" + what + "_" + name); };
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
