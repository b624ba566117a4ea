#include <gtest/gtest.h>

#include <memory>

#include "support/FakeTrayTicket.h"
#include "support/KitchenDay.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/BurgerTopping.h"

using testsupport::FakeTrayTicket;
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
  std::shared_ptr<FakeTrayTicket> ticket(int number) {
    auto t = std::make_shared<FakeTrayTicket>(number, 11);
    day.game().ticketManager->tickets.push_back(t);
    return t;
  }

  KitchenDay day;
};

TEST_F(Delivery, TheTrayTakesOneTicketAndTheOtherStaysOnTheRail) {
  auto first = ticket(1);
  auto second = ticket(2);
  EXPECT_TRUE(day.burger().canTakeTicket());
  ASSERT_TRUE(first->dropOnTray(day.burger(), {148, 240}));
  // Dropped while the first still glides in: the tray is already spoken for.
  EXPECT_FALSE(day.burger().canTakeTicket());
  EXPECT_FALSE(second->dropOnTray(day.burger()));
  EXPECT_TRUE(second->onRail);

  ASSERT_TRUE(day.h.stepUntil([&] { return day.burger().attachedTicket != nullptr; }, 30));
  EXPECT_EQ(day.burger().attachedTicket, first.get());
  EXPECT_TRUE(day.burger().animatingTrayOut);
  ASSERT_TRUE(day.reaches("giveOrder"));
  // Back at the build station the burger went with its ticket; the other
  // ticket is still open, so the day cannot end without it.
  ASSERT_TRUE(day.settled("build"));
  EXPECT_TRUE(first->destroyed);
  EXPECT_FALSE(second->destroyed);
  EXPECT_EQ(day.game().ticketManager->openTicketCount(), 1);
  EXPECT_EQ(day.burger().getPartsTotal(), 0);
  EXPECT_FALSE(day.burger().trayClip);
}

TEST_F(Delivery, TheRequestForTheGiveOrderStationWaitsForAFadeUnderWay) {
  auto only = ticket(1);
  ASSERT_TRUE(only->dropOnTray(day.burger()));
  ASSERT_TRUE(day.h.stepUntil([&] { return day.burger().animatingTrayOut; }, 30));
  day.h.step(8);
  // The player had asked for the grill just before the station buttons went.
  day.game().hud->startTransition("grill");
  ASSERT_TRUE(day.h.stepUntil([&] { return !day.burger().animatingTrayOut; }, 30));
  EXPECT_TRUE(day.game().hud->duringTransition);
  ASSERT_TRUE(day.reaches("grill"));
  EXPECT_TRUE(day.reaches("giveOrder"));
}

}  // namespace
