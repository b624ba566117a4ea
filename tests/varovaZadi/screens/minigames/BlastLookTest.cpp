#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "runtime/render/RenderSystem.h"
#include "support/ScreenShot.h"
#include "varovaZadi/screens/minigames/BlastFixture.h"

using blasttest::BlastField;

// The blast as a player sees it, drawn headless at the smallest and a wide
// window: the goal panel of the intro, breads in flight, and a hit. With
// TOLVENNA_SHOT_DIR set, each is written there as a PNG to look at.
TEST(BlastLook, TheFieldIsDrawnMidPlayAtEveryWindow) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  for (const auto& [w, hgt, name] : {std::tuple{640, 480, "640x480"}, std::tuple{1920, 1080, "1920x1080"}}) {
    SCOPED_TRACE(name);
    testsupport::LookShot shot(w, hgt);
    BlastField t(w > 640 ? 10 : 0, w > 640 ? "loretta" : "dwight", w, hgt);
    const auto shoot = [&](const std::string& what) { shot.take(t.h.headless, *system, "blast_" + what + "_" + name); };
    t.h.step(40);
    shoot("intro");
    ASSERT_TRUE(t.intoRound());
    ASSERT_TRUE(t.untilLaunched());
    t.h.step(5);
    shoot("flight");
    const int n = t.flying(0) ? 0 : 1;
    ASSERT_TRUE(t.flying(n));
    t.shootBread(n);
    EXPECT_EQ(t.blast->totalHit, 1);
    t.h.step(2);
    shoot("hit");
    ASSERT_TRUE(t.h.stepUntil([&] { return t.blast->isBetweenRounds; }, 200));
    t.h.step(4);
    shoot("laugh");
  }
}
