/*
 * Exercises the build station: which trays and bottles it sets out, how toppings and sauces are
 * accepted or refused, and how the station clears for a finished burger and comes back. A drag is
 * imitated by taking a piece or bottle, setting its clip's position and releasing it, with no
 * pointer involved. The release decides the outcome at once, but the flight that follows needs the
 * day stepped, so tests wait for isMoving or isDestroyed to change before the next action. Limits
 * on the waiting keep a flight that does not end from hanging the run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/SymbolLibrary.h"
#include "support/KitchenDay.h"
#include "varovaZadi/models/BurgerSauce.h"
#include "varovaZadi/models/BurgerTopping.h"
#include "varovaZadi/models/SauceBottle.h"

using testsupport::KitchenDay;
using varovaZadi::BuildScreen;
using varovaZadi::BurgerTopping;
using varovaZadi::SauceBottle;

namespace {

// Pairs each bottle's type with its x in the order the station holds them, so comparing the result
// checks the order as well as the places.
std::vector<std::pair<std::string, double>> bottleSpots(const BuildScreen& build) {
  std::vector<std::pair<std::string, double>> out;
  for (const auto& b : build.bottles) out.emplace_back(b->type, b->clip->x());
  return out;
}

class Build : public ::testing::Test {
 protected:
  Build() { day.goTo("build"); }
  BuildScreen& build() { return day.build(); }
  // A topping taken from its tray and let go with its top-left at (x, y).
  std::shared_ptr<BurgerTopping> dropTopping(const std::string& tag, double x, double y) {
    // The tray must be willing to give a piece, as newTopping is used straight away. The pointer
    // is copied before the release because an accepted piece leaves newTopping empty at once.
    build().grabTopping(tag);
    auto piece = build().newTopping;
    piece->clip->setPosition(x, y);
    piece->releaseTopping();
    return piece;
  }
  std::shared_ptr<BurgerTopping> heelOn() {
    auto heel = dropTopping("bun_heel", 250, 300);
    // Waits for the heel to land, so that what follows starts from a burger at rest.
    day.h.stepUntil([&] { return !heel->isMoving; }, 60);
    return heel;
  }
  std::shared_ptr<SauceBottle> bottle(const std::string& tag) {
    for (const auto& b : build().bottles) {
      if (b->type == tag) return b;
    }
    // A sauce that is not unlocked has no bottle, so asking for it gives null.
    return nullptr;
  }
  // Takes a bottle and lets it go at (x, y).
  void squirt(const std::shared_ptr<SauceBottle>& b, double x, double y) {
    // The click comes first, as it starts the drag that the release then judges by the clip's
    // position.
    b->clickBottle();
    b->clip->setPosition(x, y);
    b->releaseBottle();
  }
  KitchenDay day;
};

TEST(BuildSetUp, BottlesAndTraysFollowWhatIsUnlockedAndTheScreenEdges) {
  KitchenDay day;
  // Bottle places are 50 apart but are not filled from one side: 560, 510, 460, then 610 to the
  // right of the first, then 410.
  EXPECT_EQ(bottleSpots(day.build()),
            (std::vector<std::pair<std::string, double>>{{"ketchup", 560}, {"mustard", 510}}));
  EXPECT_EQ(day.build().sideTray()->currentLabel(), "normal");
  EXPECT_FALSE(day.build().clip->getChildByName("swiss")->visible());
  EXPECT_FALSE(day.build().clip->getChildByName("cheesetray_pepperjack")->visible());
  for (const char* tag : {"mayo", "bbq", "special", "swiss", "bacon", "onionring"}) day.unlock(tag);
  // Unlocks are read when the station is set up, so a second one is built on the same game to see
  // them.
  BuildScreen later(day.game());
  EXPECT_EQ(bottleSpots(later), (std::vector<std::pair<std::string, double>>{
                                    {"ketchup", 560}, {"mustard", 510}, {"mayo", 460}, {"bbq", 610}, {"special", 410}}));
  // Onion rings come last of the side tray's toppings, mushrooms or not.
  EXPECT_EQ(later.sideTray()->currentLabel(), "onionring");
  EXPECT_TRUE(later.clip->getChildByName("swiss")->visible());
  EXPECT_TRUE(later.clip->getChildByName("cheesetray_swiss")->visible());
  EXPECT_TRUE(later.sideTray()->getChildByName("onionring_btn"));
  later.destroy();
}

TEST(BuildSetUp, OnAWideScreenTheTraysAndBottlesKeepToTheEdges) {
  KitchenDay day(2, 1280, 720);
  const double left = day.game().OFFSCREEN_LEFT;
  const double right = day.game().OFFSCREEN_RIGHT;
  ASSERT_LT(left, 0);
  // With the edges at 0 and 640, the same offsets give the 560 and -40 that other tests expect.
  EXPECT_EQ(day.build().bottles[0]->clip->x(), right - 80);
  EXPECT_EQ(day.build().sideTray()->x(), left - 40);
  // The cheese trays move with the left edge from where the art puts them;
  // the top-bun tray stays.
  auto art = rt::SymbolLibrary::shared().createClip("buildScreenMC");
  for (const char* name : {"cheese", "cheesetray_cheese", "swiss", "cheesetray_pepperjack"}) {
    EXPECT_EQ(day.build().clip->getChildByName(name)->x(), art->getChildByName(name)->x() + left) << name;
  }
  EXPECT_EQ(day.build().clip->getChildByName("bun_top")->x(), art->getChildByName("bun_top")->x());
}

TEST_F(Build, BottlesSquirtOnlyStrictlyOverTheBurgerAndBelowTheStacksReach) {
  auto ketchup = bottle("ketchup");
  // The tilt follows how far the bottle has come from its spot: 0 at 560, 180 at 354, and at 457,
  // 103 of the 206 units along, half of that, 90.
  EXPECT_EQ(SauceBottle::tiltAt(560, 560), 0);
  EXPECT_EQ(SauceBottle::tiltAt(354, 560), 180);
  EXPECT_EQ(SauceBottle::tiltAt(457, 560), 90);
  squirt(ketchup, 300, 250);
  EXPECT_EQ(day.burger().getPartsTotal(), 0);  // nothing to squirt on
  day.h.stepUntil([&] { return !ketchup->isMoving; }, 60);
  heelOn();
  // The two ends of the burger's span, both refused because the limits themselves do not count;
  // the single part is the heel.
  for (double x : {250.0, 354.0}) {
    squirt(ketchup, x, 250);
    EXPECT_EQ(day.burger().getPartsTotal(), 1) << x;
    EXPECT_TRUE(ketchup->returningToSpot);
    day.h.stepUntil([&] { return !ketchup->isMoving; }, 60);
  }
  // The nozzle, half the height below the bottle's middle, must be above 322 - 9 + 20.
  const double half = ketchup->clip->height() / 2;
  // The limit works out at 333. This puts the nozzle exactly on it and is refused, while 332 below
  // is one unit higher and squirts.
  squirt(ketchup, 300, 333 - half);
  EXPECT_EQ(day.burger().getPartsTotal(), 1);
  day.h.stepUntil([&] { return !ketchup->isMoving; }, 60);
  squirt(ketchup, 300, 332 - half);
  EXPECT_EQ(day.burger().getPartsTotal(), 2);
  EXPECT_TRUE(day.burger().parts.back()->isSauce);
  EXPECT_TRUE(ketchup->droppingToSquirt);
  day.h.stepUntil([&] { return !ketchup->isMoving; }, 90);
  // After a squirt, as after a refusal, the bottle ends upright on its own spot.
  EXPECT_EQ(ketchup->clip->x(), 560);
  EXPECT_EQ(ketchup->clip->y(), 380);
  EXPECT_EQ(ketchup->clip->rotation(), 0);
}

TEST_F(Build, ASplatFallsFasterAndFasterAndSettlesOnItsLook) {
  heelOn();
  auto mustard = bottle("mustard");
  // Let go high above the burger, so the fall lasts long enough for its speeding up to be
  // measured.
  squirt(mustard, 302, -300);
  auto splat = std::dynamic_pointer_cast<varovaZadi::BurgerSauce>(day.burger().parts.back());
  ASSERT_TRUE(splat);
  EXPECT_EQ(splat->targetY, -9 + 4);
  std::vector<double> steps;
  double y = splat->clip->y();
  while (splat->placingOnBurger && steps.size() < 40) {
    day.h.step(1);
    steps.push_back(splat->clip->y() - y);
    y = splat->clip->y();
  }
  ASSERT_GE(steps.size(), 10u);
  // The steps run 24, 28, 32 and so on, reaching the cap of 60 at i = 9. The last one is left out,
  // since it may be cut short to stop exactly at -5.
  for (size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i], std::min(60.0, 24.0 + 4 * static_cast<double>(i)));
  EXPECT_EQ(splat->clip->y(), -5);
  // Landing shows frame 3, and from there the clip plays on until it stops at targetSauceFrame,
  // here 11.
  EXPECT_EQ(splat->clip->currentFrame(), 3);
  day.h.stepUntil([&] { return !splat->clip->isPlaying(); }, 30);
  EXPECT_EQ(splat->clip->currentFrame(), splat->targetSauceFrame);
  EXPECT_EQ(splat->targetSauceFrame, 11);
}

TEST_F(Build, RefusedPiecesFlyBackToTheirTrays) {
  // A tomato off the burger comes back centred on its bin.
  auto tomato = dropTopping("tomato", 500, 100);
  EXPECT_TRUE(tomato->returningToTray);
  const rt::Point bin = build().returnPointOf("tomato");
  // The target is the piece's top-left corner, so half its size is taken from the bin's point to
  // centre it.
  EXPECT_DOUBLE_EQ(tomato->targetX, bin.x - tomato->clipWidth / 2);
  EXPECT_DOUBLE_EQ(tomato->targetY, bin.y - tomato->clipHeight / 2);
  EXPECT_EQ(build().trayOf("tomato")->currentLabel(), "add");
  // No second piece while one flies back.
  build().grabTopping("lettuce");
  // The flying tomato still fills newTopping and blocks the next grab until it is destroyed; its
  // tray reads "add" for that long and then "static".
  EXPECT_EQ(build().newTopping, tomato);
  day.h.stepUntil([&] { return tomato->isDestroyed(); }, 60);
  EXPECT_FALSE(build().newTopping);
  EXPECT_EQ(build().trayOf("tomato")->currentLabel(), "static");

  // A cheese slice lands with its top-left on its tray's place.
  auto cheese = dropTopping("cheese", 500, 100);
  const auto tray = build().clip->getChildByName("cheese");
  EXPECT_EQ(cheese->targetX, tray->x());
  EXPECT_EQ(cheese->targetY, tray->y());
  day.h.stepUntil([&] { return cheese->isDestroyed(); }, 60);
}

TEST_F(Build, APieceMayBeTakenWhileTheLastFliesOntoTheBurger) {
  auto heel = dropTopping("bun_heel", 250, 250);
  EXPECT_TRUE(heel->placingOnBurger);
  // Unlike a refused piece, an accepted one frees newTopping on release, which is what lets the
  // lettuce be taken while the heel still moves.
  EXPECT_FALSE(build().newTopping);
  auto lettuce = dropTopping("lettuce", 250, 250);
  EXPECT_EQ(day.burger().getPartsTotal(), 2);
  day.h.stepUntil([&] { return !lettuce->isMoving; }, 60);
  // The top piece is taken off again by pulling it away.
  lettuce->clickTopping();
  ASSERT_TRUE(lettuce->isDragging);
  lettuce->clip->setPosition(200, -100);
  lettuce->releaseTopping();
  EXPECT_EQ(day.burger().getPartsTotal(), 1);
  EXPECT_TRUE(lettuce->returningToTray);
  // Once off the burger the piece hangs on the station's own clip for its flight home, and it must
  // be gone from returningToppings when that ends.
  EXPECT_EQ(lettuce->clip->parent(), build().clip.get());
  day.h.stepUntil([&] { return lettuce->isDestroyed(); }, 60);
  EXPECT_TRUE(build().returningToppings.empty());
  // Not the top piece: it stays.
  heel->clickTopping();
  EXPECT_TRUE(heel->isDragging);
  heel->releaseTopping();
}

TEST_F(Build, TheTutorialOffersTraysStepByStep) {
  struct Case {
    double step;
    const char* tag;
    bool offered;
  };
  day.game().training = true;
  // Step 17 offers the tomato but not the top bun, step 22 offers the top bun and the cheese, and
  // at steps 16 and 23 the tomato is held back.
  for (const Case& c : {Case{16, "tomato", false}, Case{17, "tomato", true}, Case{17, "bun_top", false},
                        Case{22, "bun_top", true}, Case{22, "cheese", true}, Case{23, "tomato", false}}) {
    day.game().trainingStep = c.step;
    build().clickToppingButton(std::string(c.tag) + "_btn");
    EXPECT_EQ(build().newTopping != nullptr, c.offered) << c.tag << " at step " << c.step;
    // A piece left in hand would block the next grab and still make newTopping non-null, so each
    // case has to start with none.
    if (build().newTopping) build().removeNewTopping(build().newTopping.get());
  }
  // A heel accepted on the empty burger ends step 17 at once.
  day.game().trainingStep = 17;
  dropTopping("bun_heel", 250, 250);
  // The step moves on within the release itself, before any frame has run.
  EXPECT_EQ(day.game().trainingStep, 18);
  day.game().training = false;
}

TEST_F(Build, TheTopBunSendsTheTraysAwayAndADeliveryBringsThemBack) {
  heelOn();
  auto bun = dropTopping("bun_top", 250, 250);
  day.h.stepUntil([&] { return !bun->isMoving; }, 60);
  ASSERT_TRUE(build().animateForTray);
  ASSERT_TRUE(day.burger().trayClip);
  auto cheeseTray = build().clip->child<rt::Clip>("cheese");
  const int hideFrame = cheeseTray->frameOfLabel("hide");
  // Sent back to the start of "hide" every frame until the slide-away is over.
  int frames = 0;
  do {
    day.h.step(1);
    ++frames;
    // Asked again after the step, because the frame that ends the slide no longer sends the tray
    // back to "hide".
    if (build().animateForTray) {
      EXPECT_EQ(cheeseTray->currentFrame(), hideFrame) << "frame " << frames;
    }
  } while (build().animateForTray && frames < 40);
  EXPECT_FALSE(build().animateForTray);
  // The slide takes the bottles from 0 to 330 and the side tray from -40 to -160; the restore
  // below must undo both.
  EXPECT_EQ(build().bottleLayer()->x(), 330);
  EXPECT_EQ(build().sideTray()->x(), -160);
  EXPECT_EQ(day.grill().cookedStack->y(), build().stackAwayY());
  // With nothing sending it back any more, the cheese tray can at last play on past the first
  // frame of "hide".
  day.h.step(3);
  EXPECT_GT(cheeseTray->currentFrame(), hideFrame);

  // Kept from before the restore, to show that a new burger takes its place and the old one is not
  // merely emptied.
  auto old = build().currentBurger;
  build().restoreAfterTray();
  EXPECT_EQ(build().bottleLayer()->x(), 0);
  EXPECT_EQ(build().sideTray()->x(), -40);
  EXPECT_EQ(day.grill().cookedStack->y(), 285);
  EXPECT_EQ(cheeseTray->currentLabel(), "static");
  EXPECT_NE(build().currentBurger, old);
  EXPECT_EQ(day.burger().getPartsTotal(), 0);
  EXPECT_TRUE(bun->isDestroyed());
}

}  // namespace
