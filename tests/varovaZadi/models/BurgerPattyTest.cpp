/*
 * Cooks patties inside a whole KitchenDay and reads back their side times, clip frames, alarms,
 * sounds and info cards. Each test builds its own day, puts a patty on a slot given by column and
 * row, with optional starting times for the bottom and then the top, and steps frames. Times are
 * measured against a full cook of 5200, or 4200 on day one, so the starting values are chosen to
 * sit just before or past a share of that total.
 */
#include <gtest/gtest.h>

#include "runtime/display/TextField.h"
#include "runtime/platform/SoundChannel.h"
#include "support/KitchenDay.h"

using testsupport::KitchenDay;
using varovaZadi::BurgerPatty;

namespace {

// Needs an open card, since hudclip is followed directly. A missing field reads as "(none)", which
// fails the comparison with a readable text.
std::string hudText(const BurgerPatty& p, const char* which) {
  auto field = p.hudclip->find<rt::TextField>(std::string("inside.percent.") + which);
  return field ? field->text() : "(none)";
}

// An empty path gives the timer itself, any other path a part below it.
rt::DisplayObjectPtr timerPart(const BurgerPatty& p, const std::string& path) {
  return p.clip->findByPath(path.empty() ? "timer" : "timer." + path);
}
// Null when the part is missing or is not a clip.
rt::ClipPtr timerClip(const BurgerPatty& p, const std::string& path) {
  return std::dynamic_pointer_cast<rt::Clip>(timerPart(p, path));
}

TEST(PattyCooking, ASlotCooksOneUnitAFrameTwoWithTheBoosterAndOneMoreOnDayOne) {
  struct Case {
    double day;
    bool boost;
    double perFrame;
  };
  // The extras add up rather than multiply: day one with the booster gives 3 a frame, so 30 after
  // ten frames.
  for (const Case& c : {Case{2, false, 1}, Case{2, true, 2}, Case{1, false, 2}, Case{1, true, 3}}) {
    KitchenDay day(c.day);
    auto patty = day.pattyOnSlot(0, 0);
    day.grill().isBoosting = c.boost;
    day.h.step(10);
    EXPECT_DOUBLE_EQ(patty->bottomTime, 10 * c.perFrame) << "day " << c.day << " boost " << c.boost;
    // Only the side facing the grill gains time.
    EXPECT_DOUBLE_EQ(patty->topTime, 0);
  }
}

TEST(PattyCooking, EachPattyKeepsAnInstanceNameOfItsOwnWhileItCooks) {
  KitchenDay day;
  auto a = day.pattyOnSlot(0, 0);
  auto b = day.pattyOnSlot(1, 1);
  const std::string name = a->clip->name();
  // A search backwards from position 0 can match only at the start, so 0 means the name begins
  // with "patty".
  EXPECT_EQ(name.rfind("patty", 0), 0u) << name;
  EXPECT_NE(b->clip->name(), name);
  day.h.step(30);
  EXPECT_EQ(a->clip->name(), name);
}

TEST(PattyCooking, TheTutorialAdvancesOnTheFirstFramesThatReachTheFlipAndDonePoints) {
  KitchenDay day(1);
  // Day one adds 2 a frame, so 784 needs two frames to pass 787.5, which is 3/16 of 4200.
  auto patty = day.pattyOnSlot(1, 2, 784);
  day.game().trainingStep = 12;
  day.h.step(1);
  EXPECT_EQ(day.game().trainingStep, 12);  // 786
  day.h.step(1);
  EXPECT_EQ(day.game().trainingStep, 13);  // 788 passes 787.5
  day.game().trainingStep = 14;
  // One frame brings this to 1575, exactly 3/8 of 4200, so reaching the point is enough to
  // advance.
  patty->bottomTime = 1573;
  day.h.step(1);
  EXPECT_EQ(day.game().trainingStep, 15);
  day.h.step(3);
  EXPECT_EQ(day.game().trainingStep, 15);
}

TEST(PattyCooking, SidesAndHeatHaveTheirLimits) {
  KitchenDay day;
  // The bottom soon passes 2275, 7/16 of 5200, where the last side frame begins; the rest of the
  // 2000 frames show that frame and heat stay at their limits.
  auto patty = day.pattyOnSlot(2, 3, 2270);
  day.h.step(2000);
  // Never flipped: no marks, a raw top and no share on top.
  EXPECT_FALSE(patty->clip->getChildByName("grillmarks")->visible());
  EXPECT_EQ(patty->clip->find<rt::Clip>("top")->currentFrame(), 1);
  EXPECT_EQ(patty->getTopPercent(), 0);
  EXPECT_EQ(patty->clip->find<rt::Clip>("bottom")->currentFrame(), 8);
  // Heat stops at 650, an eighth of 5200, and that full heat reads as 1.
  EXPECT_EQ(patty->temperature, 650);
  EXPECT_EQ(patty->getTemperature(), 1);
  // The flip swaps the sides, so the cooked one now shows on top with its marks.
  patty->flipBurger();
  EXPECT_TRUE(patty->clip->getChildByName("grillmarks")->visible());
  EXPECT_EQ(patty->clip->find<rt::Clip>("top")->currentFrame(), 8);
}

TEST(PattyCooking, APattyBackFromTheStackStartsFromItsCooledHeat) {
  KitchenDay day;
  auto patty = day.pattyInStack();
  patty->temperature = 650;
  // Warmth holds for 450 and is gone at 7250, so 3850 is the middle of the fade and the full heat
  // reads as half.
  patty->timeStoppedGrilling = day.game().controls->gameplayTimer - 3850;
  EXPECT_DOUBLE_EQ(patty->getTemperature(), 0.5);
  // Half a unit longer off the grill leaves about 324.95, which tells rounding down from rounding
  // to the nearest.
  patty->timeStoppedGrilling -= 0.5;
  patty->resetTemperature();
  EXPECT_EQ(patty->temperature, 324);  // rounded down
}

TEST(PattyCooking, ARareTimerPastItsBandRingsDoneAtOnce) {
  KitchenDay day;
  // 1950 is 3/8 of 5200, where rare ends and medium begins, so no flip could still help a rare
  // timer.
  auto patty = day.pattyOnSlot(0, 1, 1950);
  patty->addTimer(2);
  EXPECT_EQ(timerClip(*patty, "inside.color")->currentFrame(), 1);
  day.h.step(1);
  EXPECT_EQ(patty->timerAlertType, "done");
  EXPECT_TRUE(timerPart(*patty, "inside.done")->visible());
  EXPECT_FALSE(timerPart(*patty, "inside.clock")->visible());
  ASSERT_TRUE(patty->timerSound);
  EXPECT_TRUE(patty->timerSound->isPlaying());
}

TEST(PattyCooking, AFlipAlarmHoldsItsIconUntilTheReleaseSilencesIt) {
  KitchenDay day;
  day.goTo("grill");
  // A rare timer asks for the flip once the down side has 326, which ten frames from 320 pass.
  auto patty = day.pattyOnSlot(1, 1, 320);
  patty->addTimer(2);
  day.h.step(10);
  EXPECT_EQ(patty->timerAlertType, "flip");
  auto sound = patty->timerSound;
  ASSERT_TRUE(sound);
  // Left alone past the band's end it still shows the flip, on the same loop.
  day.h.step(1700);
  // The alarm type moves on to done while icon and sound stay with the flip, so the type alone
  // does not tell what the timer shows.
  EXPECT_EQ(patty->timerAlertType, "done");
  EXPECT_TRUE(timerPart(*patty, "inside.flip")->visible());
  EXPECT_FALSE(timerPart(*patty, "inside.done")->visible());
  EXPECT_EQ(patty->timerSound, sound);
  EXPECT_TRUE(sound->isPlaying());
  // A tap is a release too.
  day.tap(day.centreOf(*patty->clip));
  EXPECT_EQ(patty->timerAlertType, "none");
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_TRUE(timerPart(*patty, "inside.clock")->visible());
  EXPECT_EQ(timerClip(*patty, "")->currentLabel(), "stopped");
}

TEST(PattyCooking, TheClockStopsAtAFullTurn) {
  KitchenDay day;
  // 5300 is more than the full 5200, and the share is capped at 1, a turn of 360 degrees.
  auto patty = day.pattyOnSlot(0, 0, 5300);
  patty->addTimer(6);
  day.h.step(1);
  EXPECT_EQ(timerPart(*patty, "inside.clock.clockhand")->rotation(), 0);  // 360 reads as 0
  EXPECT_EQ(timerClip(*patty, "inside.clock.gray")->currentFrame(), 6);
  patty->bottomTime = 1300;
  patty->topTime = 0;
  // Called directly so that no frame adds cooking time: 1300 is a quarter of 5200 and gives 90
  // degrees.
  patty->updateTimerClock();
  EXPECT_EQ(timerPart(*patty, "inside.clock.clockhand")->rotation(), 90);
  EXPECT_EQ(timerClip(*patty, "inside.clock.gray")->currentFrame(), 2);
}

TEST(PattyCooking, TheInfoCardOfARawPattyShowsNothingCookedAndOpensWhereThereIsRoom) {
  KitchenDay day;
  day.goTo("grill");
  auto left = day.pattyOnSlot(0, 0);
  left->setState(BurgerPatty::State::Loose);  // not cooking, so it stays raw
  day.grill().grillArray[0][0].reset();
  left->showBurgerHUD();
  ASSERT_TRUE(left->hudclip);
  // With both times at 0 there is no total to take a share of, and the card still has to show a
  // number.
  EXPECT_EQ(hudText(*left, "top_txt"), "0%");
  EXPECT_EQ(hudText(*left, "bottom_txt"), "0%");
  // Opening right, the card stands 10 + 52 beyond a point 103 right of the patty's x. Opening
  // left, it stands 10 + 52 before that x. Background frame 1 goes with right and 2 with left.
  EXPECT_EQ(left->hudclip->x(), 140 + 103 + 10 + 52);
  EXPECT_EQ(left->hudclip->y(), 107 + 20);
  EXPECT_EQ(left->hudclip->find<rt::Clip>("inside.bg")->currentFrame(), 1);
  EXPECT_EQ(left->hudclip->parent(), day.game().gameOverlay.get());

  // 100 of 400 units are on top, hence 25%.
  auto right = day.pattyOnSlot(2, 0, 300, 100);
  right->clip->setX(440);
  right->showBurgerHUD();
  EXPECT_EQ(hudText(*right, "top_txt"), "25%");
  EXPECT_EQ(right->hudclip->x(), 440 - 10 - 52);
  EXPECT_EQ(right->hudclip->find<rt::Clip>("inside.bg")->currentFrame(), 2);
  // Another patty's card closes them all first; the grill does it on activation too.
  day.grill().removeAllBurgerHUDs();
  EXPECT_FALSE(right->hudclip);

  // The grill's right-hand column has room on its right, but up by the
  // hanging ticket the card opens left rather than over the order; below
  // the ticket it opens right.
  struct Case {
    int row;
    int frame;
  };
  for (const Case c : {Case{0, 2}, Case{3, 1}}) {
    auto patty = day.pattyOnSlot(2, c.row, 300, 100);
    patty->showBurgerHUD();
    ASSERT_TRUE(patty->hudclip);
    EXPECT_EQ(patty->hudclip->find<rt::Clip>("inside.bg")->currentFrame(), c.frame) << "row " << c.row;
    day.grill().removeAllBurgerHUDs();
  }
}

TEST(PattyCooking, DestroyingLetsGoOfEverythingOnce) {
  KitchenDay day;
  // At 1950 a rare timer rings on the first frame, so a sound is playing when the patty is
  // destroyed.
  auto patty = day.pattyOnSlot(0, 0, 1950);
  patty->addTimer(2);
  patty->showBurgerHUD();
  day.h.step(1);
  // Sound and card are held here so they can still be checked after the patty has let go of them.
  auto sound = patty->timerSound;
  auto hud = patty->hudclip;
  day.grill().grillArray[0][0].reset();
  patty->destroy();
  // The second call has to pass without harm, as an owner may tear down a patty that is already
  // gone.
  patty->destroy();
  EXPECT_FALSE(sound->isPlaying());
  EXPECT_EQ(hud->parent(), nullptr);
  EXPECT_EQ(patty->clip->parent(), nullptr);
  EXPECT_TRUE(std::none_of(day.grill().patties.begin(), day.grill().patties.end(),
                           [&](const auto& p) { return p == patty; }));
}

}  // namespace
