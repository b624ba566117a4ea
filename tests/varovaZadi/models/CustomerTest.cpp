/*
 * Runs customers through the lobby's three lines: they walk in to order, leave round the back once
 * the order is taken, and wait until served and deleted. The tests drive the manager and the
 * screens directly, step the game frame by frame and read positions, labels and line membership.
 * The lines share the manager's lists, so taking a customer out of one shifts the others up. A
 * last test reads an order's patties without any lobby.
 */
#include <gtest/gtest.h>

#include <memory>

#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Random.h"
#include "support/GameHarness.h"
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/OrderScreen.h"
#include "varovaZadi/screens/TakeOrderScreen.h"

using testsupport::GameHarness;
using varovaZadi::Customer;

namespace {

// A running day 2 on a 4:3 screen, its lineup replaced by chosen customers
// and nobody spawned on a timer.
class CustomerWalkTest : public ::testing::Test {
 protected:
  CustomerWalkTest() : h(1024, 768) {
    g().userData->createNewSlot(1, "Pim");
    g().userData->currentDay = 2;
    g().removeSplashScreen();
    g().setupGame();
    // The lineup is swapped after setupGame and before startGame, because the first customer
    // already stands in orderline when a test body begins.
    g().customerManager->customerLineup = {9, 10, 13, 14};
    g().startGame();
    // All three timings are pushed out of reach, so every further customer comes from a test's own
    // spawnCustomer call.
    manager().spawnTiming = manager().minSpawnTiming = manager().firstSpawnTiming = 1e9;
  }
  varovaZadi::GameModule& g() { return *h.game; }
  varovaZadi::CustomerManager& manager() { return *g().customerManager; }
  bool standing(size_t i) { return manager().orderline.size() > i && !manager().orderline[i]->isWalking; }

