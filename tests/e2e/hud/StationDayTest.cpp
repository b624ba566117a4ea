#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/GameHarness.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/screens/GrillScreen.h"
#include "varovaZadi/screens/OrderScreen.h"

using varovaZadi::GameModule;

namespace {

// A day played headless by pointer, from the start-of-day panel on, its
// customers coming in as the day goes.
class StationDay : public ::testing::Test {
 protected:
  explicit StationDay(int width = 1024, int height = 768) : h(width, height) {}

  GameModule& game() { return *h.game; }
  varovaZadi::GameHUD& hud() { return *game().hud; }

  void startDay(double day = 2) {
    game().userData->createNewSlot(1, "Pim");
    game().userData->currentDay = day;
    game().removeSplashScreen();
    game().setupGame();
    ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
    ASSERT_TRUE(h.stepUntil([&] { return !game().startDayScreen && game().controls; }));
    ASSERT_TRUE(arrived("order"));
  }
  // Waits until the station is on show and its fade has cleared.
  bool arrived(const std::string& station) {
    return h.stepUntil([&] { return game().hud && hud().currentStationName() == station && !hud().duringTransition(); },
                       200);
  }
  // Where a part of the display is on the stage, shown or not.
  rt::Point spotOf(const std::string& name) {
    return hud().clip->getChildByName(name)->getBounds(&h.headless.stage()).centre();
  }
  // A press and release there, as a player's finger.
  void tap(rt::Point p) { h.headless.driver().clickAt(p); }
  bool tapShown(const std::string& name) {
    auto p = hud().clip->getChildByName(name);
    if (!p || !rt::StageDriver::shown(*p)) return false;
    tap(spotOf(name));
    return true;
  }
  // The lineup has come and gone: the lobby's next visit ends the day.
  void nobodyLeft() {
    varovaZadi::CustomerManager& customers = *game().customerManager;
    customers.destroy();
    customers.totalCustomers = static_cast<int>(customers.customerLineup.size());
  }
  bool dayEnded() {
    return h.stepUntil([&] { return h.open(GameModule::END_OF_DAY) == 1; }, 400) && !game().hud;
  }

  testsupport::GameHarness h;
};

TEST_F(StationDay, ThePlayerWalksTheStationsWithTheButtonsAndTheDayEndsInTheLobby) {
  startDay();
  GameModule& g = game();
  EXPECT_TRUE(g.orderScreen->isActive);
  EXPECT_TRUE(hud().clip->getChildByName("order_ring")->visible());

  struct Visit {
    const char* button;
    const char* station;
    const char* ring;
  };
  for (const Visit& v : {Visit{"grill_btn", "grill", "grill_ring"}, Visit{"build_btn", "build", "build_ring"},
                         Visit{"grill_btn", "grill", "grill_ring"}, Visit{"order_btn", "order", "order_ring"}}) {
    SCOPED_TRACE(v.station);
    ASSERT_TRUE(tapShown(v.button));
    ASSERT_TRUE(arrived(v.station));
    EXPECT_TRUE(hud().clip->getChildByName(v.ring)->visible());
    EXPECT_EQ(g.gameStage->numChildren(), 1);
    EXPECT_EQ(g.gameStage->getChildAt(0)->name(), v.station);
  }

  // The last customer has been served: the next visit to the lobby ends the day.
  nobodyLeft();
  ASSERT_TRUE(tapShown("build_btn"));
  ASSERT_TRUE(arrived("build"));
  ASSERT_TRUE(tapShown("order_btn"));
  ASSERT_TRUE(arrived("order"));
  EXPECT_TRUE(g.orderScreen->isWaitingToEnd);
  EXPECT_FALSE(hud().clip->getChildByName("grill_btn")->visible());
  EXPECT_TRUE(dayEnded());
  EXPECT_EQ(g.gameStage->numChildren(), 0);
}

// Stands in for the burger's hand-over until the burger is built: the ticket
// dropped on the tray glides in, is attached (the burger hides the station
// buttons), the tray slides out over 11 frames and then asks for the
// give-order station. Like the burger's own motion it runs on every frame,
// paused or not.
class StandInDelivery {
 public:
  StandInDelivery(GameModule& game, int glideFrames) : game_(game), glideLeft_(glideFrames) {
    ticker_->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { tick(); }, this);
  }
  ~StandInDelivery() { ticker_->removeListenersOf(this); }
  bool requested = false;

 private:
  void tick() {
    if (glideLeft_ > 0 && --glideLeft_ == 0) {
      if (game_.hud) game_.hud->disableStationButtons();
      slideLeft_ = 11;
    } else if (slideLeft_ > 0 && --slideLeft_ == 0) {
      if (game_.hud) game_.hud->startTransition(varovaZadi::StationId::giveOrder);
      requested = true;
    }
  }
  GameModule& game_;
  std::shared_ptr<rt::Sprite> ticker_ = std::make_shared<rt::Sprite>();
  int glideLeft_;
  int slideLeft_ = 0;
};

struct HandOver {
  const char* why;
  int glideFrames;
  // Frames after the drop at which the player presses a station button.
  int pressAfter;
  // Then presses another as soon as that fade has cleared.
  bool pressAgain;
  // Or opens the menu right after the first press and closes it later.
  bool pauses;
};

