/*
 * Plays the grill station through a KitchenDay and checks what the player would hear, see and be
 * able to pick up there. The fixture takes the day to the grill before each test. Tests then mix
 * direct calls on the screen with presses through the driver, and step the frames themselves, so
 * volumes and cooking times can be compared with a number of frames. Parts that are set on
 * entering a station are checked by going to the build station and back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/display/Stage.h"
#include "runtime/platform/SoundChannel.h"
#include "support/KitchenDay.h"
#include "varovaZadi/models/CookingTimer.h"

using testsupport::KitchenDay;
using varovaZadi::CookingTimer;
using varovaZadi::GrillScreen;

namespace {

class Grill : public ::testing::Test {
 protected:
  Grill() { day.goTo("grill"); }
  GrillScreen& grill() { return day.grill(); }
  // A timer tab of a type let go with its top-left at (x, y).
  std::shared_ptr<CookingTimer> dropTab(int type, double x, double y) {
    // A grabbed tab joins the end of cookingTimers, so it must be fetched before releaseTimer,
    // which can take it off that list. The returned pointer keeps it readable afterwards.
    grill().grabCookingTimer(CookingTimer::tabName(type));
    auto tab = grill().cookingTimers.back();
    tab->clip->setPosition(x, y);
    tab->releaseTimer();
    return tab;
  }
  KitchenDay day;
};

TEST_F(Grill, TheSizzleFollowsThePattiesOnTheGridByStepsWhileTheGrillIsShown) {
  // Twelve patties fill the grid. pattyOnSlot takes the column first, while grillArray is indexed
  // by row first.
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) day.pattyOnSlot(c, r);
  }
  day.h.step(10);
  // Ten frames give 0.10, a step of 0.01 a frame. While the grill is shown the sound plays at
  // exactly grillVolume.
  EXPECT_NEAR(grill().grillVolume, 0.10, 1e-9);
  EXPECT_NEAR(grill().grillSound->volume(), 0.10, 1e-9);
  // Away from the grill it only murmurs, and keeps its volume for the return.
  day.goTo("build");
  day.h.step(5);
  EXPECT_NEAR(grill().grillSound->volume(), 0.04, 1e-9);
  const double kept = grill().grillVolume;
  day.game().hud->startTransition(varovaZadi::StationId::grill);
  // Stepping stops on the frame that makes the grill active, so the sound is just one 0.01 step
  // above the kept volume.
  ASSERT_TRUE(day.h.stepUntil([&] { return grill().isActive; }, 20));
  EXPECT_NEAR(grill().grillSound->volume(), kept + 0.01, 1e-9);
  // The menu silences it without losing the volume.
  grill().quietSoundWhenPaused();
  EXPECT_EQ(grill().grillSound->volume(), 0);
  EXPECT_NEAR(grill().grillVolume, kept + 0.01, 1e-9);
  // With the grid empty it falls back by the same steps.
  for (auto& row : grill().grillArray) {
    for (auto& slot : row) {
      // There is no null check because all twelve slots were filled above. The pointer is cleared
      // as well, since an empty slot is a null one.
      slot->destroy();
      slot.reset();
    }
  }
  const double before = grill().grillVolume;
  day.h.step(3);
  EXPECT_NEAR(grill().grillVolume, before - 0.03, 1e-9);
}

TEST_F(Grill, ATallStackStandsLoweredUntilRaisedAndIsLoweredAgainOnEachVisit) {
  for (int i = 0; i < 5; ++i) day.pattyInStack();
  grill().adjustCookStackLocation();
  // The stack gets twelve frames to settle before its height is read. Five patties leave it at 348
  // with neither button; the sixth puts it at 362, which is lower because y grows downwards, and
  // brings up the raise button.
  day.h.step(12);
  EXPECT_EQ(grill().cookedStack->y(), 348);
  EXPECT_FALSE(grill().clip->getChildByName("raise_btn")->visible());
  EXPECT_FALSE(grill().clip->getChildByName("lower_btn")->visible());
  day.pattyInStack();
  grill().adjustCookStackLocation();
  day.h.step(12);
  EXPECT_EQ(grill().cookedStack->y(), 362);
  EXPECT_TRUE(grill().clip->getChildByName("raise_btn")->visible());
  day.driver().click("raise_btn");
  day.h.step(12);
  EXPECT_EQ(grill().cookedStack->y(), 348);
  EXPECT_TRUE(grill().clip->getChildByName("lower_btn")->visible());
  EXPECT_FALSE(grill().clip->getChildByName("raise_btn")->visible());
  day.goTo("build");
  // The build station has its own height for the same stack, so the grill has to place it anew on
  // return. The earlier raise is forgotten by then.
  EXPECT_EQ(grill().cookedStack->y(), 285);
  day.goTo("grill");
  day.h.step(12);
  EXPECT_EQ(grill().cookedStack->y(), 362);
  EXPECT_FALSE(grill().stackIsExpanded);
}

TEST_F(Grill, ATimerTabSticksToThePattyUnderItsCentreOrGoesHome) {
  auto patty = day.pattyOnSlot(2, 3);
  auto onPatty = dropTab(4, 380, 350);
  EXPECT_TRUE(patty->hasTimer);
  EXPECT_EQ(patty->timerType, 4);
  EXPECT_TRUE(grill().cookingTimers.empty());
  EXPECT_EQ(onPatty->clip->parent(), nullptr);

  // Centre right of x 485 or below y 423: no slot. A patty with a timer takes no second.
  const double tw = onPatty->clip->width();
  // Half the clip's size is taken off so that the tab's centre, not its corner, lands at 486 or
  // 424, one past the limit. The third point is where the first tab stuck, so there only the timer
  // already on the patty can refuse it.
  for (rt::Point at : {rt::Point{486 - tw / 2, 350}, rt::Point{380, 424 - onPatty->clip->height() / 2},
                       rt::Point{380, 350}}) {
    auto tab = dropTab(6, at.x, at.y);
    EXPECT_TRUE(tab->isMoving) << at.x << ", " << at.y;
    // The result of the wait is not checked, but a tab still flying after 60 frames would show in
    // the home position expected next.
    day.h.stepUntil([&] { return !tab->isMoving; }, 60);
    EXPECT_EQ(tab->clip->x(), 104);
    EXPECT_EQ(tab->clip->y(), 210);
    EXPECT_EQ(grill().clip->find<rt::Clip>("redtimer")->currentLabel(), "reload");
  }
  EXPECT_EQ(patty->timerType, 4);

  // A patty in the air on a flip still holds its slot.
  auto tossed = day.pattyOnSlot(0, 0);
  tossed->showBurgerHUD();
  // A press and a release with no move between them toss the patty for a flip instead of carrying
  // it off.
  tossed->clickBurger();
  tossed->releaseBurger();
  ASSERT_TRUE(tossed->isTossingForFlip());
  dropTab(2, 150, 110);
  EXPECT_TRUE(tossed->hasTimer);
}

TEST_F(Grill, TheBoosterDoublesTheCookingWhileHeldAndIsOffInTheTutorial) {
  day.own("boostbutton");
  // The upgrade was bought after the fixture had already entered the grill, so a new visit is made
  // to bring up the button.
  day.goTo("build");
  day.goTo("grill");
  EXPECT_TRUE(grill().clip->getChildByName("boost_btn")->visible());
  auto patty = day.pattyOnSlot(1, 1);
  day.driver().pressAt(day.centreOf(*grill().clip->getChildByName("boost_btn")));
  EXPECT_TRUE(grill().isBoosting);
  EXPECT_TRUE(grill().clip->getChildByName("boost_bg")->visible());
  EXPECT_EQ(grill().clip->find<rt::Clip>("boost_btn.btn")->currentFrame(), 2);
  const double before = patty->bottomTime;
  day.h.step(5);
  // Ten in five frames is two a frame, twice the ordinary cooking.
  EXPECT_EQ(patty->bottomTime - before, 10);
  // Let go anywhere.
  day.driver().releaseAt({600, 60});
  EXPECT_FALSE(grill().isBoosting);
  EXPECT_FALSE(grill().clip->getChildByName("boost_bg")->visible());
  day.game().training = true;
  // Calling the handler directly shows that it refuses the boost itself during the tutorial,
  // whatever the button looks like.
  grill().pressGrillBoost();
  EXPECT_FALSE(grill().isBoosting);
  day.game().training = false;
}

TEST_F(Grill, TheBoostHintShowsOnALandingAndGoesWithThePress) {
  day.own("boostbutton");
  grill().grabRawBurger();
  auto patty = grill().newRawBurger;
  // This point lies over the grid, so the patty lands instead of flying back to the stack, and the
  // landing brings up the hint.
  patty->clip->setPosition(150, 110);
  patty->releaseBurger();
  EXPECT_EQ(day.game().hud->whichContextTraining, "boost");
  grill().pressGrillBoost();
  EXPECT_TRUE(day.game().userData->hasTrainedBoost);
  EXPECT_EQ(day.game().hud->whichContextTraining, "none");
  grill().releaseGrillBoost();
}

TEST_F(Grill, UpgradesShowAtEachVisit) {
  // The fixture came to the grill before anything was owned, so all five parts start hidden.
  for (const char* child : {"heatlamp", "boost_btn", "bluetimer", "yellowtimer", "redtimer"}) {
    EXPECT_FALSE(grill().clip->getChildByName(child)->visible()) << child;
  }
  for (const char* tag : {"heatlamp", "boostbutton", "raretimer", "mediumtimer", "welltimer"}) day.own(tag);
  day.goTo("build");
  day.goTo("grill");
  for (const char* child : {"heatlamp", "boost_btn", "bluetimer", "yellowtimer", "redtimer"}) {
    EXPECT_TRUE(grill().clip->getChildByName(child)->visible()) << child;
  }
}

TEST_F(Grill, OneRawPattyAtATimeAndInTheTutorialOnlyOverAnEmptyGrid) {
  day.driver().pressAt(day.centreOf(*grill().clip->getChildByName("rawstack")));
  auto patty = grill().newRawBurger;
  ASSERT_TRUE(patty);
  EXPECT_TRUE(patty->isDragging());
  // A second grab while one raw patty exists keeps the same patty and only writes to the log.
  grill().grabRawBurger();
  EXPECT_EQ(grill().newRawBurger, patty);
  EXPECT_TRUE(day.h.headless.log().contains("Already A Raw Burger!"));
  day.driver().releaseAt({600, 100});
  ASSERT_TRUE(patty->returningToStack());
  // Until it has flown back no other comes.
  grill().grabRawBurger();
  EXPECT_EQ(grill().newRawBurger, patty);
  day.h.stepUntil([&] { return !grill().newRawBurger; }, 60);

  day.game().training = true;
  day.game().trainingStep = 13;
  // Column 1, row 2 is the slot cleared below as grillArray[2][1]. One patty anywhere on the grid
  // is enough to hold back the next during the tutorial.
  day.pattyOnSlot(1, 2);
  grill().grabRawBurger();
  EXPECT_FALSE(grill().newRawBurger);
  grill().grillArray[2][1]->destroy();
  grill().grillArray[2][1].reset();
  grill().grabRawBurger();
  EXPECT_TRUE(grill().newRawBurger);
  grill().newRawBurger->releaseBurger();
  day.game().training = false;
}

TEST_F(Grill, GreaseShowsOnlyAtTheGrillAndFadesWhenThePattyIsLifted) {
  auto patty = day.pattyOnSlot(0, 1, 330);
  day.h.step(1);
  EXPECT_TRUE(patty->showingGrease);
  // Frame 1 of a spot is bare, 2 shows the grease and 3 is where the fade begins. greaseSpot takes
  // column and row, like pattyOnSlot.
  EXPECT_EQ(grill().greaseSpot(0, 1)->currentFrame(), 2);
  patty->clickBurger();
  patty->clip->setPosition(370, 265);
  patty->releaseBurger();
  EXPECT_FALSE(patty->showingGrease);
  EXPECT_EQ(grill().greaseSpot(0, 1)->currentFrame(), 3);
  // Grease appears at the new slot only after the patty has come to rest there and one more frame
  // has run.
  day.h.stepUntil([&] { return !patty->isMoving(); }, 60);
  day.h.step(1);
  EXPECT_TRUE(patty->showingGrease);
  EXPECT_EQ(grill().greaseSpot(2, 2)->currentFrame(), 2);
  // Away from the grill a spot waits until the grill is shown again.
  day.goTo("build");
  auto away = day.pattyOnSlot(1, 3, 330);
  day.h.step(2);
  EXPECT_FALSE(away->showingGrease);
  EXPECT_EQ(grill().greaseSpot(1, 3)->currentFrame(), 1);
  day.goTo("grill");
  EXPECT_TRUE(away->showingGrease);
}

}  // namespace
