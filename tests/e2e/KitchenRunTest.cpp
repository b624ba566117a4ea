#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/KitchenDay.h"
#include "support/PerfectOrder.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/screens/GiveOrderScreen.h"

using testsupport::KitchenDay;
using varovaZadi::GameModule;

namespace {

std::vector<std::string> partTypes(const varovaZadi::Burger& burger) {
  std::vector<std::string> out;
  for (const auto& p : burger.parts) out.push_back(p->type);
  return out;
}

}  // namespace

// One order by hand, as a player works it: a medium patty cooked to its
// window with one flip, a burger built of bun, patty, cheese, lettuce,
// ketchup and bun, and the tray sent out with its ticket. Every piece is
// moved, and every station reached, by pointer presses, drags and
// releases; the ticket is the stand-in until the order tickets exist. The
// customer waiting for it is served and the order graded.
TEST(KitchenRun, AMediumBurgerFromTheRawStackToTheTray) {
  KitchenDay day;
  GameModule& game = day.game();
  rt::StageDriver& driver = day.driver();
  const auto station = [&](const std::string& which) {
    driver.clickAt(day.centreOf(*game.hud->clip->getChildByName(which + "_btn")));
    return day.settled(which);
  };
  ASSERT_TRUE(station("grill"));

  // A raw patty onto the slot in the middle of the grid.
  ASSERT_TRUE(driver.drag("rawstack", {310, 211}));
  auto patty = day.grill().grillArray[1][1];
  ASSERT_TRUE(patty) << "the patty did not land on slot (1, 1)";
  ASSERT_TRUE(day.h.stepUntil([&] { return !patty->isMoving(); }, 60));

  // Half the medium target on the first side, a tap to look, a tap to flip.
  const double target = 4.0 / 8 * game.totalCookTime;
  ASSERT_TRUE(day.h.stepUntil([&] { return patty->getTotalTime() >= target / 2; }, 2000));
  day.tap(day.centreOf(*patty->clip));
  ASSERT_TRUE(patty->hudclip);
  ASSERT_TRUE(day.h.stepUntil([&] { return !patty->isMoving(); }, 10));
  day.tap(day.centreOf(*patty->clip));
  ASSERT_TRUE(patty->isTossingForFlip());
  ASSERT_TRUE(day.h.stepUntil([&] { return !patty->isMoving(); }, 60));
  EXPECT_GE(patty->topTime, target / 2 - 5);

  // Into its window, then onto the cooked stack.
  ASSERT_TRUE(day.h.stepUntil([&] { return patty->getTotalTime() >= target; }, 2000));
  day.dragFrom(day.centreOf(*patty->clip), {560, 320});
  ASSERT_EQ(day.grill().cookedArray.size(), 1u);
  ASSERT_TRUE(day.h.stepUntil([&] { return !patty->isMoving(); }, 60));
  const double cooked = patty->getTotalTime();
  EXPECT_GE(cooked, 3.0 / 8 * game.totalCookTime);
  EXPECT_LT(cooked, 5.0 / 8 * game.totalCookTime);

  // The build station: bun, patty, cheese, lettuce, ketchup, bun.
  ASSERT_TRUE(station("build"));
  const auto settle = [&] {
    return day.h.stepUntil(
        [&] {
          for (const auto& p : day.burger().parts) {
            if (p->clip && p->clip->hasEventListener("enterFrame")) return false;
          }
          return true;
        },
        90);
  };
  ASSERT_TRUE(driver.drag("bun_heel_btn", {302, 330}));
  ASSERT_TRUE(settle());
  day.dragFrom(day.centreOf(*patty->clip), {302, 300});
  ASSERT_TRUE(settle());
  ASSERT_TRUE(driver.drag("cheese_btn", {302, 300}));
  ASSERT_TRUE(settle());
  ASSERT_TRUE(driver.drag("lettuce_btn", {302, 292}));
  ASSERT_TRUE(settle());
  ASSERT_TRUE(driver.drag("ketchup_bottle", {302, 190}));
  ASSERT_TRUE(settle());
  EXPECT_EQ(partTypes(day.burger()),
            (std::vector<std::string>{"bun_heel", "patty", "cheese", "lettuce", "ketchup"}));
  ASSERT_TRUE(driver.drag("bun_top_btn", {302, 270}));
  ASSERT_TRUE(settle());
  EXPECT_EQ(partTypes(day.burger()),
            (std::vector<std::string>{"bun_heel", "patty", "cheese", "lettuce", "ketchup", "bun_top"}));
  ASSERT_TRUE(day.burger().trayClip);
  ASSERT_TRUE(day.h.stepUntil([&] { return !day.burger().animatingTrayIn && !day.build().animateForTray; }, 60));
  day.shootIfAsked("kitchen_run_tray");

  // The order's items are all there, the patty named by its doneness.
  const varovaZadi::OrderList order = {{"bun_heel", {}}, {"patty", 4},     {"cheese", {}},
                                       {"lettuce", {}},  {"ketchup", {}}, {"bun_top", {}}};
  patty->setTimeForSorting();
  EXPECT_EQ(day.burger().getToppingNames(order),
            (std::vector<std::string>{"bun_heel", "medium", "cheese", "lettuce", "ketchup", "bun_top"}));

  // The customer who ordered it waits in the lobby, as the counter left
  // them, with another still to come.
  varovaZadi::CustomerManager& customers = *game.customerManager;
  customers.customerLineup.resize(static_cast<size_t>(customers.totalCustomers));
  customers.customerLineup.insert(customers.customerLineup.end(), {11, 12});
  customers.addCustomer(11);
  std::shared_ptr<varovaZadi::Customer> customer = customers.orderline.back();
  customer->order = order;
  customer->timeOrderTaken = game.controls->gameplayTimer;
  customer->moveToLeaveLine();

  // The ticket on the tray sends it out, the customer is served and graded,
  // and the player is sent back to build the next burger, on an empty counter.
  auto ticket = day.ticketFor(11);
  day.dropTicket(*ticket, {148, 328});
  ASSERT_TRUE(ticket->isOnTray);
  ASSERT_TRUE(day.reaches("giveOrder", 120));
  const varovaZadi::GradeResult& grade = game.giveOrderScreen->grade;
  EXPECT_EQ(game.giveOrderScreen->currentCustomer, customer);
  // Cooked in its window, flipped once, served warm and stacked straight:
  // a perfect order, for a customer with no seal and no stars.
  testsupport::expectPlainPerfectOrder(grade);
  EXPECT_TRUE(game.giveOrderScreen->clip->findByPath("bubbles.perfect")->visible());
  EXPECT_EQ(game.userData->getTipsToday(), grade.tipCents);
  EXPECT_EQ(game.userData->getCustomerTotalOrders(11), 1);
  ASSERT_TRUE(day.reaches("build", 400));
  ASSERT_TRUE(day.settled("build"));
  EXPECT_FALSE(customer->clip) << "the served customer has gone";
  EXPECT_TRUE(ticket->isDestroyed);
  EXPECT_TRUE(game.ticketManager->outOfTickets());
  EXPECT_TRUE(patty->isDestroyed());
  EXPECT_EQ(game.buildScreen->currentBurger->getPartsTotal(), 0);
  EXPECT_EQ(game.buildScreen->bottleLayer()->x(), 0);
}
