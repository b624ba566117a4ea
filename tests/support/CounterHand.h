#pragma once

#include <memory>

#include "support/GameHarness.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/OrderScreen.h"

namespace testsupport {

// Does the kitchen's and the serving counter's work of a day while those
// stations are stand-ins: presses the take-order bubble when it shows (the
// take-order station then takes the order and comes back by itself) and
// hands each waiting customer its burger, through the calls the stations
// make. On the first
// day it stands in for the tutorial too: it asks for the first customer and
// ends the tutorial once that customer is served.
class CounterHand {
 public:
  explicit CounterHand(varovaZadi::GameModule& game) : game_(game) {}

  // One frame's worth of work; call before each step.
  void work() {
    varovaZadi::GameModule& g = game_;
    if (!g.hud || !g.customerManager || !g.orderScreen || g.hud->duringTransition()) return;
    if (g.training && g.trainingStep < 4) g.trainingStep = 4;
    varovaZadi::CustomerManager& manager = *g.customerManager;
    const std::string station = g.hud->currentStationName();
    if (station != "order") return;
    if (g.orderScreen->isTakeOrderBubbleShown()) {
      g.orderScreen->clickTakeOrder();
      return;
    }
    for (const auto& waiting : manager.waitline) {
      if (waiting->isWalking) continue;
      std::shared_ptr<varovaZadi::Customer> served = manager.getWaitingCustomer(waiting->customerType);
      served->moveToReceiveOrder();
      // The order's ticket goes with the burger.
      if (g.ticketManager) {
        for (const auto& ticket : g.ticketManager->tickets) {
          if (ticket->customerType != served->customerType) continue;
          g.ticketManager->removeTicket(ticket.get());
          break;
        }
      }
      manager.deleteCustomer(served.get());
      ++servedCount;
      if (g.training) g.training = false;
      // Back in the lobby, which ends the day once nobody is left.
      g.hud->startTransition(varovaZadi::StationId::order);
      return;
    }
  }

 // Customers handed their burger so far.
  int servedCount = 0;

 private:
  varovaZadi::GameModule& game_;
};

}  // namespace testsupport