TEST_F(StationDay, TheOrderReachesTheGiveOrderStationWhateverThePlayerPressesMeanwhile) {
  const HandOver cases[] = {
      {"a press while the ticket glides in, another once its fade clears", 10, 8, true, false},
      {"the same with a long glide", 16, 8, true, false},
      {"a press, then the menu while the tray slides out", 10, 8, false, true},
  };
  for (const HandOver& c : cases) {
    SCOPED_TRACE(c.why);
    startDay();
    GameModule& g = game();
    // The player stands at the build station with the burger on its tray.
    ASSERT_TRUE(tapShown("build_btn"));
    ASSERT_TRUE(arrived("build"));
    // The order's ticket, whose burger is about to leave.
    auto ticket = g.ticketManager->addTicket(2);
    nobodyLeft();  // this is the day's last order
    const rt::Point grill = spotOf("grill_btn");
    const rt::Point order = spotOf("order_btn");

    StandInDelivery delivery(g, c.glideFrames);  // the drop
    h.step(c.pressAfter - 1);
    tap(grill);
    EXPECT_EQ(hud().transitionToScreenName(), "grill");
    if (c.pauses) {
      ASSERT_TRUE(tapShown("menu_btn"));
      ASSERT_TRUE(h.stepUntil([&] { return g.isPaused; }, 5));
      ASSERT_TRUE(h.stepUntil([&] { return delivery.requested; }, 60));
      EXPECT_TRUE(hud().holdingGiveOrder);  // the fade stands still under the menu
      h.step(10);
      ASSERT_TRUE(h.press(GameModule::MAIN_MENU, "clickBackToGame"));
    }
    if (c.pressAgain) {
      ASSERT_TRUE(h.stepUntil([&] { return !hud().duringTransition(); }, 30));
      tap(order);  // where the button was, shown or not
    }
    ASSERT_TRUE(h.stepUntil([&] { return hud().currentStationName() == "giveOrder"; }, 200));
    EXPECT_TRUE(g.giveOrderScreen->isActive);

    // The stand-in delivery put no ticket on the burger, so the station has
    // nobody to serve and sends the player on by itself: after the day's
    // last customer, to the lobby.
    g.ticketManager->removeTicket(ticket.get());
    ASSERT_TRUE(arrived("order"));
    EXPECT_TRUE(dayEnded());
    ASSERT_TRUE(h.clickButton(GameModule::END_OF_DAY, "clickQuit"));
    h.step(2);
  }
}

bool dark(uint32_t argb) {
  const int r = (argb >> 16) & 0xff, g = (argb >> 8) & 0xff, b = argb & 0xff;
  return r < 0x40 && g < 0x30 && b < 0x30;
}

// The display over a station as a player sees it, drawn headless at three
// window shapes: the edge controls stay inside the window, the fade's cover
// darkens the station and leaves the bar and the rail in sight. With
// TOLVENNA_SHOT_DIR set, each frame is written there as a PNG to look at.
TEST(StationDayLook, TheDisplayFitsEveryWindow) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  struct Window {
    int w, h;
    const char* name;
  };
  for (const Window& win : {Window{640, 480, "640x480"}, Window{1920, 1080, "1920x1080"}, Window{720, 1000, "tall"}}) {
    SCOPED_TRACE(win.name);
    testsupport::GameHarness h(win.w, win.h);
    GameModule& g = *h.game;
    g.userData->createNewSlot(1, "Pim");
    g.userData->currentDay = 2;
    g.removeSplashScreen();
    g.setupGame();
    ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
    const auto arrivedAt = [&](const char* station) {
      return h.stepUntil([&] { return g.hud && g.hud->currentStationName() == station && !g.hud->duringTransition(); });
    };
    ASSERT_TRUE(arrivedAt("order"));
    rt::FrameSurface frame(win.w, win.h);
    system->renderer().setQuality(rt::RenderQuality::High);
    const auto shoot = [&](const std::string& what) {
      frame.render(h.headless.stage(), system->renderer(), 0xfff3dc);
      if (dir != nullptr) {
        ASSERT_TRUE(frame.writePng(std::string(dir) + "/hud_" + win.name + "_" + what + ".png", &error)) << error;
      }
    };
    g.hud->showContextTraining("ribbon");
    h.step(20);
    shoot("lobby");

    // Away from the lobby with the grill's timers ringing and a customer in.
    g.hud->startTransition(varovaZadi::StationId::build);
    ASSERT_TRUE(arrivedAt("build"));
    for (int level : {2, 4, 6}) g.hud->showTimerAlert(level);
    const int bell = g.gameData->getUpgradeIndexFromTag("doorbell");
    g.userData->bonusUpgrades.resize(std::max(g.userData->bonusUpgrades.size(), static_cast<size_t>(bell) + 1));
    g.userData->bonusUpgrades[static_cast<size_t>(bell)] = 1;
    ASSERT_TRUE(h.stepUntil([&] { return !g.customerManager->orderline.empty(); }));
    g.hud->showCustomerAlert();
    h.step(4);
    shoot("build");
    for (const char* name : {"pause_btn", "mute_btn", "menu_btn", "order_btn", "grill_btn", "build_btn"}) {
      const rt::Rect r = g.hud->clip->getChildByName(name)->getBounds(&h.headless.stage());
      EXPECT_GE(r.x, 0) << name;
      EXPECT_LE(r.x + r.width, win.w) << name;
      EXPECT_LE(r.y + r.height, win.h) << name;
    }

    g.hud->startTransition(varovaZadi::StationId::grill);
    h.step(5);
    shoot("fade");
    const rt::Point middle = g.resizerClip->localToGlobal({320, 240});
    EXPECT_TRUE(dark(frame.pixel(static_cast<int>(middle.x), static_cast<int>(middle.y))));
    // The grill button's disc, beside its face.
    const rt::Rect button = g.hud->clip->getChildByName("grill_btn")->getBounds(&h.headless.stage());
    const rt::Point disc{button.x + button.width * (31.0 + 22.0) / 62.0, button.y + button.height / 2};
    EXPECT_FALSE(dark(frame.pixel(static_cast<int>(disc.x), static_cast<int>(disc.y))));
  }
}

}  // namespace