  GameHarness h;
};

TEST_F(CustomerWalkTest, TheFrontCustomerWalksInAndOnlyItBringsUpTheBubble) {
  Customer& first = *manager().orderline[0];
  // The walk to the counter takes 134 frames: the customer still walks after 133 and stands after
  // one more.
  h.step(133);
  EXPECT_TRUE(first.isWalking);
  h.step(1);
  EXPECT_FALSE(first.isWalking);
  EXPECT_EQ(first.clip->x(), 105);
  EXPECT_EQ(first.clip->currentLabel(), "stand");
  EXPECT_TRUE(g().orderScreen->isTakeOrderBubbleShown());
  // The bubble is hidden first, so if it showed later, the second customer's arrival would have
  // brought it up.
  g().orderScreen->hideTakeOrderBubble();
  manager().spawnCustomer();
  ASSERT_TRUE(h.stepUntil([&] { return standing(1); }));
  // Slots in the order line lie 85 apart: 105 + 85 = 190.
  EXPECT_EQ(manager().orderline[1]->clip->x(), 190);
  EXPECT_FALSE(g().orderScreen->isTakeOrderBubbleShown());
  // Paused, nobody walks.
  manager().spawnCustomer();
  g().isPaused = true;
  const double x = manager().orderline[2]->clip->x();
  h.step(5);
  EXPECT_EQ(manager().orderline[2]->clip->x(), x);
  g().isPaused = false;
}

// A bot finds a customer by name wherever it walks, and the kitchen's pieces
// by a name each keeps for its life.
TEST_F(CustomerWalkTest, CustomersAndPattiesCarryNamesThatLastWhileTheyLive) {
  Customer& first = *manager().orderline[0];
  const std::string name = first.clip->name();
  // Searching backwards from position 0 can match at the very start alone, which makes this a
  // prefix test.
  EXPECT_EQ(name.rfind("customer_", 0), 0u) << name;
  EXPECT_EQ(name.find_first_of(" .[<"), std::string::npos) << name;
  manager().spawnCustomer();
  EXPECT_NE(manager().orderline[1]->clip->name(), name);
  // 140 frames outlast the 134-frame walk, so the name is compared again once the customer stands.
  h.step(140);
  EXPECT_EQ(first.clip->name(), name);
  EXPECT_EQ(h.driver().find(name), first.clip);
}

TEST_F(CustomerWalkTest, OrderingSendsTheCustomerRoundToTheWaitLineAndTheLineClosesUp) {
  ASSERT_TRUE(h.stepUntil([&] { return standing(0); }));
  manager().spawnCustomer();
  ASSERT_TRUE(h.stepUntil([&] { return standing(1); }));
  // A shared pointer is kept because index 0 of orderline belongs to the next customer as soon as
  // this one has ordered.
  std::shared_ptr<Customer> first = manager().orderline[0];
  g().orderScreen->hideTakeOrderBubble();
  g().takeOrderScreen->activateScreen();
  EXPECT_EQ(first->clip->parent()->name(), "customer_holder");
  EXPECT_EQ(first->clip->scaleX(), 1.14);
  g().takeOrderScreen->deactivateScreen();
  // Mirrored in the leave line, its logo on its second frame; the second
  // customer jumps to the counter slot and brings up the bubble.
  EXPECT_EQ(first->currentLine, Customer::LEAVE_LINE);
  // A negative x scale mirrors the figure; the sign turns positive again once it stands in the
  // wait line.
  EXPECT_EQ(first->clip->scaleX(), -0.6);
  EXPECT_GT(first->clip->x(), 152);
  EXPECT_EQ(manager().orderline.size(), 1u);
  EXPECT_EQ(manager().orderline[0]->clip->x(), 105);
  EXPECT_TRUE(g().orderScreen->isTakeOrderBubbleShown());
  ASSERT_TRUE(h.stepUntil([&] { return first->currentLine == Customer::WAIT_LINE && !first->isWalking; }));
  EXPECT_EQ(first->clip->x(), 141);
  EXPECT_EQ(first->clip->scaleX(), 0.6);
  EXPECT_EQ(manager().getWaitingCustomer(first->customerType), first);
  EXPECT_EQ(manager().getWaitingCustomer(99), nullptr);
}

TEST_F(CustomerWalkTest, ACustomerServedFromTheLeaveLineTakesAWaitSlotAndTheOthersCloseUp) {
  // With the customer from startGame these three use up the lineup of four.
  for (int i = 0; i < 3; ++i) manager().spawnCustomer();
  ASSERT_TRUE(h.stepUntil([&] { return standing(0) && standing(1) && standing(2) && standing(3); }));
  // The first two order; the second is served before its walk ends.
  for (int i = 0; i < 2; ++i) {
    g().takeOrderScreen->activateScreen();
    g().takeOrderScreen->deactivateScreen();
  }
  ASSERT_EQ(manager().leaveline.size(), 2u) << manager().orderline.size() << " " << manager().waitline.size();
  std::shared_ptr<Customer> second = manager().leaveline[1];
  // The lookup does more than search: a customer still in the leave line is moved to the wait line
  // before it is returned, as the next check shows.
  EXPECT_EQ(manager().getWaitingCustomer(second->customerType), second);
  EXPECT_EQ(second->currentLine, Customer::WAIT_LINE);
  second->moveToReceiveOrder();
  EXPECT_EQ(second->clip->currentLabel(), "look");
  std::shared_ptr<Customer> first = manager().leaveline[0];
  ASSERT_TRUE(h.stepUntil([&] { return first->currentLine == Customer::WAIT_LINE && !first->isWalking; }));
  // The second customer already holds the first wait slot at 141, so the first one to order ends
  // one slot of 85 further on.
  EXPECT_EQ(first->clip->x(), 141 + 85);
  manager().deleteCustomer(second.get());
  // Deletion drops the clip even though the test still holds the customer, and the one behind
  // moves up to 141 without a step in between.
  EXPECT_FALSE(second->clip);
  EXPECT_EQ(first->clip->x(), 141);
  ASSERT_EQ(manager().waitline.size(), 1u);
  manager().deleteCustomer(first.get());
  EXPECT_TRUE(manager().waitline.empty());
}

TEST_F(CustomerWalkTest, ACustomerDeletedFromItsFiguresOwnFrameScriptGoesSafely) {
  std::shared_ptr<Customer> c = manager().orderline[0];
  g().giveOrderScreen->activateScreen();
  // Moving it straight between the lines skips the ordering walk, so the reaction can start at
  // once.
  manager().move(*c, varovaZadi::LobbyLine::Order, varovaZadi::LobbyLine::Wait);
  c->moveToReceiveOrder();
  rt::Clip* figure = c->clip.get();
  int ran = 0;
  // As a station might: the reaction's end deletes the customer.
  figure->addFrameScript(figure->frameOfLabel("look") + 5, [&] {
    ++ran;
    manager().deleteCustomer(c.get());
    // This gives up the test's own reference while the figure's script is still running, so the
    // customer may lose its last owner in the middle of its own frame.
    c.reset();
  });
  h.step(10);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(manager().waitline.empty());
}

TEST(CustomerOrder, TheLongestPattyIsTheHighestCookLevel) {
  rt::MemoryStoreProvider stores;
  rt::ScriptedRandom random;
  varovaZadi::GameModule game(stores, random);
  game.createModels();
  Customer c(game, 9);
  c.order = {{"bun_heel", {}}, {"patty", 2}, {"patty", 6}, {"patty", 4}, {"bun_top", {}}};
  // Level 6 stands between 2 and 4, so taking the first or the last patty would fail. An order
  // without patties gives 0.
  EXPECT_EQ(c.getLongestPattyTime(), 6);
  c.order = {{"bun_heel", {}}, {"bun_top", {}}};
  EXPECT_EQ(c.getLongestPattyTime(), 0);
  c.destroy();
}

}  // namespace
