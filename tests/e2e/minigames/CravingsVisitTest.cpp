#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/ArcadeDay.h"
#include "support/ScreenShot.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameCravings.h"
#include "varovaZadi/screens/MiniGameScreen.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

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
  testsupport::ArcadeDay day(4);
  ASSERT_TRUE(day.play("cravings"));
  GameHarness& h = day.h;
  GameModule& game = day.game;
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

  ASSERT_TRUE(day.prizeShown());
  EXPECT_FALSE(day.prizeTitle().empty());
  ASSERT_TRUE(day.nextDay());
  EXPECT_EQ(day.user.currentDay, 5);
  day.expectPrizeKept(5, "poster_magnifo1");
}
