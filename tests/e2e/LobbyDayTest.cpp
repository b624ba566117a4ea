#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/GameHarness.h"
#include "support/ScreenShot.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/screens/OrderScreen.h"

using testsupport::GameHarness;
using varovaZadi::Customer;
using varovaZadi::GameModule;

namespace {

struct Screen {
  int width, height;
};

class LobbyDay : public ::testing::TestWithParam<Screen> {};

// A second day as a player starts it from the panel: the day's four
// customers come on schedule, walk in from the right edge and stand in the
// order line's slots as dressed figures, the open sign turning for the last.
// With TOLVENNA_SHOT_DIR set the full lobby is written there as a PNG.
TEST_P(LobbyDay, TheLineupArrivesOnScheduleAndQueues) {
  const Screen screen = GetParam();
  GameHarness h(screen.width, screen.height);
  GameModule& game = *h.game;
  game.userData->createNewSlot(1, "Pim");
  game.userData->currentDay = 2;
  game.removeSplashScreen();
  game.setupGame();
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 1; }));
  ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return game.controls && game.gameStage->hasEventListener("enterFrame"); }, 3000));

  varovaZadi::CustomerManager& manager = *game.customerManager;
  const varovaZadi::OrderScreen& lobby = *game.orderScreen;
  ASSERT_EQ(manager.customerLineup.size(), 4u);
  EXPECT_EQ(manager.spawnTiming, 1500);
  ASSERT_EQ(manager.orderline.size(), 1u);
  EXPECT_EQ(manager.orderline[0]->timeEntered, 0);
  EXPECT_EQ(manager.orderline[0]->clip->x(), lobby.offScreenX);

  // Spawn clocks and arrival clocks, as they happen.
  std::vector<double> spawned{0}, arrived;
  int seen = 1;
  ASSERT_TRUE(h.stepUntil(
      [&] {
        if (manager.totalCustomers > seen) {
          seen = manager.totalCustomers;
          spawned.push_back(game.controls->gameplayTimer);
        }
        for (size_t i = arrived.size(); i < manager.orderline.size() && !manager.orderline[i]->isWalking; ++i) {
          arrived.push_back(game.controls->gameplayTimer);
        }
        return arrived.size() == 4;
      },
      6000));
  EXPECT_EQ(spawned, (std::vector<double>{0, 1500, 3000, 4500}));
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const double walk = lobby.offScreenX - (lobby.orderLineTargetX + lobby.customerSpacing * static_cast<double>(i));
    EXPECT_EQ(arrived[i], spawned[i] + std::ceil(walk / 4));
    const Customer& c = *manager.orderline[i];
    EXPECT_EQ(c.clip->x(), 105 + 85 * static_cast<double>(i));
    EXPECT_EQ(c.clip->y(), 198);
    EXPECT_EQ(c.clip->scaleX(), 0.6);
    EXPECT_EQ(c.clip->parent()->name(), "orderline_holder");
    EXPECT_EQ(c.clip->currentLabel().rfind("stand", 0), 0u) << c.clip->currentLabel();
    // A dressed figure on the shown lobby.
    EXPECT_TRUE(c.clip->findByPath("body.clip"));
    EXPECT_TRUE(c.clip->findByPath("head.clip"));
    EXPECT_TRUE(c.clip->stage());
  }
  EXPECT_TRUE(lobby.isTakeOrderBubbleShown());
  auto sign = std::dynamic_pointer_cast<rt::Clip>(lobby.opensign->getChildByName("sign"));
  ASSERT_TRUE(sign);
  EXPECT_GT(sign->currentFrame(), 1);

  testsupport::saveShotIfAsked(h.headless, "lobby", screen.width, screen.height);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LobbyDay, ::testing::Values(Screen{640, 480}, Screen{1920, 1080}),
                         [](const auto& param) {
                           return std::to_string(param.param.width) + "x" + std::to_string(param.param.height);
                         });

}  // namespace
