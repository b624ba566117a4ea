#include <gtest/gtest.h>

#include <cstdlib>

#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/PayDayScreen.h"

using varovaZadi::GameModule;

namespace {

// A game at a window's size on a new slot's given day, past the title.
struct Slot {
  Slot(int w, int h, int day) : h(w, h) {
    game.userData->createNewSlot(1, "Pim");
    game.removeSplashScreen();
    game.userData->currentDay = day;
  }
  testsupport::GameHarness h;
  GameModule& game = *h.game;
  varovaZadi::UserData& user = *game.userData;
};

}  // namespace

// The three screens between days as a player sees them, drawn headless at
// the smallest and a wide window: the tally in its tips pause after a
// rank-up, the panel at rest, pay day with its money out. With
// TOLVENNA_SHOT_DIR set, each is written there as a PNG to look at.
TEST(DayEndLook, TheScreensBetweenDaysAreDrawnAtEveryWindow) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  const uint32_t paper = 0xff00ff;
  for (const auto& [w, hgt, name] : {std::tuple{640, 480, "640x480"}, std::tuple{1920, 1080, "1920x1080"}}) {
    SCOPED_TRACE(name);
    rt::FrameSurface frame(w, hgt);
    const auto shoot = [&](testsupport::GameHarness& h, const std::string& what) {
      frame.render(h.headless.stage(), system->renderer(), paper);
      if (dir != nullptr) {
        ASSERT_TRUE(frame.writePng(std::string(dir) + "/dayend_" + what + "_" + name + ".png", &error)) << error;
      }
      EXPECT_NE(frame.pixel(w / 2, hgt / 2) & 0xffffff, paper) << what << " leaves the middle empty";
    };
    {
      Slot s(w, hgt, 6);
      s.user.todayScore = 100000;
      s.user.todayTips = 12345;
      s.user.todayCustomers = 9;
      s.user.addToDailyScore(819, 702, 765, 0, 0, 0);
      s.game.menuScreens->showScreen(GameModule::END_OF_DAY);
      s.h.step(260);
      shoot(s.h, "tally");
    }
    {
      Slot s(w, hgt, 6);
      s.user.totalTips = 98765;
      s.game.showStartDayPanel();
      s.h.step(40);
      shoot(s.h, "panel");
    }
    {
      Slot s(w, hgt, 7);
      s.game.showPayDayScreen();
      s.h.step(52);
      shoot(s.h, "payday");
    }
  }
}
