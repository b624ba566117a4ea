#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "api/assets/MenuScreen.h"
#include "runtime/display/StagePath.h"
#include "support/DayBot.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/screens/OrderScreen.h"

using testsupport::DayBot;
using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

// A day interrupted by the info menu, by pointer alone: the first order is
// taken, the menu opened over the hanging ticket, the hat changed, the
// customers' and the badges' pages browsed, and back in the day the
// customer who was waiting is served as if nothing had happened.
TEST(MenuDayRun, TheMenuOpensMidDayAndTheDayGoesOnWhereItStood) {
  GameHarness h(640, 480, false);
  h.platform.addSound("buttonclick.wav", 100);
  h.launch();
  DayBot bot(h);
  GameModule& game = bot.game();
  varovaZadi::UserData& user = *game.userData;
  user.createNewSlot(1, "Pim");
  user.currentDay = 2;
  user.bonusUpgrades[11] = 1;  // a sombrero to change into
  // A regular met on the first day.
  user.customers.at(5).unlocked = true;
  user.customers.at(5).visits = 1;
  user.customers.at(5).firstDay = 1;
  game.removeSplashScreen();
  game.setupGame();
  ASSERT_TRUE(h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
  ASSERT_TRUE(bot.settled("order", 900));

  auto ticket = bot.takeOrder();
  ASSERT_TRUE(ticket);
  const int waiting = ticket->customerType;
  ASSERT_TRUE(bot.waitFor("the customer in the waiting line",
                          [&] { return game.customerManager->waitline.size() == 1; }, 300));
  const int tipsBefore = user.getTipsToday();

  // The menu, over the ticket on its rail.
  ASSERT_TRUE(bot.driver().click("menu_btn"));
  ASSERT_TRUE(bot.waitFor("the info menu", [&] {
    api::MenuScreen* frame = h.menus().frame(GameModule::MAIN_MENU);
    return frame && !frame->isEasing() && bot.shown("mainmenuMC.info");
  }, 90));
  bot.shootIfAsked("menu_info");
  const rt::Point overTicket = bot.centreOf(*ticket->clip);
  rt::DisplayObject* hit = h.headless.stage().hitTarget(overTicket);
  EXPECT_TRUE(hit == nullptr || !game.hud->clip->contains(hit)) << "the ticket shows through the menu";

  // A new hat.
  ASSERT_TRUE(bot.driver().click("mainmenuMC.info.hat_right_btn"));
  EXPECT_TRUE(bot.driver().expect("mainmenuMC.info.hat_tally_txt", "=2/2"));
  EXPECT_EQ(user.wearingHat, "sombrero");

  // The customers met, a page on and back, and the one waiting chosen.
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickCustomers"));
  bot.shootIfAsked("menu_customers");
  auto strip = h.headless.driver().find("mainmenuMC.customers.thumbholder");
  ASSERT_TRUE(strip);
  const double firstPage = strip->x();
  ASSERT_TRUE(bot.driver().click("mainmenuMC.customers.right_btn"));
  ASSERT_TRUE(bot.waitFor("the grid's next page", [&] { return strip->x() == firstPage - 328; }, 120));
  ASSERT_TRUE(bot.driver().click("mainmenuMC.customers.left_btn"));
  ASSERT_TRUE(bot.waitFor("the grid's first page", [&] { return strip->x() == firstPage; }, 120));
  // The one regular leads the grid and is the only one to choose.
  ASSERT_TRUE(bot.driver().click("mainmenuMC.customers.thumbholder.btn"));
  EXPECT_TRUE(bot.driver().expect("mainmenuMC.customers.name_txt", "=" + game.customerData->getCustomerName(5)));

  // The badges, a page on.
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickMedals"));
  ASSERT_TRUE(bot.waitFor("the badges' panel", [&] { return bot.driver().expect("mainmenuMC.medals.panel", "at-rest"); }, 60));
  ASSERT_TRUE(bot.driver().click("mainmenuMC.medals.next_btn"));
  ASSERT_TRUE(bot.waitFor("the next badges", [&] { return bot.driver().expect("mainmenuMC.medals.page_txt", "=2 / 7"); }, 60));
  bot.shootIfAsked("menu_badges");

  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickBackToGame"));
  ASSERT_TRUE(bot.waitFor("the day again", [&] { return h.open(GameModule::MAIN_MENU) == 0 && !game.isPaused; }, 60));
  ASSERT_EQ(game.customerManager->waitline.size(), 1u);
  EXPECT_EQ(game.customerManager->waitline.front()->customerType, waiting);
  EXPECT_EQ(game.orderScreen->hat.hatClipFront->symbolName(), "newworkerhat_male_sombrero");

  // The customer who waited is served.
  ASSERT_TRUE(bot.makeAndServe(*ticket));
  EXPECT_EQ(game.giveOrderScreen->currentCustomer->customerType, waiting);
  EXPECT_TRUE(bot.waitFor("the tip", [&] { return user.getTipsToday() > tipsBefore; }, 600));
}

}  // namespace
