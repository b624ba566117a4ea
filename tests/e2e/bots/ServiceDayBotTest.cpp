#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/LocalStore.h"
#include "support/DayBot.h"
#include "support/PerfectOrder.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/models/Customer.h"

using testsupport::DayBot;
using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

// A second day played from its first customer to its tally, by pointer
// alone: every customer's order taken, its patties grilled, its burger
// stacked and served with its ticket. The first order, taken at once and
// made with care, is perfect; the day's totals reach the save slot.
TEST(ServiceDayBot, ASecondDayIsServedInFullAndItsFirstOrderIsPerfect) {
  GameHarness h(640, 480, false);
  h.platform.addSound("buttonclick.wav", 100);
  h.launch();
  DayBot bot(h);
  GameModule& game = bot.game();
  varovaZadi::UserData& user = *game.userData;
  user.createNewSlot(1, "Pim");
  user.currentDay = 2;
  game.removeSplashScreen();
  game.setupGame();
  ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
  ASSERT_TRUE(bot.settled("order", 900));
  const std::vector<int> lineup = game.customerManager->customerLineup;
  ASSERT_GE(lineup.size(), 2u);
  const double scoreBefore = user.getTotalPoints();
  const double tipsBefore = user.getTipsTotal();
  auto& slot = static_cast<rt::MemoryStore&>(h.platform.stores.open(user.saveSlotPrefix + "1"));
  const int flushesBefore = slot.flushCount();

  std::vector<varovaZadi::GradeResult> grades;
  for (size_t served = 0; served < lineup.size(); ++served) {
    SCOPED_TRACE("customer " + std::to_string(served + 1) + " of " + std::to_string(lineup.size()));
    if (!bot.onShow("order")) {
      ASSERT_TRUE(bot.goTo("order"));
    }
    std::string hint;
    auto ticket = bot.takeOrder(&hint);
    ASSERT_TRUE(ticket);
    // The day's closer is the first met in this slot: the counter explains
    // closers once, and the lobby takes the hint away.
    const bool closer = game.customerData && game.customerData->isCloser(ticket->customerType);
    EXPECT_EQ(hint, closer ? "closer" : "none");
    EXPECT_EQ(game.hud->whichContextTraining, "none");
    const int customer = ticket->customerType;
    // What the perfect order's figures stand on: no seal, at most three
    // stars, no ribbon (and no lobby furniture at all in a new slot).
    const bool plain = user.getCustomerSeal(customer) == 0 && user.getCustomerStars(customer) <= 3 && !user.hasRibbon();
    ASSERT_TRUE(bot.makeAndServe(*ticket));
    const varovaZadi::GradeResult& grade = game.giveOrderScreen->grade;
    EXPECT_EQ(game.giveOrderScreen->currentCustomer->customerType, customer);
    if (served == 0) {
      // Taken as soon as the customer reached the counter, cooked in its
      // window with both sides alike, served warm and stacked straight.
      EXPECT_TRUE(plain);
      testsupport::expectPlainPerfectOrder(grade);
      EXPECT_TRUE(bot.waitFor("the perfect stamp", [&] { return bot.shown("bubbles.perfect"); }, 400));
    }
    grades.push_back(grade);
    // The counter sends the player on: to build the next order, or to the
    // lobby after the day's last.
    const std::string next = served + 1 < lineup.size() ? "build" : "order";
    ASSERT_TRUE(bot.settled(next, 900));
  }

  // The lobby ends the day on its own, and the tally commits it.
  ASSERT_TRUE(bot.waitFor("the end of the day", [&] { return h.open(GameModule::END_OF_DAY) > 0; }, 600));
  EXPECT_FALSE(game.hud);
  double points = 0, tips = 0;
  for (const auto& g : grades) {
    points += g.totalScore;
    tips += g.tipCents;
  }
  EXPECT_EQ(grades.size(), lineup.size());
  EXPECT_EQ(user.getTotalPoints(), scoreBefore + points);
  EXPECT_EQ(user.getTipsTotal(), tipsBefore + tips);
  EXPECT_EQ(user.getDay(), 3);
  EXPECT_TRUE(user.hasTrainedCloser);
  for (int customer : lineup) EXPECT_EQ(user.getCustomerTotalOrders(customer), 1) << customer;

  // What the slot keeps.
  EXPECT_GT(slot.flushCount(), flushesBefore);
  EXPECT_EQ(slot.getNumber("day"), 3);
  EXPECT_EQ(slot.getNumber("score"), scoreBefore + points);
  EXPECT_EQ(slot.getNumber("tips"), tipsBefore + tips);
}

}  // namespace
