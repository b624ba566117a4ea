#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/models/SlotsRules.h"
#include "varovaZadi/screens/MiniGameScreen.h"
#include "varovaZadi/screens/MiniGameSlots.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

std::string labelOf(GameModule& game) {
  return game.miniGameScreen && game.miniGameScreen->clip ? game.miniGameScreen->clip->currentLabel() : "";
}

}  // namespace

// From the tally of day 7 to the panel of day 8, headless and by pointer:
// the day's game is the slot machine; the player stops each reel on its
// layer of the critic's order, wins the first prize, which is in the slot on
// disk with the spent ticket and the play, and the next day's panel opens.
TEST(SlotsVisit, FromTheTallyThroughAWonSlotMachineToTheNextDay) {
  GameHarness h(1280, 720);
  GameModule& game = *h.game;
  auto& user = *game.userData;
  user.createNewSlot(1, "Pim");
  game.removeSplashScreen();
  user.currentDay = 7;
  user.todayScore = 200;
  user.todayTips = 900;
  user.todayCustomers = 2;
  user.totalTickets = 1;
  user.saveData();

  game.menuScreens->showScreen(GameModule::END_OF_DAY);
  ASSERT_TRUE(h.clickButton(GameModule::END_OF_DAY, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return labelOf(game) == "waiting"; }, 900));
  EXPECT_EQ(game.miniGameScreen->whichGame, "slots");
  ASSERT_TRUE(h.driver().click("miniGameScreen.play_btn"));
  ASSERT_TRUE(h.stepUntil([&] { return game.miniGameScreen->miniGame != nullptr; }, 200));
  auto* slots = dynamic_cast<varovaZadi::MiniGameSlots*>(game.miniGameScreen->miniGame.get());
  ASSERT_NE(slots, nullptr);
  ASSERT_TRUE(h.driver().waitFor("miniGameScreen.btn_2", "visible", 200));

  // Each reel is stopped by its button while its ordered layer is in the
  // window, bottom reel first.
  for (int reel : {2, 0, 1}) {
    SCOPED_TRACE("reel " + std::to_string(reel));
    const int wanted = slots->toppingsOrdered[static_cast<size_t>(reel)];
    ASSERT_TRUE(h.stepUntil(
        [&] {
          const double off = slots->reels[static_cast<size_t>(reel)].x - varovaZadi::SlotsRules::cellX(wanted);
          return off > -30 && off < 30;
        },
        300));
    ASSERT_TRUE(h.driver().click("miniGameScreen.btn_" + std::to_string(reel)));
    EXPECT_FALSE(slots->reels[static_cast<size_t>(reel)].running);
  }
  EXPECT_EQ(slots->matchCount(), 3);

  ASSERT_TRUE(h.stepUntil([&] { return labelOf(game) == "showprize"; }, 400));
  auto title = game.miniGameScreen->clip->find<rt::TextField>("prizepanel.furnipanel.title_txt");
  ASSERT_TRUE(title);
  EXPECT_FALSE(title->text().empty());
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 1; }, 600));
  EXPECT_FALSE(game.miniGameScreen);
  EXPECT_EQ(user.currentDay, 8);

  user.loadData(1);
  EXPECT_TRUE(user.alreadyOwnsFurniture("poster_burgerzilla"));
  EXPECT_EQ(user.totalTickets, 0);
  EXPECT_EQ(user.minigamesPlayed[1], 1);
  EXPECT_EQ(user.minigamePrizes[1], 1);
}
