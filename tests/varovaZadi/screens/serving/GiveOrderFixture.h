#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/FakeChallengeRecorder.h"
#include "support/KitchenDay.h"
#include "support/PartOf.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/BurgerTopping.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/GiveOrderScreen.h"

// A day 2 at the build station whose customers come only when a test sends
// them, and hand-overs of burgers to them on the tray with a ticket.
class GiveOrderTest : public ::testing::Test {
 protected:
  GiveOrderTest() {
    day.game().challengeManager = &badges;
    // The customers spawned so far are all of the day's lineup.
    manager().customerLineup.resize(static_cast<size_t>(manager().totalCustomers));
    EXPECT_TRUE(day.goTo("build"));
  }

  varovaZadi::GameModule& game() { return day.game(); }
  varovaZadi::CustomerManager& manager() { return *game().customerManager; }
  varovaZadi::GiveOrderScreen& station() { return *game().giveOrderScreen; }

  template <class T = rt::Clip>
  std::shared_ptr<T> at(const std::string& path) {
    return testsupport::partOf<T>(*station().clip, path);
  }

  // A customer of that number who has ordered and walks back into the
  // lobby; with `more`, customers still to come after it.
  std::shared_ptr<varovaZadi::Customer> ordered(int number, int more = 0) {
    manager().customerLineup.push_back(number);
    for (int i = 0; i < more; ++i) manager().customerLineup.push_back(number + 1 + i);
    manager().addCustomer(number);
    auto c = manager().orderline.back();
    c->timeOrderTaken = game().controls->gameplayTimer;
    c->moveToLeaveLine();
    return c;
  }

  // Puts a heel and a top bun on the counter's burger, brings the tray in
  // and drops a ticket for that customer on it.
  std::shared_ptr<varovaZadi::Ticket> deliver(int customerNumber) {
    for (const char* tag : {"bun_heel", "bun_top"}) {
      auto piece = varovaZadi::BurgerTopping::create(game(), tag, day.burger().clip, 0, 0, false);
      day.burger().addPart(piece);
    }
    return trayAndTicket(customerNumber);
  }
  // The customer orders a medium patty in a bun and gets it well made, if
  // cold: scores 100, 80 and 100.
  std::shared_ptr<varovaZadi::Ticket> deliverWellMade(varovaZadi::Customer& customer) {
    customer.order = {{"bun_heel", {}}, {"patty", 4}, {"bun_top", {}}};
    day.stackTopping("bun_heel", 0);
    day.stackPatty(2600, 4);
    day.stackTopping("bun_top", 0);
    return trayAndTicket(customer.customerType);
  }
  std::shared_ptr<varovaZadi::Ticket> trayAndTicket(int customerNumber) {
    day.build().addTray();
    EXPECT_TRUE(day.h.stepUntil([&] { return !day.burger().animatingTrayIn; }, 30));
    auto ticket = day.ticketFor(customerNumber);
    day.dropTicket(*ticket, {148, 328});
    EXPECT_TRUE(ticket->isOnTray);
    return ticket;
  }

  // Steps to the frame on which the station is activated: frame 1 of the
  // presentation.
  bool untilActive() { return day.h.stepUntil([&] { return station().isActive; }, 120); }
  // Frames from the activation frame (1) to the one that asks the display
  // for the next station, which is given back.
  int framesToLeave(std::string* to = nullptr, int limit = 400) {
    int frames = 1;
    while (frames < limit && game().hud->transitionToScreenName() != "build" &&
           game().hud->transitionToScreenName() != "order") {
      day.h.step();
      ++frames;
    }
    if (to) *to = game().hud->transitionToScreenName();
    return frames;
  }

  testsupport::KitchenDay day;
  testsupport::FakeChallengeRecorder badges;
};
