#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/ArcadeDay.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/models/SlotsRules.h"
#include "varovaZadi/screens/MiniGameScreen.h"
#include "varovaZadi/screens/MiniGameSlots.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

// From the tally of day 7 to the panel of day 8, headless and by pointer:
// the day's game is the slot machine; the player stops each reel on its
// layer of the critic's order, wins the first prize, which is in the slot on
// disk with the spent ticket and the play, and the next day's panel opens.
TEST(SlotsVisit, FromTheTallyThroughAWonSlotMachineToTheNextDay) {
  testsupport::ArcadeDay day(7);
  ASSERT_TRUE(day.play("slots"));
  GameHarness& h = day.h;
  GameModule& game = day.game;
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

  ASSERT_TRUE(day.prizeShown());
  EXPECT_FALSE(day.prizeTitle().empty());
  ASSERT_TRUE(day.nextDay());
  EXPECT_EQ(day.user.currentDay, 8);
  day.expectPrizeKept(1, "poster_burgerzilla");
}
