#include <gtest/gtest.h>

#include "support/CounterHand.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

bool dayBuilt(const GameModule& g) { return g.hud != nullptr; }

}  // namespace

// Two days through the game module, frame by frame: the first from the
// start-of-day animation, the second from the panel after the tally and the
// mini-game screen. Every customer is served; each day ends from inside its
// own loop.
TEST(DayRun, TwoDaysRunToTheirEndOfDayScreens) {
  GameHarness h(1280, 720);
  GameModule& game = *h.game;
  game.userData->createNewSlot(1, "Pim");
  game.removeSplashScreen();

  testsupport::CounterHand counter(game);
  auto served = [&](auto done) {
    return h.stepUntil([&] {
      counter.work();
      return done();
    }, 12000);
  };
  game.setupGame();
  ASSERT_TRUE(dayBuilt(game));
  ASSERT_TRUE(h.stepUntil([&] { return game.controls && game.gameStage->hasEventListener("enterFrame"); }));
  ASSERT_TRUE(served([&] { return game.dayIsOver; }));
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::END_OF_DAY) == 1; }));
  EXPECT_FALSE(dayBuilt(game));
  EXPECT_EQ(game.gameStage->numChildren(), 0);
  EXPECT_EQ(h.menus().screenTitle(GameModule::END_OF_DAY), "DAY 1 COMPLETE!");
  EXPECT_EQ(counter.servedCount, 2);
  EXPECT_EQ(game.userData->currentDay, 2);
  h.step(3);

  ASSERT_TRUE(h.clickButton(GameModule::END_OF_DAY, "clickContinue"));
  // The board's closing run plays before the mini-game screen takes over.
  ASSERT_TRUE(h.stepUntil([&] { return static_cast<bool>(game.miniGameScreen); }, 120));
  EXPECT_EQ(h.open(GameModule::END_OF_DAY), 0);
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 1; }));
  EXPECT_FALSE(game.miniGameScreen);
  EXPECT_FALSE(game.training);
  ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return game.controls && game.controls->gameplayTimer > 10; }));
  EXPECT_EQ(game.totalCookTime, 5200);
  ASSERT_TRUE(served([&] { return h.open(GameModule::END_OF_DAY) == 1; }));
  EXPECT_EQ(h.menus().screenTitle(GameModule::END_OF_DAY), "DAY 2 COMPLETE!");
  EXPECT_EQ(counter.servedCount, 2 + 4);
  h.step(3);

  // Quitting from the tally goes back to the title with nothing of the day.
  ASSERT_TRUE(h.clickButton(GameModule::END_OF_DAY, "clickQuit"));
  ASSERT_TRUE(h.stepUntil([&] { return static_cast<bool>(game.splashScreen); }, 120));
  EXPECT_EQ(h.open(GameModule::END_OF_DAY), 0);
  h.step(2);
}
