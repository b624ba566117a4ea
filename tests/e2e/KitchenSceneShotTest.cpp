#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "support/KitchenDay.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/BurgerSauce.h"
#include "varovaZadi/models/BurgerTopping.h"

using testsupport::KitchenDay;

namespace {

// With TOLVENNA_SHOT_DIR set, draws the grill full of patties at mixed
// doneness and a burger of every topping, at the plain size, two wide ones
// and a tall window, for a person to look at.
class KitchenScenes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(KitchenScenes, AFullGrillAndATallBurger) {
  if (std::getenv("TOLVENNA_SHOT_DIR") == nullptr) GTEST_SKIP() << "set TOLVENNA_SHOT_DIR to write the scenes";
  const auto [w, h] = GetParam();
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  KitchenDay day(2, w, h);
  for (const char* up : {"heatlamp", "boostbutton", "raretimer", "mediumtimer", "welltimer"}) day.own(up);
  day.unlockEverything();
  day.restartDay();

  for (int i = 0; i < 4; ++i) day.pattyInStack(1000 + i * 900);
  ASSERT_TRUE(day.goTo("grill"));
  int n = 0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c, ++n) {
      const double side = n * 190.0;
      auto p = day.pattyOnSlot(c, r, side, n % 3 == 0 ? 0 : side * 0.8);
      if (n == 4) p->addTimer(4);
      if (n == 7) p->addTimer(2);
    }
  }
  day.h.step(40);
  day.grill().grillArray[1][1]->showBurgerHUD();
  day.shootIfAsked("kitchen_grill_" + size);
  // The order waits on the hanger, as it does while the burger is built; a
  // patty of the right-hand column opens its card toward it.
  day.ticketFor(11);
  day.grill().removeAllBurgerHUDs();
  day.grill().grillArray[0][2]->showBurgerHUD();
  day.h.step(2);
  day.shootIfAsked("kitchen_grill_card_right_" + size);

  ASSERT_TRUE(day.goTo("build"));
  day.shootIfAsked("kitchen_build_" + size);
  varovaZadi::Burger& burger = day.burger();
  const auto topping = [&](const std::string& tag, double x) { day.stackTopping(tag, x); };
  topping("bun_heel", 0);
  day.stackPatty(2600, 4);
  topping("cheese", -3);
  topping("bacon", 2);
  topping("lettuce", -6);
  topping("tomato", 0);
  topping("onion", 3);
  topping("pickle", 0);
  topping("swiss", 8);
  topping("mushroom", 0);
  topping("onionring", -2);
  topping("pepperjack", -10);
  for (const char* sauce : {"ketchup", "mustard"}) {
    varovaZadi::BurgerSauce::create(day.game(), sauce, burger, 302, 322 - burger.getNextHeight() - 40);
  }
  day.h.step(30);
  topping("bun_top", 0);
  day.shootIfAsked("kitchen_tall_burger_" + size);
  day.build().addTray();
  day.h.step(30);
  day.shootIfAsked("kitchen_tray_" + size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KitchenScenes,
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(1280, 720), std::make_pair(1920, 1080),
                                           std::make_pair(600, 800)));

}  // namespace
