/*
 * Checks how a day's customers are picked, timed and moved between the shop's lines. Tests of the
 * lineup set up the save slot first, because the lineup is drawn up while the manager is being
 * constructed. They then build a loose manager with make(), while tests that put customers in
 * lines use the game's own manager through day(). The timed tests write straight to the gameplay
 * clock and call updateManager() by hand, so time passes only as far as a test says.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/models/Customer.h"

using varovaZadi::CustomerManager;
using varovaZadi::LobbyLine;

namespace {

// A bare game module with the real roster and a fresh slot: the lineup and
// the spawn schedule need no display.
class CustomerManagerTest : public ::testing::Test {
 protected:
  CustomerManagerTest() {
    game.createModels();
    game.userData->createNewSlot(1, "Pim");
    game.userData->currentDay = 2;
  }
  varovaZadi::UserData& user() { return *game.userData; }
  // Unlocks exactly these regulars, each already visited.
  void unlockOnly(const std::vector<int>& regulars) {
    // Entries below 8 keep their flags. The day's closers come from there, so even an empty list
    // leaves a closer available.
    for (size_t n = 8; n < user().customers.size(); ++n) user().customers[n].unlocked = false;
    for (int n : regulars) {
      user().customers[static_cast<size_t>(n)].unlocked = true;
      // A first day of 0 marks a customer as never seen, which would claim the opening place and
      // set showNewCustomer.
      user().customers[static_cast<size_t>(n)].firstDay = 1;
    }
  }
  // With nothing left to reveal, no topping can pull a particular customer forward in the lineup.
  void revealEveryTopping() { std::fill(user().toppingsRevealed.begin(), user().toppingsRevealed.end(), 1); }
  std::unique_ptr<CustomerManager> make() { return std::make_unique<CustomerManager>(game); }
  // The day's manager, whose lines the customers join.
  CustomerManager* day() {
    game.customerManager.release();
    return &game.customerManager.make();
  }

  // The game is built from references to the stores and the random source, so both must be
  // declared before it and outlive it.
  rt::MemoryStoreProvider stores;
  rt::ScriptedRandom random;
  varovaZadi::GameModule game{stores, random};
};

TEST_F(CustomerManagerTest, TheTutorialDayHasItsTwoCustomers) {
  user().currentDay = 1;
  game.training = true;
  EXPECT_EQ(make()->customerLineup, (std::vector<int>{11, 12}));
}

TEST_F(CustomerManagerTest, TheTutorialCallsItsCustomersInAndNothingIsTimed) {
  user().currentDay = 1;
  game.training = true;
  game.trainingStep = 1;
  game.controls.make();
  // A reference, so writing to it moves the very timer that the manager reads.
  double& clock = game.controls->gameplayTimer;
  CustomerManager* m = day();
  m->startSpawningCustomers();
  EXPECT_EQ(m->totalCustomers, 0);
  // However long the first steps take, nobody comes before step 4.
  for (int step = 1; step <= 3; ++step) {
    game.trainingStep = step;
    clock += 5000;
    m->updateManager();
  }
  EXPECT_EQ(m->totalCustomers, 0);
  game.trainingStep = 4;
  m->updateManager();
  // The second update in the same step shows that step 4 calls in one customer and not one per
  // frame.
  m->updateManager();
  ASSERT_EQ(m->totalCustomers, 1);
  EXPECT_EQ(m->orderline.front()->customerType, 11);
  // Once the tutorial is over the second walks in on the next frame.
  game.trainingStep = 12;
  game.training = false;
  m->updateManager();
  ASSERT_EQ(m->totalCustomers, 2);
  EXPECT_EQ(m->orderline.back()->customerType, 12);
  // Both tutorial customers have come by now, so a further frame must add nobody.
  m->updateManager();
  EXPECT_EQ(m->totalCustomers, 2);
  m->destroy();
}

TEST_F(CustomerManagerTest, LineupSizeFollowsTheRankAndEndsWithTheDaysCloser) {
  // Fourteen regulars are more than the longest lineup needs, so the pool can't be what limits the
  // size.
  unlockOnly({8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21});
  revealEveryTopping();
  // The closers repeat every seven days: day 7 gives 7, day 8 gives 1, day 9 gives 2 and day 14
  // gives 7 again. The size grows with rank and stays at 10 from rank 10 to rank 25.
  const struct {
    double rank, day;
    size_t size;
    int closer;
  } cases[] = {{1, 2, 4, 2}, {2, 3, 5, 3}, {4, 7, 6, 7}, {9, 8, 9, 1}, {10, 9, 10, 2}, {25, 14, 10, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rank);
    user().myRank = c.rank;
    user().currentDay = c.day;
    const auto m = make();
    ASSERT_EQ(m->customerLineup.size(), c.size);
    EXPECT_EQ(m->customerLineup.back(), c.closer);
    std::vector<int> sorted = m->customerLineup;
    // Sorting a copy brings equal numbers side by side, where adjacent_find can see them.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a customer twice";
    EXPECT_FALSE(m->showNewCustomer);
  }
}

TEST_F(CustomerManagerTest, ANewCustomerOpensTheDayAndOneOrderingTheNewToppingFollows) {
  unlockOnly({9, 10, 11, 12, 13, 14});
  revealEveryTopping();
  // Bacon is to be shown off; customer 10 orders it, 12 does not.
  const auto& tags = user().toppingIndexes;
  // The tags are C strings, so string_view is needed to compare their text and not their
  // addresses. With no match the index equals the number of tags, which the assertion below is
  // there to catch before it is used.
  const int bacon = static_cast<int>(
      std::find_if(tags.begin(), tags.end(), [](const char* t) { return std::string_view(t) == "bacon"; }) - tags.begin());
  ASSERT_LT(static_cast<size_t>(bacon), user().toppingsUnlocked.size());
  user().toppingsUnlocked[static_cast<size_t>(bacon)] = 1;
  user().toppingsRevealed[static_cast<size_t>(bacon)] = 0;
  user().customers[12].unlocked = true;
  user().customers[12].firstDay = 0;  // unlocked, never seen
  const auto m = make();
  ASSERT_GE(m->customerLineup.size(), 3u);
  EXPECT_EQ(m->customerLineup[0], 12);
  EXPECT_EQ(m->customerLineup[1], 10);
  EXPECT_TRUE(m->showNewCustomer);
  EXPECT_EQ(m->showNewCustomerNum, 12);
}

TEST_F(CustomerManagerTest, AnEmptyPoolGivesAShorterDayThatStillEndsWithTheCloser) {
  unlockOnly({});
  revealEveryTopping();
  // Rank 10 asks for ten customers, so the short lineups below come from the empty pool. Day 2
  // supplies closer 2.
  user().myRank = 10;
  const auto m = make();
  EXPECT_EQ(m->customerLineup, (std::vector<int>{2}));
  unlockOnly({9});
  EXPECT_EQ(make()->customerLineup, (std::vector<int>{9, 2}));
}

TEST_F(CustomerManagerTest, SpawnsComeOnTheirGapsAndNeverAfterTheLineup) {
  game.controls.make();
  double& clock = game.controls->gameplayTimer;
  // Up to eight customers the gap is 1500. In the longer cases each one beyond eight takes off
  // 150, so nine gives 1350 and ten gives 1200.
  const struct {
    size_t size;
    double timing;
  } cases[] = {{2, 1500}, {8, 1500}, {9, 1350}, {10, 1200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.size);
    clock = 0;
    CustomerManager* m = day();
    // The lineup must be replaced before spawning starts, because startSpawningCustomers() works
    // out the gap from its size.
    m->customerLineup.assign(c.size, 0);
    for (size_t i = 0; i < c.size; ++i) m->customerLineup[i] = 9 + static_cast<int>(i);
    m->startSpawningCustomers();
    EXPECT_EQ(m->spawnTiming, c.timing);
    EXPECT_EQ(m->minSpawnTiming, std::min(1200.0, c.timing));
    EXPECT_EQ(m->totalCustomers, 1);  // the first at once
    // With the order line never emptying, each comes a full gap later.
    while (m->totalCustomers < static_cast<int>(c.size)) {
      const int before = m->totalCustomers;
      clock += 1;
      m->updateManager();
      if (m->totalCustomers > before) {
        // The clock moves by one per update, so an arrival even one frame early or late fails. For
        // nine customers the second comes at 1350 and the third at 2700.
        EXPECT_EQ(clock, before * c.timing);
      }
    }
    clock += 5000;
    m->updateManager();
    // Even a direct call past the end of the lineup must not record a spawn. With two customers
    // the last spawn stays at 1500 although the clock stands at 6500.
    m->spawnCustomer();
    EXPECT_EQ(m->lastSpawnTime, (c.size - 1) * c.timing);
    m->destroy();
  }
}

TEST_F(CustomerManagerTest, ACustomerMovesFromWhereverItStandsToTheBackOfAnotherLine) {
  CustomerManager* m = day();
  for (int number : {9, 10, 11}) m->addCustomer(number);
  const auto numbers = [m](LobbyLine which) {
    std::vector<int> out;
    for (const auto& c : m->line(which)) out.push_back(c->customerType);
    return out;
  };
  EXPECT_EQ(numbers(LobbyLine::Order), (std::vector<int>{9, 10, 11}));
  m->move(*m->orderline[1], LobbyLine::Order, LobbyLine::Leave);
  m->move(*m->orderline[0], LobbyLine::Order, LobbyLine::Leave);
  // By now the leave line holds 10 and then 9, so index 1 is customer 9.
  m->move(*m->leaveline[1], LobbyLine::Leave, LobbyLine::Wait);
  EXPECT_EQ(numbers(LobbyLine::Order), (std::vector<int>{11}));
  EXPECT_EQ(numbers(LobbyLine::Leave), (std::vector<int>{10}));
  EXPECT_EQ(numbers(LobbyLine::Wait), (std::vector<int>{9}));
  // Comparing addresses proves that line() hands out the member itself and not a copy.
  EXPECT_EQ(&m->line(LobbyLine::Wait), &m->waitline);
  m->destroy();
}

TEST_F(CustomerManagerTest, AnEmptyShopOrAnEmptyCounterBringsTheNextCustomerEarly) {
  game.controls.make();
  double& clock = game.controls->gameplayTimer;
  CustomerManager* m = day();
  m->customerLineup = {9, 10, 11, 12};
  m->startSpawningCustomers();
  // The first has ordered and waits: the second may come after 750 frames.
  m->move(*m->orderline.front(), LobbyLine::Order, LobbyLine::Wait);
  clock = 749;
  m->updateManager();
  EXPECT_EQ(m->totalCustomers, 1);
  clock = 750;
  m->updateManager();
  EXPECT_EQ(m->totalCustomers, 2);
  // Later ones after 1200 once the counter is free; an empty shop at once.
  m->move(*m->orderline.front(), LobbyLine::Order, LobbyLine::Wait);
  clock = 750 + 1199;
  m->updateManager();
  EXPECT_EQ(m->totalCustomers, 2);
  clock = 750 + 1200;
  m->updateManager();
  EXPECT_EQ(m->totalCustomers, 3);
  // This empties the lines but keeps the lineup and the count, so the fourth customer can still
  // come, one frame later.
  m->destroy();
  clock += 1;
  m->updateManager();
  EXPECT_EQ(m->totalCustomers, 4);
  // Out of customers: the first form lets one wait, the second none.
  m->move(*m->orderline.front(), LobbyLine::Order, LobbyLine::Wait);
  EXPECT_TRUE(m->outOfCustomers());
  EXPECT_FALSE(m->outOfCustomers(true));
  m->destroy();
}

}  // namespace
