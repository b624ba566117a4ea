#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/platform/Platform.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/TrainingRules.h"

using varovaZadi::TrainingRules;

namespace {

bool in(const std::set<int>& steps, int step) { return steps.count(step) == 1; }

// Every gate of the tutorial over every step, and the steps just outside
// it, against the lists a new player is led through.
TEST(TrainingRules, EachPressActsOnlyAtItsSteps) {
  const std::set<int> grillButton = {1, 8}, buildButton = {2, 16}, orderButton = {3, 25};
  const std::set<int> tickets = {7, 9, 23};
  const std::set<int> forcedSlot = {10, 11, 12, 13, 14}, heldStill = {11, 12, 13, 14};
  const std::set<int> toppings = {17, 18, 19, 20, 21, 22};
  for (int step = 0; step <= 26; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    EXPECT_EQ(TrainingRules::stationButtonActs(step, "grill"), in(grillButton, step));
    EXPECT_EQ(TrainingRules::stationButtonActs(step, "build"), in(buildButton, step));
    EXPECT_EQ(TrainingRules::stationButtonActs(step, "order"), in(orderButton, step));
    EXPECT_FALSE(TrainingRules::stationButtonActs(step, "drink"));
    EXPECT_EQ(TrainingRules::ticketCanBeTaken(step), in(tickets, step));
    EXPECT_EQ(TrainingRules::customerComes(step), step == 4);
    // A raw patty: at step 10 always, then only onto an empty grill until
    // the patty has gone to the cooked stack.
    EXPECT_EQ(TrainingRules::rawPattyComes(step, 1), step == 10);
    EXPECT_EQ(TrainingRules::rawPattyComes(step, 0), step >= 10 && step <= 15);
    EXPECT_EQ(TrainingRules::slotIsForced(step), in(forcedSlot, step));
    EXPECT_EQ(TrainingRules::pattyHeldStill(step), in(heldStill, step));
    EXPECT_EQ(TrainingRules::pattyPressOnlyWarns(step), step == 12);
    EXPECT_EQ(TrainingRules::cookedStackTakes(step), step == 15);
    EXPECT_EQ(TrainingRules::toppingButtonActs(step, "cheese"), in(toppings, step));
    EXPECT_EQ(TrainingRules::toppingButtonActs(step, "tomato"), in(toppings, step));
    EXPECT_EQ(TrainingRules::toppingButtonActs(step, "bun_top"), step == 22);
  }
}

TEST(TrainingRules, OnlyTheListedArrivalsEndAStep) {
  const struct {
    const char* station;
    std::set<int> steps;
  } arrivals[] = {
      {"grill", {1, 8}}, {"build", {2, 16, 24}}, {"order", {3, 6, 25}}, {"takeOrder", {}}, {"giveOrder", {}}};
  for (const auto& a : arrivals) {
    for (int step = 0; step <= 26; ++step) {
      EXPECT_EQ(TrainingRules::arrivalEnds(step, a.station), in(a.steps, step)) << a.station << " at step " << step;
    }
  }
}

// The game's own state drives the same rules, and with the tutorial off
// every press acts as on any day.
TEST(TrainingRules, InPlayTheStepEndsOnlyOnItsOwnAction) {
  rt::TestPlatform platform;
  varovaZadi::GameModule game(platform.stores, platform.random);
  game.training = true;
  game.totalCookTime = 4200;
  using A = TrainingRules::Action;

  game.trainingStep = 17;
  EXPECT_FALSE(TrainingRules::complete(game, A::PartOnBurger, "cheese"));  // out of order: accepted, no step
  EXPECT_FALSE(TrainingRules::complete(game, A::Squirt, "bun_heel"));
  EXPECT_TRUE(TrainingRules::complete(game, A::PartOnBurger, "bun_heel"));
  EXPECT_EQ(game.trainingStep, 18);
  EXPECT_TRUE(TrainingRules::complete(game, A::PartOnBurger, "patty"));
  game.trainingStep = 21;
  EXPECT_FALSE(TrainingRules::complete(game, A::Squirt, "ketchup"));
  EXPECT_TRUE(TrainingRules::complete(game, A::Squirt, "mustard"));
  EXPECT_EQ(game.trainingStep, 22);

  // Waiting on the grill ends once the total reaches 3/16, then 3/8, of 4200.
  game.trainingStep = 12;
  EXPECT_FALSE(TrainingRules::cooked(game, 787));
  EXPECT_TRUE(TrainingRules::cooked(game, 789));
  EXPECT_EQ(game.trainingStep, 13);
  EXPECT_FALSE(TrainingRules::cooked(game, 789));  // flipping waits for its tap
  game.trainingStep = 14;
  EXPECT_FALSE(TrainingRules::cooked(game, 1574));
  // A slow flip: the mark was passed before the step began, and its first
  // cooking frame ends it.
  EXPECT_TRUE(TrainingRules::cooked(game, 1900));
  EXPECT_EQ(game.trainingStep, 15);

  game.trainingStep = 25;
  EXPECT_FALSE(TrainingRules::arrived(game, "grill"));
  EXPECT_TRUE(TrainingRules::arrived(game, "order"));
  EXPECT_EQ(game.trainingStep, 26);
  EXPECT_FALSE(game.training);

  EXPECT_FALSE(TrainingRules::complete(game, A::TicketToRail));
  for (int step : {1, 12, 25}) {
    game.trainingStep = step;
    EXPECT_TRUE(TrainingRules::stationButtonActs(game, "build"));
    EXPECT_TRUE(TrainingRules::ticketCanBeTaken(game));
    EXPECT_TRUE(TrainingRules::rawPattyComes(game, 3));
    EXPECT_TRUE(TrainingRules::toppingButtonActs(game, "bun_top"));
    EXPECT_TRUE(TrainingRules::cookedStackTakes(game));
    EXPECT_TRUE(TrainingRules::trashTakes(game) && TrainingRules::boosterWorks(game));
    EXPECT_FALSE(TrainingRules::slotIsForced(game) || TrainingRules::pattyHeldStill(game));
  }
}

}  // namespace
