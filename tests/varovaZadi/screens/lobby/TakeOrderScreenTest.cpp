/*
 * Drives the counter, where a customer dictates an order line by line, and checks the pace of the
 * lines, the bubble, the ticket, the card, the sky, the hints and the worker. The tests that come
 * in from the lobby set up the user data, the customer or the clock first and then call
 * pressTakeOrder, which stops on the counter's first active frame. Frame counts in the dictation
 * test start from that frame. The sky's thresholds are checked as a plain function without a day,
 * and the hint test hands customers straight to the counter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/data/CustomerOrder.h"
#include "support/TicketLines.h"
#include "varovaZadi/models/Ticket.h"

using varovaZadi::Customer;
using varovaZadi::OrderEntry;
using varovaZadi::TakeOrderScreen;

namespace {

class Counter : public lobbytest::Lobby {
 protected:
  // From the lobby to the counter by the take-order bubble, up to the frame
  // on which the counter is switched in, which is the dictation's first.
  std::shared_ptr<Customer> pressTakeOrder() {
    EXPECT_TRUE(customerAtCounter());
    std::shared_ptr<Customer> front = customers().orderline.front();
    // The bubble's name depends on the customer, so whoever heads the line can be used by the
    // tests.
    EXPECT_TRUE(h.driver().click(front->isCloser ? "takeorder_closer_btn" : "takeorder_btn"));
    EXPECT_TRUE(h.stepUntil([&] { return counter().isActive; }, 30));
    return front;
  }
  rt::ClipPtr part(const std::string& path) {
    return std::dynamic_pointer_cast<rt::Clip>(counter().clip->findByPath(path));
  }
  std::shared_ptr<varovaZadi::Ticket> ticket() { return counter().currentTicket; }
};

// What one dictation did, frame by frame from the counter's first.
struct Dictation {
  std::vector<int> bubbleFrames;  // the frame each line was said on
  std::vector<std::string> said;  // the bubble's picture for each
  // Frames are counted from 1, so 0 in this field and the next means that the event has not been
  // seen yet.
  int hiddenFrame = 0;
  int requestFrame = 0;
  std::vector<std::string> ticketLines;
};

TEST_F(Counter, TheSealSetsThePaceOfTheDictation) {
  startDay(2);
  // All four seals are run within one day, each on a new customer, so every round must end back in
  // the lobby with another one spawned.
  for (int seal : {0, 1, 2, 3}) {
    SCOPED_TRACE("seal " + std::to_string(seal));
    ASSERT_TRUE(customerAtCounter());
    const int number = customers().orderline.front()->customerType;
    game().userData->earnCustomerSeal(number, seal);
    std::shared_ptr<Customer> customer = pressTakeOrder();
    const varovaZadi::OrderList order = customer->order;
    const int n = static_cast<int>(order.size());
    // Holding the ticket here keeps it readable after the counter has gone inactive, when
    // isDrawingOrder is checked.
    auto written = ticket();
    ASSERT_TRUE(written);
    EXPECT_EQ(written->customerType, number);
    auto bubble = part("bubble");
    Dictation d;
    // The checks come before the step, so frame 1 is the very frame pressTakeOrder stopped on.
    // Once the request is seen no further step is taken, and the checks below still look at that
    // frame.
    for (int frame = 1; frame < 600 && d.requestFrame == 0; ++frame) {
      // A line is noticed by the ticket growing. Two lines in one frame would be recorded as one,
      // and the count against n would then fail.
      if (testsupport::shownLines(*written).size() > d.ticketLines.size()) {
        d.ticketLines = testsupport::shownLines(*written);
        d.bubbleFrames.push_back(frame);
        // The bubble says the same line in the same frame.
        EXPECT_TRUE(bubble->visible());
        d.said.push_back(part("bubble.clip")->currentLabel());
      }
      // A hidden bubble counts only after the first line, as it may also be hidden before anything
      // is said.
      if (!d.bubbleFrames.empty() && d.hiddenFrame == 0 && !bubble->visible()) d.hiddenFrame = frame;
      if (hud().transitionToScreenName() == "order") d.requestFrame = frame;
      if (d.requestFrame == 0) h.step();
    }
    // Frames from one line to the next, by seal. With seal 2 and three lines, s is 20: the lines
    // come on frames 15, 35 and 55, the bubble hides on 75 and the order station is requested on
    // 90.
    const int s = std::vector<int>{40, 30, 20, 10}[static_cast<size_t>(seal)];
    // This has to stop the test on a mismatch, because the loop below indexes the recorded vectors
    // up to n.
    ASSERT_EQ(static_cast<int>(d.bubbleFrames.size()), n);
    for (int k = 1; k <= n; ++k) {
      EXPECT_EQ(d.bubbleFrames[static_cast<size_t>(k - 1)], 15 + (k - 1) * s) << "bubble " << k;
      const OrderEntry& line = order[static_cast<size_t>(k - 1)];
      // Patties share one bubble picture, whereas the ticket line keeps the entry's own tag.
      EXPECT_EQ(d.said[static_cast<size_t>(k - 1)], line.isPatty() ? "pattybubble" : line.tag);
      EXPECT_EQ(d.ticketLines[static_cast<size_t>(k - 1)], line.tag);
    }
    EXPECT_EQ(d.hiddenFrame, 15 + n * s);
    EXPECT_EQ(d.requestFrame, 30 + n * s);
    // The customer stays until the switch frame, then walks off as the
    // ticket is finished.
    EXPECT_EQ(customer->clip->parent()->name(), "customer_holder");
    ASSERT_TRUE(h.stepUntil([&] { return !counter().isActive; }, 20));
    EXPECT_EQ(customer->currentLine, Customer::LEAVE_LINE);
    EXPECT_FALSE(written->isDrawingOrder);
    ASSERT_TRUE(at("order"));
    // The next customer, at once.
    customers().spawnCustomer();
  }
}

TEST_F(Counter, APattyLineShowsItsCookClock) {
  startDay(2);
  ASSERT_TRUE(customerAtCounter());
  std::shared_ptr<Customer> customer = customers().orderline.front();
  // The order is replaced before the press, so that the dictation starts from these four lines.
  customer->order = {{"bun_heel", {}}, {"patty", 2}, {"patty", 4}, {"patty", 6}};
  pressTakeOrder();
  struct Step {
    std::string label;
    bool clock;
    double hand;
    int gray;
  };
  // The hand turns 45 degrees per unit of the patty's number, and the gray frame is half that
  // number plus one: 4 gives 180 degrees and frame 3.
  const Step steps[] = {{"bun_heel", false, 0, 0}, {"pattybubble", true, 90, 2}, {"pattybubble", true, 180, 3},
                        {"pattybubble", true, 270, 4}};
  for (const Step& step : steps) {
    // Counting again in each round makes the wait end on the next new line, not on one already
    // shown.
    const size_t before = testsupport::shownLines(*ticket()).size();
    ASSERT_TRUE(h.stepUntil([&] { return testsupport::shownLines(*ticket()).size() > before; }, 60));
    SCOPED_TRACE(step.label + " " + std::to_string(step.hand));
    EXPECT_EQ(part("bubble.clip")->currentLabel(), step.label);
    auto clock = part("bubble.clip.clock");
    EXPECT_EQ(clock->visible(), step.clock);
    if (!step.clock) continue;
    // The remainder compares angles modulo a full turn, so a rotation reported as -90 also matches
    // 270.
    EXPECT_NEAR(std::remainder(clock->getChildByName("clockhand")->rotation() - step.hand, 360), 0, 1e-9);
    EXPECT_EQ(clock->child<rt::Clip>("gray")->currentFrame(), step.gray);
    EXPECT_EQ(clock->getChildByName("color")->mask(), clock->getChildByName("masker"));
  }
}

TEST_F(Counter, TheCardShowsTheCustomersNameStarsAndSeal) {
  startDay(2);
  ASSERT_TRUE(customerAtCounter());
  const int number = customers().orderline.front()->customerType;
  game().userData->earnCustomerStar(number, 3);
  game().userData->earnCustomerSeal(number, 2);
  std::shared_ptr<Customer> customer = pressTakeOrder();
  EXPECT_EQ(counter().clip->find<rt::TextField>("customername_txt")->text(), customer->customerName);
  // Frame 2 is an earned star and frame 1 an empty one, so three stars earned fill the first three
  // of five.
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(part("stars.star" + std::to_string(i))->currentFrame(), i <= 3 ? 2 : 1) << i;
  EXPECT_TRUE(part("stars.currentseal")->visible());
  EXPECT_EQ(part("stars.currentseal")->currentFrame(), 2);
  EXPECT_EQ(part("stars.award")->currentFrame(), 1);
  EXPECT_EQ(part("bubble")->currentLabel(), customer->isCloser ? "closer" : "normal");
}

TEST(CounterSky, TheSkyFollowsTheTimeOfDay) {
  struct Case {
    double share;
    int frame;
  };
  // Each upper bound belongs to the earlier frame: 0.2 still gives 1 and 0.2001 gives 2. A share
  // above 1 stays on the last frame.
  for (const Case& c : {Case{0, 1}, Case{0.2, 1}, Case{0.2001, 2}, Case{0.35, 2}, Case{0.36, 3}, Case{0.5, 3},
                        Case{0.51, 4}, Case{0.65, 4}, Case{0.66, 5}, Case{0.8, 5}, Case{0.81, 6}, Case{0.98, 6},
                        Case{0.981, 7}, Case{1.2, 7}}) {
    EXPECT_EQ(TakeOrderScreen::skyFrame(c.share), c.frame) << c.share;
  }
}

TEST_F(Counter, TheSkyIsSetWhenTheOrderIsTaken) {
  startDay(2);
  ASSERT_TRUE(customerAtCounter());
  // A share of 0.7 lies well inside the band of frame 5, so the few frames spent on the way to the
  // counter do not change the result.
  game().controls->gameplayTimer = 0.7 * game().timePerDay;
  pressTakeOrder();
  EXPECT_EQ(part("bg")->currentFrame(), 5);
}

TEST_F(Counter, TheCriticsHintComesFirstThenTheClosersOnce) {
  startDay(2);
  ASSERT_TRUE(customerAtCounter());
  varovaZadi::UserData& user = *game().userData;
  // Customer 1 is the food critic and a closer; 3 another closer; 20 neither.
  struct Visit {
    int customer;
    std::string hint;
  };
  // The order of visits matters, because the hints already given are remembered in the user data.
  // Customer 1 uses up the critic's hint and then the closers', which leaves none for customer 3
  // or for a third visit.
  for (const Visit& v : {Visit{20, "none"}, Visit{1, "critic"}, Visit{1, "closer"}, Visit{3, "none"}, Visit{1, "none"}}) {
    SCOPED_TRACE("customer " + std::to_string(v.customer));
    auto visitor = std::make_shared<Customer>(game(), v.customer);
    counter().currentCustomer = visitor;
    counter().initializeOrder();
    EXPECT_EQ(hud().whichContextTraining, v.hint);
    // Without this the hint would still be up when the next visit is checked. The counter also
    // lets go of the visitor before it is destroyed.
    hud().removeContextTraining();
    counter().currentCustomer.reset();
    visitor->destroy();
  }
  EXPECT_TRUE(user.hasTrainedCritic);
  EXPECT_TRUE(user.hasTrainedCloser);
}

TEST_F(Counter, TheWorkersPlayTheirTakingOrderLabels) {
  game().userData->whichCharacter = "loretta";
  startDay(2);
  pressTakeOrder();
  EXPECT_FALSE(part("dwight")->visible());
  EXPECT_TRUE(part("loretta")->visible());
  EXPECT_EQ(part("loretta")->currentLabel(), "starttakeorder");
  // The label is read on the first frame above and again once a line is written, which shows the
  // change from the opening pose to the dictation's.
  ASSERT_TRUE(h.stepUntil([&] { return !testsupport::shownLines(*ticket()).empty(); }, 30));
  EXPECT_EQ(part("loretta")->currentLabel(), "takeorder");
  ASSERT_TRUE(counter().hat.hatClipFront);
  EXPECT_EQ(counter().hat.hatClipFront->currentLabel(), "back");
}

}  // namespace
