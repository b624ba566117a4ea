/*
 * Plays the in-game menu's customers, badges and help pages through button presses and checks what
 * each then shows. A test makes a slot, writes any customers or badges it needs straight into the
 * user data, starts a day, opens the menu and presses a section's button, in that order. The
 * fixture's helpers look display parts up by path under the open menu. Expected texts and
 * positions come from the game's own roster, badge list and menu rules, with literal values where
 * an order or a count is itself the point.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/StagePath.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/screens/MenuRules.h"
#include "varovaZadi/screens/menu/MenuDay.h"

using varovaZadi::GameModule;

namespace {

class MenuPages : public menutest::MenuDay {
 protected:
  // Writes the record directly, so no order is played. The customer has to exist already, since
  // at() throws on a missing one. Visits are what set a served customer apart from one that is
  // merely unlocked.
  void serve(int customer, int visits, int stars = 0, int seal = 0) {
    auto& record = user().customers.at(customer);
    record.unlocked = true;
    record.visits = visits;
    record.stars = stars;
    record.seal = seal;
    record.firstDay = 1;
  }
  // Thumbnails come back in child order, which is the grid order the tests compare. A child that
  // is not a clip leaves a null in its place, so later positions do not shift; a missing strip
  // gives an empty list.
  std::vector<rt::ClipPtr> thumbs() {
    std::vector<rt::ClipPtr> out;
    auto strip = part<rt::DisplayObjectContainer>("customers.thumbholder");
    for (int i = 0; strip && i < strip->numChildren(); ++i) {
      out.push_back(std::dynamic_pointer_cast<rt::Clip>(strip->getChildAt(i)));
    }
    return out;
  }
  bool tapObject(rt::DisplayObject& object) { return h.driver().click(rt::StagePath::of(object)); }
  // Finds the thumbnail by the customer number in its props, not by position, because the order
  // changes with who has been met. False means no such thumbnail, or that the click itself
  // reported failure.
  bool tapThumbOf(int customer) {
    for (const rt::ClipPtr& t : thumbs()) {
      if (t->props().number("whichCustomer") == customer) return tapObject(*t->findByPath("btn"));
    }
    return false;
  }
  // Frames count from 1, so -1 for a missing clip cannot pass for a real frame.
  int frameOf(const std::string& path) {
    auto c = part<rt::Clip>(path);
    return c ? c->currentFrame() : -1;
  }
  // The first child that is a clip counts as the photo; other children are passed over. A missing
  // holder and a holder without a photo give different strings, so a failure tells the two apart.
  std::string photoLabel() {
    auto holder = part<rt::Clip>("customers.holder");
    if (!holder) return "";
    for (int i = 0; i < holder->numChildren(); ++i) {
      if (auto figure = std::dynamic_pointer_cast<rt::Clip>(holder->getChildAt(i))) return figure->currentLabel();
    }
    return "<no photo>";
  }
  bool atRest(const std::string& path) { return h.driver().expect("mainmenuMC." + path, "at-rest"); }
};

TEST_F(MenuPages, TheCustomersGridLeadsWithThoseMetAndTheDetailsShowTheOneChosen) {
  newSlot();
  serve(3, 2, 3);       // a closer, three stars, no award
  serve(1, 4, 5, 3);    // the food critic, gold
  serve(20, 1);
  user().customers.at(40).unlocked = true;  // unlocked, never served
  startDay();
  ASSERT_TRUE(openMenu());
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickCustomers"));
  EXPECT_EQ(h.menus().screenTitle(GameModule::MAIN_MENU), "CUSTOMERS");
  const varovaZadi::CustomerData& roster = *game().customerData;

  const std::vector<rt::ClipPtr> grid = thumbs();
  ASSERT_EQ(grid.size(), 65u);
  std::vector<int> order;
  for (const auto& t : grid) order.push_back(static_cast<int>(t->props().number("whichCustomer")));
  // Those served come first from the highest number down (20, 3, 1), then the others from the
  // lowest up (2, 4, ...). Customer 40 is unlocked but has no visits, so it stays among the rest.
  EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 5)), (std::vector<int>{20, 3, 1, 2, 4}));
  for (size_t p = 0; p < grid.size(); ++p) {
    const varovaZadi::menu::GridSpot spot = varovaZadi::menu::thumbSpot(static_cast<int>(p));
    EXPECT_EQ(grid[p]->x(), spot.x) << p;
    EXPECT_EQ(grid[p]->y(), spot.y) << p;
    const int who = order[p];
    const bool met = who == 1 || who == 3 || who == 20;
    auto inside = grid[p]->find<rt::DisplayObjectContainer>("inside");
    ASSERT_TRUE(inside && inside->numChildren() == 1);
    EXPECT_EQ(inside->getChildAt(0)->name(),
              "customer_" + roster.getCustomerClipName(who) + (met ? "_t1.png" : "_t2.png"));
    EXPECT_EQ(grid[p]->findByPath("btn")->visible(), met) << who;
    EXPECT_EQ(grid[p]->findByPath("star")->visible(), who == 1) << who;
  }

  // The highest-numbered customer met leads: no award, nobody's closer.
  EXPECT_EQ(text("customers.name_txt"), roster.getCustomerName(20));
  EXPECT_EQ(text("customers.orders_txt"), "1");
  EXPECT_FALSE(shown("customers.typelabel"));
  EXPECT_FALSE(shown("customers.playnow_btn"));

  ASSERT_TRUE(tapThumbOf(1));
  EXPECT_EQ(text("customers.name_txt"), roster.getCustomerName(1));
  EXPECT_EQ(text("customers.firstvisit_txt"), "Day 1");
  EXPECT_EQ(frameOf("customers.typelabel"), 2) << "the food critic";
  EXPECT_TRUE(shown("customers.sealMC"));
  EXPECT_EQ(frameOf("customers.sealMC"), 3);
  EXPECT_EQ(photoLabel(), "overjoyedposter");
  EXPECT_EQ(part<rt::Clip>("customers.holder")->currentLabel(), roster.getCustomerColor(1));

  ASSERT_TRUE(tapThumbOf(3));
  EXPECT_EQ(frameOf("customers.typelabel"), 1) << "another closer";
  EXPECT_FALSE(shown("customers.sealMC"));
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(frameOf("customers.star_" + std::to_string(k)), k <= 3 ? 2 : 1) << k;
  EXPECT_EQ(photoLabel(), "portrait");
  auto holder = part<rt::DisplayObjectContainer>("customers.holder");
  // photoLabel stops at the first clip it finds, so an old photo left behind the new one would go
  // unnoticed without this count.
  int photos = 0;
  for (int i = 0; i < holder->numChildren(); ++i) photos += std::dynamic_pointer_cast<rt::Clip>(holder->getChildAt(i)) ? 1 : 0;
  EXPECT_EQ(photos, 1) << "one photo at a time";
}

TEST_F(MenuPages, ANewShopHasMetNobodyAndShowsItsFirstCustomer) {
  newSlot();
  startDay();
  ASSERT_TRUE(openMenu());
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickCustomers"));
  for (const rt::ClipPtr& t : thumbs()) EXPECT_FALSE(t->findByPath("btn")->visible());
  // With no one served there is no leading customer to show, and the details fall back to customer
  // 9, not to customer 1, with whom the grid then begins.
  EXPECT_EQ(text("customers.name_txt"), game().customerData->getCustomerName(9));
  EXPECT_EQ(text("customers.orders_txt"), "0");
  EXPECT_FALSE(shown("customers.sealMC"));
}

TEST_F(MenuPages, TheArrowsSlideTheGridAPageAtATimeAndAPressDuringTheSlideOnlyMovesItsTarget) {
  newSlot();
  startDay();
  ASSERT_TRUE(openMenu());
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickCustomers"));
  auto strip = part("customers.thumbholder");
  EXPECT_FALSE(shown("customers.left_btn"));
  EXPECT_TRUE(shown("customers.right_btn"));
  EXPECT_EQ(strip->x(), 155);

  ASSERT_TRUE(tap("customers.right_btn"));
  // Two frames in, the strip has to be strictly between page 1 at 155 and page 2 at 155 - 328 =
  // -173, which shows that it is still sliding when the next press comes.
  h.step(2);
  EXPECT_LT(strip->x(), 155);
  EXPECT_GT(strip->x(), varovaZadi::menu::customerPageX(2));
  ASSERT_TRUE(tap("customers.right_btn"));  // under way to page 2: now to page 3
  // Exact equality can be reached because the slide snaps onto its target once it is less than a
  // point away. Page 3 lies at 155 - 2 * 328 = -501.
  EXPECT_TRUE(h.stepUntil([&] { return strip->x() == varovaZadi::menu::customerPageX(3); }, 120));
  EXPECT_TRUE(shown("customers.left_btn"));

  for (int i = 0; i < 2; ++i) ASSERT_TRUE(tap("customers.right_btn"));
  EXPECT_TRUE(h.stepUntil([&] { return strip->x() == varovaZadi::menu::customerPageX(5); }, 120));
  EXPECT_FALSE(shown("customers.right_btn")) << "the last page";

  // Another section and back: the grid stays where it was.
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickInfo"));
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickCustomers"));
  EXPECT_EQ(strip->x(), varovaZadi::menu::customerPageX(5));
}

TEST_F(MenuPages, BadgePagesFillTenCardsAndTurnOnePageAPressOnceTheirPanelIsIn) {
  newSlot();
  user().earnBadge(2);
  startDay();
  ASSERT_FALSE(user().hasVisitedBadgesScreen);
  ASSERT_TRUE(openMenu());
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickMedals"));
  EXPECT_TRUE(user().hasVisitedBadgesScreen);
  EXPECT_EQ(h.menus().screenTitle(GameModule::MAIN_MENU), "BADGES");
  EXPECT_EQ(text("medals.total_txt"), "1/70");
  EXPECT_EQ(text("medals.page_txt"), "1 / 7");
  EXPECT_FALSE(shown("medals.prev_btn"));

  // A press while the panel comes in is lost.
  ASSERT_TRUE(tap("medals.next_btn"));
  ASSERT_TRUE(h.stepUntil([&] { return atRest("medals.panel"); }, 60));
  EXPECT_EQ(text("medals.page_txt"), "1 / 7");

  const varovaZadi::ChallengeRecorder& badges = *game().challengeManager;
  const auto checkPage = [&](int page) {
    for (int k = 1; k <= 10; ++k) {
      // Badges are numbered from 0 and cards from 1: card 3 of page 1 is badge 1 * 10 + 3 - 1 =
      // 12, with its picture on frame 13.
      const int b = page * 10 + k - 1;
      const std::string card = "medals.panel.panel" + std::to_string(k);
      SCOPED_TRACE(card);
      EXPECT_EQ(text(card + ".title_txt"), badges.getChallengeTitle(b));
      EXPECT_EQ(text(card + ".description_txt"),
                badges.getChallengeDescription(b) + " " + badges.getBadgeTallyString(b));
      EXPECT_EQ(text(card + ".reward_txt"), varovaZadi::menu::badgeRewardText(badges.getChallengeRewardAmount(b)));
      const int tickets = badges.getChallengeTicketAmount(b);
      EXPECT_EQ(shown(card + ".ticketicon"), tickets > 0);
      EXPECT_EQ(text(card + ".tickets_txt"), tickets > 0 ? std::to_string(tickets) : "");
      EXPECT_EQ(frameOf(card + ".thumb"), b + 1);
      // Badge 2 is the one earned, so on page 0 card 3 shows the earned mark, and on page 1 all
      // ten cards are gray.
      EXPECT_EQ(shown(card + ".earned"), b == 2);
      EXPECT_EQ(shown(card + ".graybox"), b != 2);
    }
  };
  checkPage(0);

  // A quick double press turns one page; the old page stays until it has left.
  ASSERT_TRUE(tap("medals.next_btn"));
  tap("medals.next_btn");
  EXPECT_EQ(text("medals.page_txt"), "1 / 7");
  ASSERT_TRUE(h.stepUntil([&] { return atRest("medals.panel"); }, 60));
  EXPECT_EQ(text("medals.page_txt"), "2 / 7");
  EXPECT_TRUE(shown("medals.prev_btn"));
  checkPage(1);

  // Starting from 2 / 7, five presses reach 7 / 7. Each waits for the panel to rest, because a
  // press during its move would not turn a further page.
  for (int page = 2; page <= 6; ++page) {
    ASSERT_TRUE(tap("medals.next_btn"));
    ASSERT_TRUE(h.stepUntil([&] { return atRest("medals.panel"); }, 60));
  }
  EXPECT_EQ(text("medals.page_txt"), "7 / 7");
  EXPECT_FALSE(shown("medals.next_btn"));
  ASSERT_TRUE(tap("medals.prev_btn"));
  ASSERT_TRUE(h.stepUntil([&] { return atRest("medals.panel"); }, 60));
  EXPECT_EQ(text("medals.page_txt"), "6 / 7");
}

TEST_F(MenuPages, TheHelpBookOpensOnItsContentsAndItsPagesTurnRound) {
  newSlot();
  startDay();
  ASSERT_TRUE(openMenu());
  ASSERT_TRUE(h.clickButton(GameModule::MAIN_MENU, "clickHelp"));
  // The clip is fetched once and kept: turning pages moves the same book to another frame, so its
  // label and frame can be read through this pointer throughout.
  auto book = part<rt::Clip>("help.inside");
  ASSERT_TRUE(book);
  EXPECT_EQ(book->currentFrame(), 1);
  EXPECT_EQ(book->currentLabel(), "menu");
  ASSERT_TRUE(tap("help.payday_btn"));
  EXPECT_EQ(book->currentLabel(), "payday");
  ASSERT_TRUE(tap("help.main_btn"));
  EXPECT_EQ(book->currentLabel(), "menu");
  // The contents' buttons work again after the book has been away from it.
  ASSERT_TRUE(tap("help.orders_btn"));
  EXPECT_EQ(book->currentLabel(), "orders");
  ASSERT_TRUE(tap("help.main_btn"));
  ASSERT_TRUE(tap("help.prev_btn"));
  EXPECT_EQ(book->currentFrame(), book->totalFrames()) << "back from the first page to the last";
  ASSERT_TRUE(tap("help.next_btn"));
  EXPECT_EQ(book->currentFrame(), 1) << "on from the last page to the first";
  ASSERT_TRUE(tap("help.next_btn"));
  EXPECT_EQ(book->currentLabel(), "orders");
}

}  // namespace
