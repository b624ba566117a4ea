/*
 * Sets five kitchen pieces moving, quits through the menu and compares their positions before and
 * after 40 more frames. Each piece is asserted to be on its way first, because a piece at rest
 * would pass without proving anything. The test's own pointers keep the pieces readable once their
 * screens are gone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/KitchenDay.h"
#include "varovaZadi/models/BurgerTopping.h"
#include "varovaZadi/models/CookingTimer.h"
#include "varovaZadi/models/SauceBottle.h"

using testsupport::KitchenDay;

// Quitting to the title from the in-day menu tears the stations down while
// pieces are still on their way; once play goes on, none of them may move
// or reach the stations that are gone (the sanitizer build checks the rest).
TEST(KitchenTeardown, NothingMovesOnAfterQuittingMidFlight) {
  KitchenDay day;
  day.goTo("grill");
  varovaZadi::GrillScreen& grill = day.grill();

  grill.grabRawBurger();
  auto raw = grill.newRawBurger;
  raw->clip->setPosition(600, 60);
  raw->releaseBurger();
  ASSERT_TRUE(raw->returningToStack());

  auto trashed = day.pattyOnSlot(0, 0, 900);
  trashed->clickBurger();
  // This corner is where a lifted patty is thrown away, while the other pieces are let go where
  // nothing takes them and they have to fly home.
  trashed->clip->setPosition(20, 20);
  trashed->releaseBurger();
  ASSERT_TRUE(trashed->throwingAway());

  grill.grabCookingTimer("redtimer");
  auto tab = grill.cookingTimers.back();
  tab->clip->setPosition(600, 40);
  tab->releaseTimer();
  ASSERT_TRUE(tab->isMoving);

  day.build().grabTopping("tomato");
  auto tomato = day.build().newTopping;
  tomato->clip->setPosition(560, 60);
  tomato->releaseTopping();
  ASSERT_TRUE(tomato->returningToTray);

  auto ketchup = day.build().bottles.front();
  ketchup->clickBottle();
  ketchup->clip->setPosition(600, 100);
  ketchup->releaseBottle();
  ASSERT_TRUE(ketchup->isMoving);

  day.h.step(1);
  day.game().showMenuScreen();
  day.h.step(1);
  day.game().quitToTitle();
  // Play must be running again here: in a paused game the pieces would stand still anyway.
  EXPECT_FALSE(day.game().isPaused);
  // The screen is gone from the game, so the grill reference taken at the top must not be used
  // from here on.
  EXPECT_FALSE(day.game().grillScreen);
  EXPECT_TRUE(raw->isDestroyed());
  EXPECT_TRUE(trashed->isDestroyed());
  EXPECT_TRUE(tomato->isDestroyed());
  const rt::Point at[] = {{raw->clip->x(), raw->clip->y()},
                          {trashed->clip->x(), trashed->clip->y()},
                          {tab->clip->x(), tab->clip->y()},
                          {tomato->clip->x(), tomato->clip->y()},
                          {ketchup->clip->x(), ketchup->clip->y()}};
  day.h.step(40);
  const rt::Point now[] = {{raw->clip->x(), raw->clip->y()},
                           {trashed->clip->x(), trashed->clip->y()},
                           {tab->clip->x(), tab->clip->y()},
                           {tomato->clip->x(), tomato->clip->y()},
                           {ketchup->clip->x(), ketchup->clip->y()}};
  for (int i = 0; i < 5; ++i) {
    // Exact equality is right for these doubles, as nothing may have written to them.
    EXPECT_EQ(at[i].x, now[i].x) << i;
    EXPECT_EQ(at[i].y, now[i].y) << i;
  }
  EXPECT_EQ(tab->clip->parent(), nullptr);
  EXPECT_EQ(ketchup->clip->parent(), nullptr);
}
