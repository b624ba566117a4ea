/*
 * Puts a customer with a known order straight into the leave line, stacks a burger of the same
 * items, and drops that customer's ticket on the tray to start the hand-over. From there only
 * frame counts drive the scene, and the checks cover the path up to the station becoming active.
 * The pictures themselves are not compared with anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/KitchenDay.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/screens/GiveOrderScreen.h"

// The give-order station as a player sees it, drawn headless at two window
// sizes through a hand-over: the customer looking, the reaction, the tip.
// Written to TOLVENNA_SHOT_DIR when it is set.

namespace {

class ServingScenes : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ServingScenes, AHandOverFromLookToTip) {
  if (std::getenv("TOLVENNA_SHOT_DIR") == nullptr) GTEST_SKIP() << "set TOLVENNA_SHOT_DIR to write the scenes";
  const auto [w, h] = GetParam();
  // Goes into each picture's name, as in "serving_look_640x480", so the two sizes do not overwrite
  // each other.
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  testsupport::KitchenDay day(2, w, h);
  varovaZadi::GameModule& game = day.game();
  varovaZadi::CustomerManager& manager = *game.customerManager;
  const int number = game.customerData->getCustomerIndex("Ornella Vesparo");
  game.userData->earnCustomerStar(number, 2);
  game.userData->customers[static_cast<size_t>(number)].seal = 1;
  game.userData->addToDailyScore(0, 0, 0, 0, 0, 1400);
  manager.customerLineup.push_back(number);
  manager.customerLineup.push_back(number);
  manager.addCustomer(number);
  auto customer = manager.orderline.back();
  customer->order = {{"bun_heel", {}}, {"patty", 4}, {"cheese", {}}, {"lettuce", {}}, {"bun_top", {}}};
  customer->timeOrderTaken = game.controls->gameplayTimer;
  customer->moveToLeaveLine();

  ASSERT_TRUE(day.goTo("build"));
  day.stackTopping("bun_heel", 0);
  // Level 4 matches the order's patty; 2600 is 4/8 of a cook time of 5200.
  day.stackPatty(2600, 4);
  day.stackTopping("cheese", 0);
  day.stackTopping("lettuce", -2);
  day.stackTopping("bun_top", 0);
  varovaZadi::Burger& burger = day.burger();
  day.build().addTray();
  ASSERT_TRUE(day.h.stepUntil([&] { return !burger.animatingTrayIn; }, 30));
  auto ticket = day.ticketFor(number);
  day.dropTicket(*ticket, {148, 328});
  ASSERT_TRUE(ticket->isOnTray);
  ASSERT_TRUE(day.h.stepUntil([&] { return game.giveOrderScreen->isActive; }, 120));
  day.h.step(20);
  day.shootIfAsked("serving_look_" + size);
  // Steps add up from the station becoming active: the look is taken at 20, the reaction at 20 +
  // 101 = 121, the tip at 121 + 85 = 206.
  day.h.step(56 + 25 + 20);
  day.shootIfAsked("serving_react_" + size);
  day.h.step(40 + 25 + 20);
  day.shootIfAsked("serving_tip_" + size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ServingScenes, ::testing::Values(std::make_pair(640, 480), std::make_pair(1920, 1080)));

}  // namespace
