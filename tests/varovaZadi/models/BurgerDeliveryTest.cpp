#include <gtest/gtest.h>

#include <memory>

#include "support/KitchenDay.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/BurgerTopping.h"
#include "varovaZadi/models/Ticket.h"

using testsupport::KitchenDay;

namespace {

// A burger at the build station with a heel and a top bun and its tray in.
class Delivery : public ::testing::Test {
 protected:
  Delivery() {
    day.goTo("build");
    for (const char* tag : {"bun_heel", "bun_top"}) {
      auto piece = varovaZadi::BurgerTopping::create(day.game(), tag, day.burger().clip, 0, 0, false);
      day.burger().addPart(piece);
    }
    day.build().addTray();
    day.h.stepUntil([&] { return !day.burger().animatingTrayIn; }, 30);
  }

  KitchenDay day;
};

TEST_F(Delivery, TheTrayTakesOneTicketAndTheOtherStaysOnTheRail) {
  auto second = day.ticketFor(12);
  second->moveToLine(200);
  auto first = day.ticketFor(11);
  ASSERT_TRUE(day.h.stepUntil([&] { return !second->isMoving; }, 30));
  EXPECT_TRUE(day.burger().canTakeTicket());
  // Let go of at the zone's far corner, it glides a while into the tray.
  day.dropTicket(*first, {270, 335});
  EXPECT_EQ(day.burger().incomingTicket, first.get());
  EXPECT_FALSE(day.burger().canTakeTicket());
  // Dropped while the first still glides in: the tray is already spoken for.
  day.dropTicket(*second, {148, 328});
  EXPECT_TRUE(first->isMoving);
  EXPECT_FALSE(second->isOnTray);
  ASSERT_TRUE(day.h.stepUntil([&] { return !second->isMoving; }, 30));
  EXPECT_EQ(second->clip->y(), 20);

  ASSERT_TRUE(day.h.stepUntil([&] { return day.burger().attachedTicket != nullptr; }, 30));
  EXPECT_EQ(day.burger().attachedTicket, first.get());
  EXPECT_TRUE(day.burger().animatingTrayOut);
  ASSERT_TRUE(day.reaches("giveOrder"));
  // Back at the build station the burger went with its ticket; the other
  // ticket is still open, so the day cannot end without it.
  ASSERT_TRUE(day.settled("build"));
  EXPECT_TRUE(first->isDestroyed);
  EXPECT_FALSE(second->isDestroyed);
  EXPECT_EQ(day.game().ticketManager->openTicketCount(), 1);
  EXPECT_EQ(day.burger().getPartsTotal(), 0);
  EXPECT_FALSE(day.burger().trayClip);
}

TEST_F(Delivery, TheRequestForTheGiveOrderStationWaitsForAFadeUnderWay) {
  auto only = day.ticketFor(11);
  day.dropTicket(*only, {148, 328});
  ASSERT_TRUE(only->isOnTray);
  ASSERT_TRUE(day.h.stepUntil([&] { return day.burger().animatingTrayOut; }, 30));
  day.h.step(8);
  // The player had asked for the grill just before the station buttons went.
  day.game().hud->startTransition(varovaZadi::StationId::grill);
  ASSERT_TRUE(day.h.stepUntil([&] { return !day.burger().animatingTrayOut; }, 30));
  EXPECT_TRUE(day.game().hud->duringTransition());
  ASSERT_TRUE(day.reaches("grill"));
  EXPECT_TRUE(day.reaches("giveOrder"));
}

}  // namespace
