#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/display/StageFit.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/GameHarness.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/MenuScreenHost.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/GameHUD.h"

using varovaZadi::GameModule;

namespace {

// A player who resizes the window in the middle of a day. Nothing is laid
// out again on a resize, so the lobby, the HUD and the ticket on its hanger
// keep the edges they were built for: the window shows that span whole and
// letterboxed, with no strip of nothing inside it and the ticket still on
// its hanger. The next screen built on an empty stage takes the window's
// own edges.
class ResizeMidDay : public ::testing::Test {
 protected:
  ResizeMidDay() : h(640, 480, false) {
    std::string error;
    render = rt::RenderSystem::start(&error);
    EXPECT_TRUE(render) << error;
    h.launch();
  }
  ~ResizeMidDay() override {
    h.game->shutDown();
    h.game->removeFromParent();
    h.game.reset();
  }

  // Columns of the shown area that are mostly black (nothing drawn there,
  // whatever small control lies over it), and lit pixels outside it.
  struct Picture {
    int emptyColumns = 0;
    int litOutside = 0;
  };
  Picture look() {
    rt::Stage& stage = h.headless.stage();
    const rt::Rect shown = stage.contentFit().shownArea();
    rt::FrameSurface frame(stage.stageWidth(), stage.stageHeight());
    frame.renderStage(stage, render->renderer(), 0x000000);
    if (const char* dir = std::getenv("TOLVENNA_SHOT_DIR")) {
      std::string error;
      EXPECT_TRUE(frame.writePng(std::string(dir) + "/resized_midday_" + std::to_string(stage.stageWidth()) + "x" +
                                     std::to_string(stage.stageHeight()) + ".png",
                                 &error))
          << error;
    }
    Picture p;
    for (int x = 0; x < stage.stageWidth(); ++x) {
      int black = 0, in = 0;
      for (int y = 0; y < stage.stageHeight(); ++y) {
        const bool dark = (frame.pixel(x, y) & 0xffffff) == 0;
        const bool inside = shown.contains({x + 0.5, y + 0.5});
        if (inside) ++in;
        if (inside && dark) ++black;
        if (!inside && !dark) ++p.litOutside;
      }
      if (in > 0 && black * 4 > in * 3) ++p.emptyColumns;
    }
    return p;
  }

  std::unique_ptr<rt::RenderSystem> render;
  testsupport::GameHarness h;
};

TEST_F(ResizeMidDay, TheDayKeepsItsSpanWholeAndTheTicketOnItsHanger) {
  GameModule& g = *h.game;
  g.userData->createNewSlot(1, "Pim");
  g.userData->currentDay = 2;
  g.removeSplashScreen();
  g.setupGame();
  h.press(GameModule::START_DAY_PANEL, "clickContinue");
  ASSERT_TRUE(h.stepUntil([&] { return g.hud && g.hud->currentStation == varovaZadi::StationId::order && !g.hud->duringTransition(); }, 3000));
  auto ticket = g.ticketManager->addTicket(11);
  for (int i = 0; i < static_cast<int>(ticket->order.size()); ++i) ticket->drawTicketDetails(i);
  ASSERT_TRUE(h.stepUntil([&] { return !ticket->isMoving; }, 60));
  ticket->finishDrawingTicket();
  const auto hanger = [&] { return g.hud->clip->findByPath("ticketline_right"); };
  ASSERT_TRUE(hanger());
  // Where the ticket hangs from, in the points of the layer both live in.
  const double hangerX = hanger()->x();
  const double ticketX = ticket->clip->x();

  struct Size {
    int width, height;
  };
  for (const Size s : {Size{1280, 720}, Size{480, 640}, Size{1920, 1080}}) {
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height);
    h.headless.stage().setSize(s.width, s.height);
    h.step(2);
    EXPECT_EQ(g.OFFSCREEN_LEFT, 0);
    EXPECT_EQ(g.OFFSCREEN_RIGHT, 640);
    EXPECT_EQ(hanger()->x(), hangerX);
    EXPECT_EQ(ticket->clip->x(), ticketX);
    // The whole ticket is in view.
    const rt::Rect shown = h.headless.stage().contentFit().shownArea();
    const rt::Rect r = ticket->clip->getBounds(&h.headless.stage());
    EXPECT_TRUE(r.x >= shown.x - 1 && r.right() <= shown.right() + 1 && r.y >= shown.y - 1 &&
                r.bottom() <= shown.bottom() + 1)
        << r.x << "," << r.y << " " << r.width << "x" << r.height;
    const Picture p = look();
    EXPECT_EQ(p.emptyColumns, 0);
    EXPECT_EQ(p.litOutside, 0);
  }

  // The day over, the next screen is laid out for the window as it is now.
  g.removeGame();
  g.showSplashScreen();
  h.step();
  const rt::StageFit own = rt::StageFit::forScreen(1920, 1080);
  EXPECT_EQ(g.OFFSCREEN_LEFT, own.offscreenLeft);
  EXPECT_EQ(g.OFFSCREEN_RIGHT, own.offscreenRight);
  EXPECT_EQ(h.headless.stage().contentFit().scale, own.scale);
}

}  // namespace
