#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/StagePath.h"
#include "support/ArcadeDay.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGame.h"
#include "varovaZadi/screens/MiniGameScreen.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

struct Visit {
  const char* type;
  // The day whose tally leads to the game, and the game's place in the week.
  int tallyDay;
  int index;
  // What the player presses once the game is on: empty for the game's own board.
  const char* control;
};

class ArcadeVisit : public ::testing::TestWithParam<Visit> {};

// From a tally to the next day's panel through the day's game, by pointer:
// a ticket is spent on it, one press plays it, and whatever it wins, tips or
// a piece of furniture, is in the slot on disk with the play counted.
TEST_P(ArcadeVisit, ATicketPlaysTheDaysGameAndItsPrizeIsKept) {
  const Visit visit = GetParam();
  testsupport::ArcadeDay day(visit.tallyDay);
  GameHarness& h = day.h;
  GameModule& game = day.game;
  auto& user = day.user;
  ASSERT_TRUE(day.play(visit.type));
  const int tipsBefore = user.totalTips;
  varovaZadi::MiniGame& played = *game.miniGameScreen->miniGame;
  const std::string control = *visit.control ? std::string(visit.control) : rt::StagePath::of(*played.clip);
  std::string why;
  ASSERT_TRUE(h.driver().waitFor(control, "enabled", 300, &why)) << why;
  // Pressed at its middle, where the host's unseen prize panel waits.
  const rt::Rect bounds = *h.driver().boundsOf(control);
  h.step(20);
  h.driver().clickAt(bounds.centre());
  ASSERT_TRUE(day.prizeShown(1500));
  // The game itself is gone by now; the screen keeps what it won.
  const std::string sku = game.miniGameScreen->wonPrizeSKU;
  const int amount = game.miniGameScreen->wonPrizeAmount;
  ASSERT_FALSE(sku.empty()) << "every play of these games wins something";
  ASSERT_TRUE(day.nextDay());
  EXPECT_EQ(user.currentDay, visit.tallyDay + 1);

  user.loadData(1);
  EXPECT_EQ(user.totalTickets, 0);
  EXPECT_EQ(user.minigamesPlayed[static_cast<size_t>(visit.index)], 1);
  if (sku == "tips") {
    EXPECT_EQ(user.totalTips, tipsBefore + amount);
  } else {
    EXPECT_TRUE(user.alreadyOwnsFurniture(sku)) << sku;
    EXPECT_EQ(user.minigamePrizes[static_cast<size_t>(visit.index)], 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Games, ArcadeVisit,
                         ::testing::Values(Visit{"pachinko", 6, 0, ""}, Visit{"wheel", 2, 3, "spin_btn"}),
                         [](const auto& param) { return std::string(param.param.type); });

}  // namespace
