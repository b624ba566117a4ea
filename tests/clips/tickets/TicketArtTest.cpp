#include <gtest/gtest.h>

#include <string>

#include "clips/tickets/TicketSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/data/CustomerOrder.h"

// What the ticket's code, the take-order station and the mini-games rely
// on in the ticket's art.

namespace {

class TicketArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { varovaZadi::registerTicketSymbols(rt::SymbolLibrary::shared()); }
  rt::ClipPtr make(const std::string& name) { return rt::SymbolLibrary::shared().createClip(name); }
};

TEST_F(TicketArt, BuildsWithoutProblems) {
  for (const auto& p : rt::SymbolLibrary::shared().check()) {
    if (p.symbol.rfind("ticket", 0) == 0) ADD_FAILURE() << p.toString();
  }
}

// Nine lines, each with a picture and a word for every tag an order holds,
// a cook clock, and the number; the bottom line lowest.
TEST_F(TicketArt, NineLinesForEveryOrderItemAClockAndTheNumber) {
  using varovaZadi::CustomerOrder;
  const char* tags[] = {CustomerOrder::BUN_HEEL, CustomerOrder::BUN_TOP, CustomerOrder::LETTUCE, CustomerOrder::TOMATO,
                        CustomerOrder::ONION,    CustomerOrder::PICKLE,  CustomerOrder::PATTY,   CustomerOrder::CHEESE,
                        CustomerOrder::KETCHUP,  CustomerOrder::MUSTARD, CustomerOrder::MAYO,    CustomerOrder::BBQ,
                        CustomerOrder::SWISS,    CustomerOrder::PEPPERJACK, CustomerOrder::SPECIAL,
                        CustomerOrder::ONIONRING, CustomerOrder::MUSHROOM, CustomerOrder::BACON};
  auto ticket = make("ticketMC");
  ASSERT_TRUE(ticket);
  EXPECT_TRUE(ticket->child<rt::TextField>("number_txt"));
  double below = 1e9;
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    auto line = ticket->child<rt::Clip>("topping" + std::to_string(i));
    ASSERT_TRUE(line);
    EXPECT_LT(line->y(), below);
    below = line->y();
    auto extras = line->child<rt::Clip>("extras");
    ASSERT_TRUE(extras);
    for (const char* tag : tags) {
      ASSERT_TRUE(line->gotoAndStop(tag)) << tag;
      ASSERT_TRUE(extras->gotoAndStop(tag)) << tag;
      EXPECT_GT(line->getChildByName("item")->width(), 40) << tag;
      EXPECT_EQ(extras->getChildByName("word") == nullptr, std::string(tag) == "patty") << tag;
      ASSERT_TRUE(line->child<rt::Clip>("clock")) << tag;
    }
  }
}

TEST_F(TicketArt, TheClockHasItsFaceMaskHandAndLevelFrames) {
  auto clock = make("ticketClockMC");
  ASSERT_TRUE(clock);
  auto color = clock->getChildByName("color");
  auto masker = clock->child<rt::Sprite>("masker");
  ASSERT_TRUE(color && masker);
  // The mask is drawn in the face's own corner-based square.
  EXPECT_EQ(masker->x(), color->x());
  EXPECT_EQ(masker->y(), color->y());
  EXPECT_NEAR(color->width(), color->height(), 1e-9);
  EXPECT_NEAR(color->x(), -color->width() / 2, 1e-9);
  EXPECT_TRUE(clock->getChildByName("clockhand"));
  auto gray = clock->child<rt::Clip>("gray");
  auto bar = clock->child<rt::Clip>("colorbar");
  ASSERT_TRUE(gray && bar);
  EXPECT_GE(gray->totalFrames(), 4);
  EXPECT_GE(bar->totalFrames(), 6);
  // Nothing of a level shows before one is drawn.
  EXPECT_EQ(gray->currentFrame(), 1);
  EXPECT_EQ(bar->currentFrame(), 1);
}

}  // namespace
