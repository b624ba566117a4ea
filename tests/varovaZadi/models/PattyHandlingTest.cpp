#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Stage.h"
#include "support/KitchenDay.h"
#include "varovaZadi/models/BurgerTopping.h"

using testsupport::KitchenDay;
using varovaZadi::BurgerPatty;
using varovaZadi::GrillScreen;

namespace {

// Takes a patty up and lets it go with its top-left at (x, y).
void dropAt(BurgerPatty& patty, double x, double y) {
  patty.clickBurger();
  ASSERT_TRUE(patty.isDragging());
  patty.clip->setPosition(x, y);
  patty.releaseBurger();
}

class Handling : public ::testing::Test {
 protected:
  Handling() { day.goTo("grill"); }
  GrillScreen& grill() { return day.grill(); }
  std::shared_ptr<BurgerPatty> raw() {
    grill().newRawBurger = BurgerPatty::create(day.game(), grill().clip, 20, 300, false);
    grill().patties.push_back(grill().newRawBurger);
    return grill().newRawBurger;
  }
  bool inStack(const std::shared_ptr<BurgerPatty>& p) {
    const auto& s = grill().cookedArray;
    return std::find(s.begin(), s.end(), p) != s.end();
  }
  void settle(const std::shared_ptr<BurgerPatty>& p) { day.h.stepUntil([&] { return !p->isMoving(); }, 60); }

