#include <gtest/gtest.h>

#include "support/TicketDay.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/GameHUD.h"

using testsupport::TicketDay;
using varovaZadi::Ticket;

namespace {

std::string printed(const Ticket& ticket) {
  auto text = ticket.clip->child<rt::TextField>("number_txt");
  return text ? text->text() : "";
}

}  // namespace

TEST(TicketManager, NumbersEachDaysTicketsFromOne) {
  TicketDay day;
  varovaZadi::TicketManager& keeper = day.keeper();
  EXPECT_EQ(keeper.ticketNumber, 0);
  EXPECT_TRUE(keeper.outOfTickets());
  std::vector<std::shared_ptr<Ticket>> made;
  for (int i = 0; i < 10; ++i) made.push_back(keeper.addTicket(2 + i % 3));
  EXPECT_EQ(printed(*made[0]), "01");
  EXPECT_EQ(printed(*made[9]), "10");
  EXPECT_EQ(made[9]->ticketNumber, 10);
  EXPECT_EQ(made[4]->customerType, 2 + 4 % 3);
  EXPECT_EQ(keeper.tickets.size(), 10u);
  EXPECT_EQ(keeper.hangerTicket, made[9].get());
  EXPECT_FALSE(keeper.outOfTickets());

  // The next day's keeper starts again.
  varovaZadi::GameModule& game = day.game();
  game.removeGame();
  day.h.step();
  game.setupGame();
  EXPECT_EQ(printed(*game.ticketManager->addTicket(2)), "01");
}

TEST(TicketManager, PrintsAtLeastTwoDigits) {
  for (auto [n, text] : {std::pair{1, "01"}, {9, "09"}, {12, "12"}, {123, "123"}}) {
    EXPECT_EQ(Ticket::numberText(n), text) << n;
  }
}

// A new order sends the finished ticket on the hanger to the rail near its
// right end; the new one drops from above the screen onto the hanger.
TEST(TicketManager, ANewOrderTakesTheHanger) {
  TicketDay day;
  auto first = day.order(2);
  ASSERT_EQ(day.keeper().hangerTicket, first.get());
  EXPECT_EQ(first->clip->x(), 558);
  EXPECT_EQ(first->clip->y(), 58);

  auto second = day.keeper().addTicket(3);
  EXPECT_EQ(day.keeper().hangerTicket, second.get());
  EXPECT_EQ(second->clip->y(), Ticket::startingY);
  ASSERT_TRUE(day.settle(*first));
  ASSERT_TRUE(day.settle(*second));
  EXPECT_GE(first->clip->x(), 433 - 29);
  EXPECT_LE(first->clip->x(), 433);
  EXPECT_EQ(first->clip->y(), 20);
  EXPECT_EQ(first->clip->scaleX(), 0.25);
  EXPECT_EQ(second->clip->x(), 558);
  EXPECT_EQ(second->clip->y(), 58);
  // Newest on top of the layer.
  auto* layer = second->clip->parent();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->name(), "ticket_holder");
  EXPECT_GT(layer->getChildIndex(second->clip.get()), layer->getChildIndex(first->clip.get()));
}

TEST(TicketManager, RemovesOnlyWhatItKeepsAndNothingOnceTornDown) {
  TicketDay day;
  auto a = day.order(2);
  auto b = day.order(3);
  ASSERT_EQ(day.keeper().hangerTicket, b.get());

  day.keeper().removeTicket(b.get());
  EXPECT_TRUE(b->isDestroyed);
  EXPECT_EQ(b->clip->parent(), nullptr);
  EXPECT_EQ(day.keeper().hangerTicket, nullptr);
  EXPECT_EQ(day.keeper().tickets.size(), 1u);
  // A stranger, or one already gone, changes nothing.
  Ticket stranger(day.game(), 4, 99);
  day.keeper().removeTicket(&stranger);
  day.keeper().removeTicket(b.get());
  EXPECT_EQ(day.keeper().tickets.size(), 1u);
  EXPECT_FALSE(stranger.isDestroyed);
  stranger.destroy();

  day.keeper().destroy();
  EXPECT_TRUE(a->isDestroyed);
  EXPECT_TRUE(day.keeper().outOfTickets());
  // A burger torn down after the keeper finds its ticket gone already.
  day.keeper().removeTicket(a.get());
  EXPECT_EQ(day.keeper().addTicket(5), nullptr);
}
