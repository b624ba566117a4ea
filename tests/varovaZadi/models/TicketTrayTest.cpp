#include <gtest/gtest.h>

#include <cmath>

#include "support/KitchenDay.h"
#include "varovaZadi/models/BurgerTopping.h"
#include "varovaZadi/models/Ticket.h"

using testsupport::KitchenDay;
using varovaZadi::Ticket;

namespace {

// The build station, a burger of two buns on its counter.
class TicketTray : public ::testing::Test {
 protected:
  TicketTray() {
    day.goTo("build");
    for (const char* tag : {"bun_heel", "bun_top"}) {
      day.burger().addPart(varovaZadi::BurgerTopping::create(day.game(), tag, day.burger().clip, 0, 0, false));
    }
  }
  bool trayIn() {
    day.build().addTray();
    return day.h.stepUntil([&] { return !day.burger().animatingTrayIn; }, 30);
  }
  // Holds the ticket by its peg at a point, a frame later.
  void holdAt(const Ticket& ticket, rt::Point at) {
    day.driver().pressAt(ticket.clip->localToGlobal({0, 0}));
    day.driver().moveTo(at);
    day.h.step();
  }

  KitchenDay day;
};

}  // namespace

TEST_F(TicketTray, ItsSpotOnTheCounterLiesInTheDropZone) {
  ASSERT_TRUE(trayIn());
  const rt::Point spot = day.burger().trayClip->localToGlobal({Ticket::trayX, Ticket::trayY});
  EXPECT_EQ(spot, (rt::Point{148, 328}));
  EXPECT_TRUE(Ticket::inTrayZone(spot.x, spot.y));
}

// A ticket released over the tray's spot before the top bun has brought
// the tray, or while it is still sliding in, goes to the rail there.
TEST_F(TicketTray, NoTrayNoTake) {
  auto ticket = day.ticketFor(11);
  day.dropTicket(*ticket, {148, 328});
  EXPECT_FALSE(ticket->isOnTray);
  ASSERT_TRUE(day.h.stepUntil([&] { return !ticket->isMoving; }, 30));
  day.build().addTray();
  day.dropTicket(*ticket, {148, 328});
  ASSERT_TRUE(day.burger().animatingTrayIn);
  EXPECT_FALSE(ticket->isOnTray);
  ASSERT_TRUE(day.h.stepUntil([&] { return !ticket->isMoving; }, 30));
  EXPECT_EQ(ticket->clip->x(), 148);
  EXPECT_EQ(ticket->clip->y(), 20);
}

// Near a tray that can take it a held ticket shrinks toward its spot; near
// one spoken for by another ticket it keeps its size.
TEST_F(TicketTray, AHeldTicketShrinksTowardATrayThatCanTakeIt) {
  auto first = day.ticketFor(11);
  first->moveToLine(300);
  auto second = day.ticketFor(12);
  ASSERT_TRUE(trayIn());
  ASSERT_TRUE(day.h.stepUntil([&] { return !first->isMoving; }, 30));

  holdAt(*first, {148 + 60, 328});
  EXPECT_NEAR(first->clip->scaleX(), 0.25 + 0.75 * 60 / 150, 1e-9);
  day.driver().releaseAt({270, 335});
  ASSERT_TRUE(first->isOnTray);
  ASSERT_TRUE(first->isMoving);

  holdAt(*second, {148 + 60, 328});
  EXPECT_EQ(second->clip->scaleX(), 1);
  day.driver().releaseAt({148 + 60, 328});
  EXPECT_FALSE(second->isOnTray);
  ASSERT_TRUE(day.h.stepUntil([&] { return day.burger().attachedTicket == first.get(); }, 30));
  EXPECT_EQ(first->clip->parent(), day.burger().trayClip.get());
  EXPECT_EQ(first->clip->x(), Ticket::trayX);
  EXPECT_EQ(first->clip->y(), Ticket::trayY);
  EXPECT_EQ(first->clip->scaleX(), Ticket::trayScale);
}

// Step 23 of the first day's tutorial asks for the ticket on the tray and
// moves on as it starts toward it.
TEST_F(TicketTray, TheTutorialMovesOnAsTheTicketGoesToTheTray) {
  auto ticket = day.ticketFor(11);
  ASSERT_TRUE(trayIn());
  day.game().training = true;
  day.game().trainingStep = 23;
  day.dropTicket(*ticket, {148, 328});
  EXPECT_TRUE(ticket->isOnTray);
  EXPECT_EQ(day.game().trainingStep, 24);
  day.game().training = false;
}
