#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameHallway.h"
#include "varovaZadi/screens/MiniGameScreen.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

std::string labelOf(GameModule& game) {
  return game.miniGameScreen && game.miniGameScreen->clip ? game.miniGameScreen->clip->currentLabel() : "";
}

}  // namespace

// From the tally of day 1 to the panel of day 2, headless and by pointer:
// "Continue >" leads to the prize arcade, the one ticket plays the day's
// hallway game, the door of the customer pointed out wins the first prize,
// which is in the slot on disk with the spent ticket and the play, and the
// next day's panel opens.
TEST(HallwayVisit, FromTheTallyThroughAWonHallwayGameToTheNextDay) {
  GameHarness h(1280, 720);
  GameModule& game = *h.game;
  auto& user = *game.userData;
  user.createNewSlot(1, "Pim");
  game.removeSplashScreen();
  user.todayScore = 200;
  user.todayTips = 900;
  user.todayCustomers = 2;
  user.totalTickets = 1;
  user.saveData();

  game.menuScreens->showScreen(GameModule::END_OF_DAY);
  ASSERT_TRUE(h.clickButton(GameModule::END_OF_DAY, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return labelOf(game) == "waiting"; }, 600));
  EXPECT_EQ(game.miniGameScreen->whichGame, "hallway");
  ASSERT_TRUE(h.driver().click("miniGameScreen.play_btn"));

  // The player follows the eyes in the dark; the doors come up to press.
  ASSERT_TRUE(h.driver().waitFor("miniGameScreen.btn_1", "visible", 1500));
  auto* hallway = dynamic_cast<varovaZadi::MiniGameHallway*>(game.miniGameScreen->miniGame.get());
  ASSERT_NE(hallway, nullptr);
  const int door = hallway->rightDoor();
  ASSERT_GE(door, 1);
  ASSERT_TRUE(h.driver().click("miniGameScreen.btn_" + std::to_string(door)));

  ASSERT_TRUE(h.stepUntil([&] { return labelOf(game) == "showprize"; }, 400));
  auto title = game.miniGameScreen->clip->find<rt::TextField>("prizepanel.furnipanel.title_txt");
  ASSERT_TRUE(title);
  EXPECT_FALSE(title->text().empty());
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 1; }, 600));
  EXPECT_FALSE(game.miniGameScreen);
  EXPECT_EQ(user.currentDay, 2);

  user.loadData(1);
  EXPECT_TRUE(user.alreadyOwnsFurniture("poster_pizzabrisko"));
  EXPECT_EQ(user.totalTickets, 0);
  EXPECT_EQ(user.minigamesPlayed[2], 1);
  EXPECT_EQ(user.minigamePrizes[2], 1);
  EXPECT_TRUE(user.hasTrainedMinigame);
}