  KitchenDay day;
};

TEST_F(Handling, AtTheGrillADropFindsAFreeSlotOrGoesWhereTheRulesSay) {
  // A raw patty lands on the free slot under it and is the grill's raw patty no more.
  auto first = raw();
  dropAt(*first, 260, 190);
  EXPECT_EQ(grill().grillArray[1][1], first);
  EXPECT_FALSE(grill().newRawBurger);
  EXPECT_TRUE(first->isGrilling());
  settle(first);
  EXPECT_EQ(first->clip->x(), 255);
  EXPECT_EQ(first->clip->y(), 186);

  // A raw patty over a taken slot, or off the grid, flies back and is gone.
  auto second = raw();
  dropAt(*second, 250, 180);
  EXPECT_TRUE(second->returningToStack());
  EXPECT_EQ(second->targetX, 11);
  EXPECT_EQ(second->targetY, 291);
  settle(second);
  EXPECT_TRUE(second->isDestroyed());
  EXPECT_FALSE(grill().newRawBurger);

  // Centre below the grid but inside the widened box: the last row.
  dropAt(*first, 260, 400);
  EXPECT_EQ(grill().grillArray[3][1], first);
  EXPECT_FALSE(grill().grillArray[1][1]);
  settle(first);

  // Over a taken slot it goes back to its own.
  auto other = day.pattyOnSlot(0, 0, 100);
  dropAt(*first, 140, 107);
  EXPECT_EQ(grill().grillArray[3][1], first);
  settle(first);

  // Over the cooked stack it joins the stack, though column 2 is free.
  dropAt(*first, 512, 300);
  EXPECT_TRUE(inStack(first));
  EXPECT_FALSE(first->isGrilling());
  EXPECT_EQ(first->spotOnGrillX, -1);
  EXPECT_EQ(first->timeStoppedGrilling, day.game().controls->gameplayTimer);
  EXPECT_EQ(first->clip->parent(), grill().cookedStack.get());
  settle(first);

  // From the stack, dropped where no rule sends it elsewhere: back on top of the stack.
  dropAt(*first, 300, 40);
  EXPECT_TRUE(inStack(first));
  settle(first);

  // Over the trash: it falls in from y 75 at most and is gone.
  dropAt(*other, 30, 120);
  EXPECT_TRUE(other->throwingAway());
  EXPECT_EQ(other->clip->x(), 10);
  EXPECT_EQ(other->clip->y(), 75);
  EXPECT_EQ(other->clip->parent(), grill().clip->getChildByName("stackholder").get());
  EXPECT_FALSE(grill().grillArray[0][0]);
  settle(other);
  EXPECT_TRUE(other->isDestroyed());
}

TEST_F(Handling, ATapOpensTheCardAndASecondTapFlipsThePatty) {
  auto patty = day.pattyOnSlot(2, 1, 600);
  const rt::Point at = day.centreOf(*patty->clip);
  day.tap(at);
  ASSERT_TRUE(patty->hudclip);
  // The slot is freed and taken again: it lands back on it.
  EXPECT_EQ(grill().grillArray[1][2], patty);
  EXPECT_TRUE(patty->isMoving());
  settle(patty);

  const double bottom = patty->bottomTime;
  day.tap(at);
  EXPECT_FALSE(patty->hudclip);
  EXPECT_TRUE(patty->isTossingForFlip());
  EXPECT_EQ(patty->targetY, 186 - 80);
  day.h.stepUntil([&] { return patty->isDroppingFromFlip(); }, 30);
  EXPECT_EQ(patty->topTime, bottom);
  EXPECT_EQ(patty->bottomTime, 0);
  settle(patty);
  // No cooking while it was in the air.
  EXPECT_EQ(patty->topTime, bottom);
  EXPECT_EQ(patty->clip->y(), 186);
  EXPECT_FALSE(patty->hudclip);
}

TEST_F(Handling, APressIsATapOnlyUnderThirtyPointsAndAtMostThirtyFramesOfPlay) {
  struct Case {
    int frames;
    double moved;
    bool paused;
    bool tap;
  };
  for (const Case& c : {Case{30, 0, false, true}, Case{31, 0, false, false}, Case{0, 29, false, true},
                        Case{0, 30, false, false}, Case{60, 0, true, true}}) {
    auto patty = day.pattyOnSlot(1, 0);
    patty->clickBurger();
    day.game().isPaused = c.paused;
    day.h.step(c.frames);
    day.game().isPaused = false;
    patty->clip->setX(patty->clip->x() + c.moved);
    patty->releaseBurger();
    EXPECT_EQ(patty->hudclip != nullptr, c.tap) << c.frames << " frames, " << c.moved << " points";
    settle(patty);
    grill().removeAllBurgerHUDs();
    grill().grillArray[0][1].reset();
    patty->destroy();
  }
}

TEST_F(Handling, TakingFromTheStackLetsThoseAboveDropOneAfterAnother) {
  std::vector<std::shared_ptr<BurgerPatty>> stack;
  for (int i = 0; i < 5; ++i) stack.push_back(day.pattyInStack());
  stack[0]->clickBurger();
  EXPECT_FALSE(inStack(stack[0]));
  std::vector<std::vector<double>> ys(4);
  for (int frame = 0; frame < 4; ++frame) {
    day.h.step(1);
    for (int k = 0; k < 4; ++k) ys[static_cast<size_t>(k)].push_back(stack[static_cast<size_t>(k) + 1]->clip->y());
  }
  // The n-th above the gap first moves on the n-th motion frame.
  for (int k = 0; k < 4; ++k) {
    const double start = -14.0 * (k + 1);
    for (int frame = 0; frame < 4; ++frame) {
      const bool moved = ys[static_cast<size_t>(k)][static_cast<size_t>(frame)] != start;
      EXPECT_EQ(moved, frame >= k) << "patty " << k + 1 << " frame " << frame + 1;
    }
  }
  for (int k = 1; k < 5; ++k) settle(stack[static_cast<size_t>(k)]);
  for (int k = 1; k < 5; ++k) EXPECT_EQ(stack[static_cast<size_t>(k)]->clip->y(), -14.0 * (k - 1));
  stack[0]->releaseBurger();
}

TEST_F(Handling, APattyStillFlyingToTheStackJumpsToItsPlaceAndDropsWithTheRest) {
  auto below = day.pattyInStack();
  auto flying = day.pattyOnSlot(0, 0, 2000);
  dropAt(*flying, 520, 300);
  ASSERT_TRUE(flying->placingOnCookedStack());
  below->clickBurger();
  // Put at once on the place it was flying to, it then drops into the gap.
  EXPECT_EQ(flying->clip->x(), 0);
  EXPECT_EQ(flying->clip->y(), -14);
  EXPECT_TRUE(flying->droppingDownStack());
  EXPECT_EQ(flying->targetY, 0);
  settle(flying);
  EXPECT_FALSE(flying->placingOnCookedStack());
  EXPECT_FALSE(flying->droppingDownStack());
  flying->clickBurger();
  EXPECT_TRUE(flying->isDragging());
  flying->releaseBurger();
  below->releaseBurger();
}

TEST(HandlingInTraining, TheTutorialHoldsThePattyAndPicksItsSlot) {
  KitchenDay day(1);
  day.goTo("grill");
  GrillScreen& grill = day.grill();
  day.game().trainingStep = 10;
  grill.grabRawBurger();
  auto patty = grill.newRawBurger;
  ASSERT_TRUE(patty);
  patty->clip->setPosition(150, 120);
  patty->releaseBurger();
  EXPECT_EQ(grill.grillArray[2][1], patty);
  EXPECT_EQ(day.game().trainingStep, 11);
  day.h.stepUntil([&] { return !patty->isMoving(); }, 60);
  // From step 11 the patty does not follow the pointer, and the trash is closed.
  patty->clickBurger();
  EXPECT_EQ(day.h.headless.stage().dragged(), nullptr);
  patty->clip->setPosition(20, 60);
  patty->releaseBurger();
  EXPECT_FALSE(patty->throwingAway());
  EXPECT_EQ(grill.grillArray[2][1], patty);
  // At step 12 it cannot be taken at all.
  day.h.stepUntil([&] { return !patty->isMoving(); }, 60);
  day.game().trainingStep = 12;
  patty->clickBurger();
  EXPECT_FALSE(patty->isDragging());
}

class BuildHandling : public ::testing::Test {
 protected:
  BuildHandling() {
    patty = day.pattyInStack(2600);
    day.goTo("build");
  }
  void addHeel() {
    heel = varovaZadi::BurgerTopping::create(day.game(), "bun_heel", day.burger().clip, 0, 0, false);
    heel->clip->setPosition(0, 0);
    heel->onBurger = true;
    day.burger().addPart(heel);
  }
  KitchenDay day;
  std::shared_ptr<BurgerPatty> patty;
  std::shared_ptr<varovaZadi::BurgerTopping> heel;
};

TEST_F(BuildHandling, APattyGoesOnABurgerWithAHeelAndBackToTheStackOtherwise) {
  // No heel yet: back to the stack, at the build station's scale.
  dropAt(*patty, 260, 250);
  EXPECT_TRUE(patty->placingOnCookedStack());
  EXPECT_EQ(patty->clip->parent(), day.grill().cookedStack.get());
  day.h.stepUntil([&] { return !patty->isMoving(); }, 60);

  addHeel();
  patty->clickBurger();
  EXPECT_EQ(patty->clip->scaleX(), 0.93);
  EXPECT_DOUBLE_EQ(patty->clipWidth, 95.79);
  patty->clip->setPosition(270, 250);
  patty->releaseBurger();
  EXPECT_TRUE(patty->placingOnBurger());
  EXPECT_EQ(day.burger().parts.back(), patty);
  EXPECT_EQ(patty->targetX, 20);
  EXPECT_EQ(patty->targetY, -14);
  day.h.stepUntil([&] { return !patty->isMoving(); }, 60);
  EXPECT_TRUE(patty->onBurger());

  // Slid along the burger it keeps its height; pulled away it leaves.
  dropAt(*patty, -30, -40);
  EXPECT_EQ(patty->targetX, -30);
  EXPECT_EQ(patty->targetY, -14);
  EXPECT_TRUE(patty->onBurger());
  day.h.stepUntil([&] { return !patty->isMoving(); }, 60);
  dropAt(*patty, -30, 20);
  EXPECT_FALSE(patty->onBurger());
  EXPECT_EQ(day.burger().getPartsTotal(), 1);
  EXPECT_TRUE(patty->onCookedStack());
}

TEST_F(BuildHandling, OnlyTheTopPattyBeforeTheTrayCanBeTakenAndNoneAtTheGiveOrderStation) {
  addHeel();
  dropAt(*patty, 260, 250);
  day.h.stepUntil([&] { return !patty->isMoving(); }, 60);
  auto tomato = varovaZadi::BurgerTopping::create(day.game(), "tomato", day.burger().clip, 0, 0, false);
  day.burger().addPart(tomato);
  patty->clickBurger();
  EXPECT_FALSE(patty->isDragging());
  day.burger().removePart(tomato.get());
  tomato->destroy();
  day.burger().addTray();
  patty->clickBurger();
  EXPECT_FALSE(patty->isDragging());

  auto other = day.pattyInStack();
  day.game().hud->currentStation = varovaZadi::StationId::giveOrder;
  other->clickBurger();
  EXPECT_FALSE(other->isDragging());
  day.game().hud->currentStation = varovaZadi::StationId::build;
}

}  // namespace
