/*
 * Checks which step comes next on the way into a day: the parade, pay day, a new customer, a new
 * topping and at last the day itself. One test gives firstStep a state and a step to start from,
 * the other asks stepAfter what follows a step that was just shown. Both work on plain values, so
 * no game has to run.
 */
#include "varovaZadi/core/DayStartChain.h"

#include <gtest/gtest.h>

using varovaZadi::DayStartChain;
using varovaZadi::DayStartState;
using varovaZadi::DayStartStep;

namespace {

using S = DayStartStep;

struct Case {
  const char* what;
  DayStartState state;
  DayStartStep from;
  DayStartStep expected;
};

}  // namespace

// Each screen of the chain starts its tests one step past itself, so a row
// names the state and where the tests start (the panel starts at the parade).
TEST(DayStartChain, TakesTheFirstStepFromWhereItStartsWhoseTestHolds) {
  const DayStartState all{true, true, true, true};
  // The four flags of a state stand for parade, pay day, customer and topping, in that order. In
  // the last row pay day is due but lies before the start, the customer is not due, and so the
  // topping is found.
  const Case cases[] = {
      {"nothing due: straight to the day", {}, S::parade, S::startDay},
      {"the parade first of all", all, S::parade, S::parade},
      {"after the parade, pay day", all, S::payDay, S::payDay},
      {"after pay day, the new customer", all, S::newCustomer, S::newCustomer},
      {"after the customer, the topping", all, S::newTopping, S::newTopping},
      {"after the topping, the day", all, S::startDay, S::startDay},
      {"parade watched, pay day", {false, true, true, true}, S::parade, S::payDay},
      {"no pay day: the customer", {false, false, true, true}, S::parade, S::newCustomer},
      {"topping only", {false, false, false, true}, S::parade, S::newTopping},
      {"parade due but the chain is past it", {true, false, false, false}, S::payDay, S::startDay},
      {"pay day then the topping", {false, true, false, true}, S::newCustomer, S::newTopping},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DayStartChain::firstStep(c.state, c.from), c.expected);
  }
}

TEST(DayStartChain, AScreenGoesOnWithTheNextStepThatApplies) {
  const DayStartState payAndTopping{false, true, false, true};
  EXPECT_EQ(DayStartChain::stepAfter(payAndTopping, S::parade), S::payDay);
  EXPECT_EQ(DayStartChain::stepAfter(payAndTopping, S::payDay), S::newTopping);
  EXPECT_EQ(DayStartChain::stepAfter(payAndTopping, S::newTopping), S::startDay);
  // The day is the end of the chain and follows itself.
  EXPECT_EQ(DayStartChain::stepAfter(payAndTopping, S::startDay), S::startDay);
}
