#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "support/ScreenShot.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameCravings.h"
#include "varovaZadi/screens/MiniGameScreen.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

std::string labelOf(GameModule& game) {
  return game.miniGameScreen && game.miniGameScreen->clip ? game.miniGameScreen->clip->currentLabel() : "";
}

varovaZadi::MiniGameCravings* cravings(GameModule& game) {
  return game.miniGameScreen ? dynamic_cast<varovaZadi::MiniGameCravings*>(game.miniGameScreen->miniGame.get()) : nullptr;
}

}  // namespace

// From the tally of day 4 to the panel of day 5, headless and by pointer:
// the day's game is the cravings game; the player presses the ticket with
// each regular's usual five times, wins the game's first prize, which is in
// the slot on disk with the spent ticket and the play, and the next day's
// panel opens.
TEST(CravingsVisit, FromTheTallyThroughFiveRightTicketsToTheNextDay) {
  GameHarness h(1280, 720);
  GameModule& game = *h.game;
  auto& user = *game.userData;
  user.createNewSlot(1, "Pim");
  game.removeSplashScreen();
  user.currentDay = 4;
  user.todayScore = 200;
  user.todayTips = 900;
  user.todayCustomers = 2;
  user.totalTickets = 1;
  user.saveData();

  game.menuScreens->showScreen(GameModule::END_OF_DAY);
  ASSERT_TRUE(h.clickButton(GameModule::END_OF_DAY, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return labelOf(game) == "waiting"; }, 600));
  EXPECT_EQ(game.miniGameScreen->whichGame, "cravings");
  ASSERT_TRUE(h.driver().click("miniGameScreen.play_btn"));
  ASSERT_TRUE(h.stepUntil([&] { return cravings(game) != nullptr; }, 200));

  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(h.stepUntil([&] { return cravings(game) && cravings(game)->canClick; }, 300));
    auto* g = cravings(game);
    ASSERT_EQ(g->whichRound, round);
    if (round == 3) testsupport::saveShotIfAsked(h.headless, "cravings_visit", 1280, 720);
    const std::string ticket = "ticket" + std::to_string(g->whichTicketIsCorrect);
    ASSERT_TRUE(h.driver().click("miniGameScreen." + ticket)) << ticket;
    EXPECT_EQ(g->roundsWon, round);
  }

  ASSERT_TRUE(h.stepUntil([&] { return labelOf(game) == "showprize"; }, 400));
  auto title = game.miniGameScreen->clip->find<rt::TextField>("prizepanel.furnipanel.title_txt");
  ASSERT_TRUE(title);
  EXPECT_FALSE(title->text().empty());
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 1; }, 600));
  EXPECT_FALSE(game.miniGameScreen);
  EXPECT_EQ(user.currentDay, 5);

  user.loadData(1);
  EXPECT_TRUE(user.alreadyOwnsFurniture("poster_magnifo1"));
  EXPECT_EQ(user.totalTickets, 0);
  EXPECT_EQ(user.minigamesPlayed[5], 1);
  EXPECT_EQ(user.minigamePrizes[5], 1);
}
