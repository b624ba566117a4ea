#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/ArcadeDay.h"
#include "support/ArcadeHand.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameBlast.h"
#include "varovaZadi/screens/MiniGameScreen.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

varovaZadi::MiniGameBlast* blastOf(GameModule& game) {
  return game.miniGameScreen ? dynamic_cast<varovaZadi::MiniGameBlast*>(game.miniGameScreen->miniGame.get()) : nullptr;
}

}  // namespace

// From the tally of day 5 to the panel of day 6, headless and by pointer:
// the ticket plays the day's bread blast, the player presses on the breads
// as they fly until enough are hit, the first prize is in the slot on disk
// with the spent ticket and the play, and the next day's panel opens.
TEST(BlastVisit, FromTheTallyThroughAWonBreadBlastToTheNextDay) {
  testsupport::ArcadeDay day(5);
  ASSERT_TRUE(day.play("blast"));
  GameHarness& h = day.h;
  GameModule& game = day.game;
  ASSERT_TRUE(h.stepUntil([&] { return blastOf(game) && !blastOf(game)->isIntro; }, 400));
  EXPECT_EQ(blastOf(game)->needToHit, 5);

  // Aim at each bread in the air, while it is over the open field.
  testsupport::ArcadeHand hand(h);
  const bool won = h.stepUntil(
      [&] {
        varovaZadi::MiniGameBlast* blast = blastOf(game);
        if (!blast) return day.label() == "showprize";
        hand.aimAtBreads(blast);
        return false;
      },
      2500);
  ASSERT_TRUE(won);
  EXPECT_FALSE(day.prizeTitle().empty());
  ASSERT_TRUE(day.nextDay());
  EXPECT_EQ(day.user.currentDay, 6);
  day.expectPrizeKept(6, "poster_pancakes");
}
