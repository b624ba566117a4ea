#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/ArcadeDay.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameScreen.h"
#include "varovaZadi/screens/MiniGameSkeeball.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

// From the tally of day 3 to the panel of day 4, headless and by pointer:
// the day's skee-ball game is played with the one ticket, the power press
// lands the ball high on the wall, the roll from the middle of the lane
// drops it into the star hole, and the first prize is in the slot on disk
// with the spent ticket and the play when the next day's panel opens.
TEST(SkeeballVisit, FromTheTallyThroughAStarHoleToTheNextDay) {
  testsupport::ArcadeDay day(3);
  ASSERT_TRUE(day.play("skeeball"));
  GameHarness& h = day.h;
  GameModule& game = day.game;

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

  ASSERT_TRUE(day.prizeShown());
  EXPECT_FALSE(day.prizeTitle().empty());
  ASSERT_TRUE(day.nextDay());
  EXPECT_EQ(day.user.currentDay, 4);
  day.expectPrizeKept(4, "poster_calypso");
}
