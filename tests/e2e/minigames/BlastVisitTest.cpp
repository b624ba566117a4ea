#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameBlast.h"
#include "varovaZadi/screens/MiniGameScreen.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

std::string labelOf(GameModule& game) {
  return game.miniGameScreen && game.miniGameScreen->clip ? game.miniGameScreen->clip->currentLabel() : "";
}

varovaZadi::MiniGameBlast* blastOf(GameModule& game) {
  return game.miniGameScreen ? dynamic_cast<varovaZadi::MiniGameBlast*>(game.miniGameScreen->miniGame.get()) : nullptr;
}

}  // namespace

// From the tally of day 5 to the panel of day 6, headless and by pointer:
// the ticket plays the day's bread blast, the player presses on the breads
// as they fly until enough are hit, the first prize is in the slot on disk
// with the spent ticket and the play, and the next day's panel opens.
TEST(BlastVisit, FromTheTallyThroughAWonBreadBlastToTheNextDay) {
  GameHarness h(1280, 720);
  GameModule& game = *h.game;
  auto& user = *game.userData;
  user.createNewSlot(1, "Pim");
  game.removeSplashScreen();
  user.currentDay = 5;
  user.todayScore = 200;
  user.todayTips = 900;
  user.todayCustomers = 2;
  user.totalTickets = 1;
  user.saveData();

  game.menuScreens->showScreen(GameModule::END_OF_DAY);
  ASSERT_TRUE(h.clickButton(GameModule::END_OF_DAY, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return labelOf(game) == "waiting"; }, 600));
  EXPECT_EQ(game.miniGameScreen->whichGame, "blast");
  ASSERT_TRUE(h.driver().click("miniGameScreen.play_btn"));
  ASSERT_TRUE(h.stepUntil([&] { return blastOf(game) && !blastOf(game)->isIntro; }, 400));
  EXPECT_EQ(blastOf(game)->needToHit, 5);

  // Aim at each bread in the air, while it is over the open field.
  const bool won = h.stepUntil(
      [&] {
        varovaZadi::MiniGameBlast* blast = blastOf(game);
        if (!blast) return labelOf(game) == "showprize";
        for (int n = 0; n < 2; ++n) {
          const varovaZadi::BlastBread& bread = blast->breadState[n];
          if (bread.finished || bread.delayTimer < bread.delayBeforeFiring) continue;
          const rt::Point p = blast->projectedBread(n);
          if (p.x < 100 || p.x > 924 || p.y < 200 || p.y > 640) continue;
          h.driver().clickAt(blast->clip->localToGlobal(p));
          return false;
        }
        return false;
      },
      2500);
  ASSERT_TRUE(won);
  auto title = game.miniGameScreen->clip->find<rt::TextField>("prizepanel.furnipanel.title_txt");
  ASSERT_TRUE(title);
  EXPECT_FALSE(title->text().empty());
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 1; }, 600));
  EXPECT_FALSE(game.miniGameScreen);
  EXPECT_EQ(user.currentDay, 6);

  user.loadData(1);
  EXPECT_TRUE(user.alreadyOwnsFurniture("poster_pancakes"));
  EXPECT_EQ(user.totalTickets, 0);
  EXPECT_EQ(user.minigamesPlayed[6], 1);
  EXPECT_EQ(user.minigamePrizes[6], 1);
}
