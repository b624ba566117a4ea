/*
 * Runs a built game day frame by frame and checks how it starts, what it updates and in which
 * order, how it pauses, ends and is torn down, and how the tutorial moves. The tests build a day
 * through buildDay() and reach the running state either through the panel and animation or by
 * calling startGame() themselves. The order checks compare the names that a watcher on dayObjects
 * reports, so the watcher must be set before the frames or the teardown it is to record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/DrinkScreen.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/screens/GrillScreen.h"
#include "varovaZadi/screens/OrderScreen.h"
#include "varovaZadi/screens/StartDayScreen.h"
#include "varovaZadi/screens/TakeOrderScreen.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;
using varovaZadi::OwnedField;
using varovaZadi::OwnedReach;

namespace {

// A game with a slot open on the given day and that day built.
class GameDayTest : public ::testing::Test {
 protected:
  // The day has to be in the user data before setupGame(), which goes by it: day 1 gives training
  // and the animation at once, day 2 the start panel first.
  void buildDay(int day) {
    game().userData->createNewSlot(1, "Pim");
    game().userData->currentDay = day;
    game().removeSplashScreen();
    game().setupGame();
  }
  // Every per-frame update of the day, by field, in the order it came.
  void watchUpdates() {
    game().dayObjects.watch([this](OwnedReach how, const OwnedField& field) {
      if (how == OwnedReach::update) updates.push_back(field.name());
    });
  }
  GameModule& game() { return *h.game; }

  GameHarness h;
  std::vector<std::string> updates;
};

}  // namespace

TEST_F(GameDayTest, DayOneTrainsAndStartsFromTheAnimationWithTheShortCookTime) {
  buildDay(1);
  GameModule& g = game();
  EXPECT_TRUE(g.training);
  EXPECT_EQ(g.trainingStep, 1);
  ASSERT_TRUE(g.startDayScreen);
  EXPECT_EQ(h.open(GameModule::START_DAY_PANEL), 0);
  EXPECT_EQ(g.totalCookTime, 5200);
  EXPECT_FALSE(g.gameStage->hasEventListener("enterFrame"));
  // The animation starts the day from its last frame and removes itself.
  ASSERT_TRUE(h.stepUntil([&] { return !g.startDayScreen; }));
  // The short cook time comes with the start of the day and not with the build: 5200 until the
  // animation ends, then 1000 less.
  EXPECT_EQ(g.totalCookTime, 4200);
  EXPECT_TRUE(g.gameStage->hasEventListener("enterFrame"));
  EXPECT_EQ(g.customerManager->totalTime, g.timePerDay);
  EXPECT_TRUE(g.hud->duringTransition());
  h.step(2);
  EXPECT_GT(g.controls->gameplayTimer, 0);
}

TEST_F(GameDayTest, LaterDaysOpenThePanelWithoutTrainingAndTheFullCookTime) {
  // Set to 7 before the build, so finding 7 afterwards shows that a day without training leaves
  // the counter alone.
  game().trainingStep = 7;
  buildDay(2);
  GameModule& g = game();
  EXPECT_FALSE(g.training);
  EXPECT_EQ(g.trainingStep, 7);
  EXPECT_FALSE(g.startDayScreen);
  EXPECT_EQ(h.open(GameModule::START_DAY_PANEL), 1);
  h.press(GameModule::START_DAY_PANEL, "clickContinue");
  // The panel closes once its closing run has played.
  ASSERT_TRUE(h.stepUntil([&] { return h.open(GameModule::START_DAY_PANEL) == 0; }, 60));
  EXPECT_TRUE(g.startDayScreen);
  ASSERT_TRUE(h.stepUntil([&] { return !g.startDayScreen; }));
  EXPECT_EQ(g.totalCookTime, 5200);
}

TEST_F(GameDayTest, BuildAndTeardownFollowTheirOrderAndASecondTeardownDoesNothing) {
  buildDay(3);
  GameModule& g = game();
  ASSERT_TRUE(g.hud);
  EXPECT_EQ(g.gameOverlay->getChildIndex(g.hud->clip.get()), 0);
  g.grillScreen->activateScreen();
  // This extra owner keeps the clip alive past the HUD, so its parent can still be read after
  // removeGame() to show that it was detached.
  std::shared_ptr<rt::Sprite> hudClip = g.hud->clip;
  g.removeGame();
  EXPECT_FALSE(g.hud);
  EXPECT_FALSE(g.controls);
  EXPECT_FALSE(g.giveOrderScreen);
  EXPECT_EQ(g.gameStage->numChildren(), 0);
  EXPECT_EQ(hudClip->parent(), nullptr);
  g.removeGame();
  h.step(2);
  EXPECT_FALSE(g.gameStage->hasEventListener("enterFrame"));
}

TEST_F(GameDayTest, TeardownGoesFromTheLoopThroughTheDisplayToTheStationsInOrder) {
  buildDay(2);
  GameModule& g = game();
  std::vector<std::string> order;
  g.dayObjects.watch([&order, &g](OwnedReach how, const OwnedField& field) {
    if (how != OwnedReach::release) return;
    const std::string name = field.name();
    // The loop and both managers are gone before the display.
    if (order.size() >= 3) {
      // The name is pushed after this check, so it first runs for the fourth release: when hud
      // arrives, the list holds three names and all three pointers must already be empty.
      EXPECT_FALSE(g.controls || g.customerManager || g.ticketManager) << name;
    }
    order.push_back(name);
  });
  g.removeGame();
  EXPECT_EQ(order, (std::vector<std::string>{"controls", "customerManager", "ticketManager", "hud", "orderScreen",
                                             "grillScreen", "buildScreen", "drinkScreen", "takeOrderScreen",
                                             "giveOrderScreen"}));
}

TEST_F(GameDayTest, EachFrameUpdatesTheDisplayThenCustomersThenStationsInOrder) {
  buildDay(2);
  GameModule& g = game();
  // Calling startGame() directly skips the panel and the animation. The watcher follows it, so the
  // list holds the one stepped frame and nothing from the start.
  g.startGame();
  watchUpdates();
  h.step(1);
  EXPECT_EQ(updates, (std::vector<std::string>{"hud", "customerManager", "takeOrderScreen", "giveOrderScreen",
                                               "orderScreen", "buildScreen", "grillScreen", "drinkScreen"}));
  EXPECT_EQ(g.controls->gameplayTimer, 1);
}

TEST_F(GameDayTest, PausedFramesUpdateNothingButTheReadout) {
  buildDay(2);
  GameModule& g = game();
  g.startGame();
  watchUpdates();
  g.isPaused = true;
  // The readout follows from the frame length, 1000 / 40 = 25, and is written even while paused
  // and with its field hidden.
  h.frameMs = 40;
  h.step(3);
  EXPECT_TRUE(updates.empty());
  EXPECT_EQ(g.controls->gameplayTimer, 0);
  auto fps = std::dynamic_pointer_cast<rt::TextField>(g.hud->clip->getChildByName("fps_txt"));
  ASSERT_TRUE(fps);
  EXPECT_EQ(fps->text(), "25 fps");
  EXPECT_FALSE(fps->visible());
}

TEST_F(GameDayTest, AfterTheDayIsOverOnlyTheClockAndTheDisplayGoOn) {
  buildDay(2);
  GameModule& g = game();
  g.startGame();
  watchUpdates();
  // The flag has to be set after startGame(), which clears it. Four frames then give hud four
  // times and a timer of 4.
  g.dayIsOver = true;
  h.step(4);
  EXPECT_EQ(updates, std::vector<std::string>(4, "hud"));
  EXPECT_EQ(g.controls->gameplayTimer, 4);
  g.startGame();  // a new start clears the flag
  EXPECT_FALSE(g.dayIsOver);
}

TEST_F(GameDayTest, TutorialStepsMoveTheClipAndEndAfterTheLast) {
  h.headless.stage().setSize(1280, 720);  // edges -107 and 747
  buildDay(1);
  GameModule& g = game();
  auto clip = std::make_shared<rt::Clip>();
  auto arrow = std::make_shared<rt::Sprite>();
  arrow->setName("arrow");
  clip->addChild(arrow);
  g.hud->trainingClip = clip;
  std::vector<double> xs;
  while (g.trainingStep < 25) {
    g.trainingTimer = 40;
    g.nextTrainingStep();
    EXPECT_EQ(g.trainingTimer, 0);
    xs.push_back(clip->x());
    EXPECT_TRUE(g.training);
  }
  for (size_t i = 0; i < xs.size(); ++i) {
    // The loop starts at step 1 and records after each advance, so xs[0] belongs to step 2 and the
    // last of the 24 entries to step 25.
    const int step = static_cast<int>(i) + 2;
    // Step 5 sits at the left edge, steps 7 and 9 are shifted right by the same 107, and the other
    // steps need no shift even on the wide stage.
    const double expected = step == 5 ? -107 : (step == 7 || step == 9) ? 107 : 0;
    EXPECT_EQ(xs[i], expected) << "step " << step;
  }
  EXPECT_EQ(arrow->x(), 747 - 154);
  g.nextTrainingStep();
  EXPECT_EQ(g.trainingStep, 26);
  EXPECT_FALSE(g.training);
  // Without a display the counter still moves.
  g.removeGame();
  g.nextTrainingStep();
  EXPECT_EQ(g.trainingStep, 27);
}

TEST_F(GameDayTest, DragHintFollowsItsEdgesAndCyclesEvery112Frames) {
  h.headless.stage().setSize(1280, 720);
  buildDay(1);
  GameModule& g = game();
  auto clip = std::make_shared<rt::Clip>();
  auto dragger = std::make_shared<rt::Clip>();
  dragger->setName("dragger");
  auto mouseicon = std::make_shared<rt::Clip>();
  mouseicon->setName("mouseicon");
  dragger->addChild(mouseicon);
  // Each x is an offset from the edge its style names: 129 in from the right edge is 747 - 129 =
  // 618, and 50 from the left edge is -107 + 50 = -57. The y values are used as they are.
  dragger->props().set("startX", 129);
  dragger->props().set("startY", 200);
  dragger->props().set("startOffsetStyle", "right");
  dragger->props().set("endX", 50);
  dragger->props().set("endY", 300);
  dragger->props().set("endOffsetStyle", "left");
  clip->addChild(dragger);
  g.hud->trainingClip = clip;

  g.trainingTimer = 0;
  g.animateTraining();
  EXPECT_EQ(mouseicon->x(), 618);
  EXPECT_EQ(mouseicon->y(), 200);
  EXPECT_EQ(g.trainingTimer, 1);
  g.trainingTimer = 87;
  g.animateTraining();
  EXPECT_DOUBLE_EQ(mouseicon->x(), -57);
  EXPECT_DOUBLE_EQ(mouseicon->y(), 300);
  // At 112 the count starts over and this call adds its own 1, so it ends where the call at 0 did.
  g.trainingTimer = 112;
  g.animateTraining();
  EXPECT_EQ(g.trainingTimer, 1);
  // No dragger: the timer still counts.
  clip->removeChild(dragger);
  g.animateTraining();
  EXPECT_EQ(g.trainingTimer, 2);
}
