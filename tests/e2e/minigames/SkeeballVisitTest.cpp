#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameScreen.h"
#include "varovaZadi/screens/MiniGameSkeeball.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

std::string labelOf(GameModule& game) {
  return game.miniGameScreen && game.miniGameScreen->clip ? game.miniGameScreen->clip->currentLabel() : "";
}

}  // namespace

// From the tally of day 3 to the panel of day 4, headless and by pointer:
// the day's skee-ball game is played with the one ticket, the power press
// lands the ball high on the wall, the roll from the middle of the lane
// drops it into the star hole, and the first prize is in the slot on disk
// with the spent ticket and the play when the next day's panel opens.
TEST(SkeeballVisit, FromTheTallyThroughAStarHoleToTheNextDay) {
  GameHarness h(1280, 720);
  GameModule& game = *h.game;
  auto& user = *game.userData;
  user.createNewSlot(1, "Pim");
  game.removeSplashScreen();
  user.currentDay = 3;
  user.todayScore = 200;
  user.todayTips = 900;
  user.todayCustomers = 2;
  user.totalTickets = 1;
  user.saveData();

  game.menuScreens->showScreen(GameModule::END_OF_DAY);
  ASSERT_TRUE(h.clickButton(GameModule::END_OF_DAY, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return labelOf(game) == "waiting"; }, 600));
  EXPECT_EQ(game.miniGameScreen->whichGame, "skeeball");
  ASSERT_TRUE(h.driver().click("miniGameScreen.play_btn"));

  ASSERT_TRUE(h.driver().waitFor("miniGameScreen.power_btn", "visible", 300));
  auto* skeeball = dynamic_cast<varovaZadi::MiniGameSkeeball*>(game.miniGameScreen->miniGame.get());
  ASSERT_NE(skeeball, nullptr);
  EXPECT_EQ(skeeball->whichDifficulty, 1);
  // The player watches the lights and presses high; then watches the ball
  // and rolls it just right of the middle, under the star hole.
  ASSERT_TRUE(h.stepUntil([&] { return skeeball->currentPower() == 80; }, 100));
  ASSERT_TRUE(h.driver().click("miniGameScreen.power_btn"));
  ASSERT_TRUE(h.driver().waitFor("miniGameScreen.launch_btn", "visible", 10));
  ASSERT_TRUE(h.stepUntil([&] { return skeeball->flight.direction == 1 && skeeball->flight.x == 334; }, 100));
  ASSERT_TRUE(h.driver().click("miniGameScreen.launch_btn"));

  ASSERT_TRUE(h.stepUntil([&] { return labelOf(game) == "showprize"; }, 400));
  auto title = game.miniGameScreen->clip->find<rt::TextField>("prizepanel.furnipanel.title_txt");
  ASSERT_TRUE(title);
  EXPECT_FALSE(title->text().empty());
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 1; }, 600));
  EXPECT_FALSE(game.miniGameScreen);
  EXPECT_EQ(user.currentDay, 4);

  user.loadData(1);
  EXPECT_TRUE(user.alreadyOwnsFurniture("poster_calypso"));
  EXPECT_EQ(user.totalTickets, 0);
  EXPECT_EQ(user.minigamesPlayed[4], 1);
  EXPECT_EQ(user.minigamePrizes[4], 1);
}
