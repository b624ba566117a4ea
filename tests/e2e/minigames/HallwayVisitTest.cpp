#include <gtest/gtest.h>

#include <string>

#include "support/ArcadeDay.h"
#include "varovaZadi/screens/MiniGameHallway.h"

// From the tally of day 1 to the panel of day 2, headless and by pointer:
// "Continue >" leads to the prize arcade, the one ticket plays the day's
// hallway game, the door of the customer pointed out wins the first prize,
// which is in the slot on disk with the spent ticket and the play, and the
// next day's panel opens.
TEST(HallwayVisit, FromTheTallyThroughAWonHallwayGameToTheNextDay) {
  testsupport::ArcadeDay day(1);
  ASSERT_TRUE(day.play("hallway"));

  // The player follows the eyes in the dark; the doors come up to press.
  ASSERT_TRUE(day.h.driver().waitFor("miniGameScreen.btn_1", "visible", 1500));
  auto* hallway = day.playing<varovaZadi::MiniGameHallway>();
  ASSERT_NE(hallway, nullptr);
  const int door = hallway->rightDoor();
  ASSERT_GE(door, 1);
  ASSERT_TRUE(day.h.driver().click("miniGameScreen.btn_" + std::to_string(door)));

  ASSERT_TRUE(day.prizeShown());
  EXPECT_FALSE(day.prizeTitle().empty());
  ASSERT_TRUE(day.nextDay());
  EXPECT_EQ(day.user.currentDay, 2);
  day.expectPrizeKept(2, "poster_pizzabrisko");
  EXPECT_TRUE(day.user.hasTrainedMinigame);
}
