#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/GameHarness.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

// From the tally of day 6 to the start of day 7, headless and frame by
// frame: the tally commits the day, the mini-game screen sets the next one
// up, the panel's "Continue >" runs the chain through pay day and a topping
// reveal, and the day starts. The slot on disk holds the committed day but
// not the wage, which waits for the next write.
TEST(DayStartRoad, FromTheTallyThroughPayDayAndARevealToTheNextDay) {
  GameHarness h(1280, 720);
  GameModule& game = *h.game;
  auto& user = *game.userData;
  user.createNewSlot(1, "Pim");
  game.removeSplashScreen();
  user.currentDay = 6;
  user.todayScore = 300;
  user.todayTips = 2500;
  user.todayCustomers = 4;
  user.saveData();

  game.menuScreens->showScreen(GameModule::END_OF_DAY);
  ASSERT_EQ(h.open(GameModule::END_OF_DAY), 1);
  ASSERT_TRUE(h.clickButton(GameModule::END_OF_DAY, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 1; }, 2000));
  EXPECT_EQ(user.currentDay, 7);
  const int bankedBeforePay = user.totalTips;
  EXPECT_EQ(bankedBeforePay, 2500);

  // One topping waits to be revealed.
  std::fill(user.toppingsRevealed.begin(), user.toppingsRevealed.end(), 1);
  const size_t waiting = user.toppingsUnlocked.size() - 1;
  user.toppingsUnlocked[waiting] = 1;
  user.toppingsRevealed[waiting] = 0;

  const std::vector<int> badgesBefore = user.medalsEarned;
  ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
  ASSERT_TRUE(h.stepUntil([&] { return static_cast<bool>(game.paydayScreen); }, 120));
  EXPECT_EQ(h.open(GameModule::START_DAY_PANEL), 0);
  // The wage, and the reward of any badge the pay day earned.
  int badgeMoney = 0;
  for (size_t i = 0; i < user.medalsEarned.size(); ++i) {
    const bool had = i < badgesBefore.size() && badgesBefore[i] == 1;
    if (user.medalsEarned[i] == 1 && !had) badgeMoney += game.challengeManager->getChallengeRewardAmount(static_cast<int>(i));
  }
  EXPECT_EQ(user.totalTips, bankedBeforePay + user.getWeeklyWage() + badgeMoney);
  ASSERT_TRUE(h.stepUntil([&] { return static_cast<bool>(game.newToppingScreen); }, 300));
  EXPECT_FALSE(game.paydayScreen);
  ASSERT_TRUE(h.stepUntil([&] { return game.controls && game.controls->gameplayTimer > 0; }, 2000));

  // On disk: the committed day, the money from before the pay day.
  const int wageInMemory = user.totalTips;
  user.loadData(1);
  EXPECT_EQ(user.currentDay, 7);
  EXPECT_EQ(user.totalTips, bankedBeforePay);
  EXPECT_LT(user.totalTips, wageInMemory);
}
