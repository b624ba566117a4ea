#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TicketDay.h"
#include "support/TicketLines.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/OrderScreen.h"
#include "varovaZadi/screens/TakeOrderScreen.h"

using testsupport::TicketDay;
using varovaZadi::GameModule;
using varovaZadi::Ticket;

// A second day: the first customer comes to the counter and dictates the
// order onto a new ticket, a line at a time, as the counter writes it; the
// player then carries the finished ticket by hand to the rail, over to the
// grill, and back onto the hanger. The ticket lives in the display's layer
// above every station, and the lobby keeps the day open while it does.
TEST(TicketDay, TheFirstOrderIsWrittenAndCarriedAboutTheShop) {
  TicketDay day;
  GameModule& game = day.game();
  varovaZadi::CustomerManager& customers = *game.customerManager;
  ASSERT_TRUE(day.h.stepUntil([&] { return game.orderScreen->isTakeOrderBubbleShown(); }, 1500));
  std::shared_ptr<varovaZadi::Customer> customer = customers.orderline.front();

  // The counter: a ticket for this customer, one line per bubble.
  game.hud->startTransition(varovaZadi::StationId::takeOrder);
  ASSERT_TRUE(day.h.stepUntil([&] { return game.hud->currentStationName() == "takeOrder"; }, 30));
  ASSERT_EQ(game.ticketManager->tickets.size(), 1u);
  std::shared_ptr<Ticket> ticket = game.ticketManager->tickets.front();
  EXPECT_EQ(ticket->order, customer->order);
  const int lines = static_cast<int>(ticket->order.size());
  ASSERT_TRUE(day.h.stepUntil([&] { return game.takeOrderScreen->whichStep >= lines; }, 600));
  std::vector<std::string> items;
  for (const auto& entry : customer->order) items.push_back(entry.tag);
  EXPECT_EQ(testsupport::shownLines(*ticket), items);
  // The counter sends the player back when the order is said, and the
  // ticket is finished on the way.
  ASSERT_TRUE(day.h.stepUntil([&] { return game.hud->currentStationName() == "order"; }, 60));
  ASSERT_TRUE(day.settle(*ticket));
  EXPECT_TRUE(testsupport::shownLines(*ticket).empty()) << "all in the picture now";
  EXPECT_EQ(testsupport::lineItems(*ticket, items.size()), items);
  EXPECT_EQ(ticket->clip->parent(), game.hud->clip->getChildByName("ticket_holder").get());
  EXPECT_EQ(game.ticketManager->hangerTicket, ticket.get());
  EXPECT_EQ(ticket->numberText(ticket->ticketNumber), "01");
  EXPECT_FALSE(game.ticketManager->outOfTickets());

  // By hand to the rail, then to the grill, where it still hangs in sight.
  day.dragTo(*ticket, 240, 150);
  ASSERT_TRUE(day.settle(*ticket));
  EXPECT_EQ(ticket->clip->x(), 240);
  EXPECT_EQ(ticket->clip->y(), 20);
  EXPECT_EQ(game.ticketManager->hangerTicket, nullptr);
  game.hud->startTransition(varovaZadi::StationId::grill);
  ASSERT_TRUE(
      day.h.stepUntil([&] { return game.hud->currentStationName() == "grill" && !game.hud->duringTransition(); }, 30));
  EXPECT_TRUE(rt::StageDriver::shown(*ticket->clip));
  day.dragTo(*ticket, 580, 200);
  ASSERT_TRUE(day.settle(*ticket));
  EXPECT_EQ(game.ticketManager->hangerTicket, ticket.get());
  EXPECT_EQ(ticket->clip->x(), 558);
  EXPECT_EQ(ticket->clip->scaleX(), 1);

  // Nobody left to come: with the ticket still open, the lobby does not end the day.
  customers.destroy();
  customers.totalCustomers = static_cast<int>(customers.customerLineup.size());
  game.hud->startTransition(varovaZadi::StationId::order);
  ASSERT_TRUE(day.h.stepUntil([&] { return game.hud->currentStationName() == "order"; }, 30));
  EXPECT_FALSE(game.orderScreen->isWaitingToEnd);
}
