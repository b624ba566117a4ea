#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/ScreenShot.h"
#include "support/TicketDay.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/BurgerTopping.h"
#include "varovaZadi/screens/BuildScreen.h"

using testsupport::TicketDay;

namespace {

// With TOLVENNA_SHOT_DIR set, draws the lobby with a ticket on the hanger
// and three on the rail, at the plain and a wide size, for a person to
// look at; the hanger ticket is also drawn alone, four times its size.
class TicketScenes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TicketScenes, TheHangerAndTheRail) {
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "set TOLVENNA_SHOT_DIR to write the scenes";
  std::string error;
  rt::RenderSystem* system = testsupport::shotRenderSystem();
  ASSERT_TRUE(system);
  const auto [w, h] = GetParam();
  TicketDay day(true, w, h);
  for (int& owned : day.game().userData->toppingsUnlocked) owned = 1;
  // Orders of every kind of item, patties of all three levels among them.
  for (int customer : {29, 26, 3}) day.order(customer);
  day.order(2, true);
  for (int i = 0; i < 20; ++i) day.h.step();

  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  rt::FrameSurface frame(w, h);
  system->renderer().setQuality(rt::RenderQuality::High);
  frame.render(day.h.headless.stage(), system->renderer(), 0x000000);
  ASSERT_TRUE(frame.writePng(std::string(dir) + "/tickets_" + size + ".png", &error)) << error;

  // The build station, a ticket gliding onto the burger's tray.
  varovaZadi::GameModule& game = day.game();
  game.hud->startTransition(varovaZadi::StationId::build);
  ASSERT_TRUE(
      day.h.stepUntil([&] { return game.hud->currentStationName() == "build" && !game.hud->duringTransition(); }, 60));
  varovaZadi::Burger& burger = *game.buildScreen->currentBurger;
  for (const char* tag : {"bun_heel", "bun_top"}) {
    burger.addPart(varovaZadi::BurgerTopping::create(game, tag, burger.clip, 0, 0, false));
  }
  game.buildScreen->addTray();
  ASSERT_TRUE(day.h.stepUntil([&] { return !burger.animatingTrayIn; }, 30));
  auto onTray = day.keeper().tickets.front();
  day.dragTo(*onTray, 200, 300);
  day.h.step(3);
  frame.render(day.h.headless.stage(), system->renderer(), 0x000000);
  ASSERT_TRUE(frame.writePng(std::string(dir) + "/tickets_tray_" + size + ".png", &error)) << error;

  if (w != 640) return;
  auto ticket = day.keeper().tickets.back();
  ticket->clip->removeFromParent();
  ticket->clip->setScale(4);
  ticket->clip->setPosition(260, 80);
  rt::FrameSurface close(520, 1000);
  close.render(*ticket->clip, system->renderer(), 0xd9b98a);
  ASSERT_TRUE(close.writePng(std::string(dir) + "/ticket_close.png", &error)) << error;
}

INSTANTIATE_TEST_SUITE_P(Sizes, TicketScenes,
                         ::testing::Values(std::pair{640, 480}, std::pair{1920, 1080}),
                         [](const auto& size) {
                           return std::to_string(size.param.first) + "x" + std::to_string(size.param.second);
                         });

}  // namespace
