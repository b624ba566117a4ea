/*
 * Decides which screen comes next before a day begins. read() gathers the conditions from the game
 * into plain flags, firstStep() walks the steps in enum order until one applies, and showFrom()
 * joins the two and opens the result. stepAfter() is the same search begun one step past the
 * screen just played. Since the search uses only the flags, it can be run without a game.
 */
#include "varovaZadi/core/DayStartChain.h"

#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/CustomerManager.h"

namespace varovaZadi {

namespace {

bool holds(const DayStartState& state, DayStartStep step) {
  switch (step) {
    case DayStartStep::parade: return state.paradeDue;
    case DayStartStep::payDay: return state.payday;
    case DayStartStep::newCustomer: return state.newCustomerDue;
    case DayStartStep::newTopping: return state.toppingDue;
    case DayStartStep::startDay: return true;
  }
  return true;
}

}  // namespace

DayStartStep DayStartChain::firstStep(const DayStartState& state, DayStartStep from) {
  // Relies on the enum's values being consecutive with startDay last. With only toppingDue set and
  // a start at payDay (2), steps 2 and 3 fail and newTopping (4) is returned.
  for (int step = static_cast<int>(from); step < static_cast<int>(DayStartStep::startDay); ++step) {
    if (holds(state, static_cast<DayStartStep>(step))) return static_cast<DayStartStep>(step);
  }
  return DayStartStep::startDay;
}

DayStartStep DayStartChain::stepAfter(const DayStartState& state, DayStartStep played) {
  // The last step answers with itself, so adding one never makes a value outside the enum.
  if (played == DayStartStep::startDay) return DayStartStep::startDay;
  return firstStep(state, static_cast<DayStartStep>(static_cast<int>(played) + 1));
}

DayStartState DayStartChain::read(const GameModule& game) {
  DayStartState state;
  if (const UserData* user = game.userData.get()) {
    const int mascot = game.customerData ? game.customerData->getCustomerTotal() : 0;
    // The customer total is used directly as an index, so it must lie inside the list: a total of
    // 40 needs at least 41 entries. Without customer data it is 0, and no parade is due.
    const bool mascotUnlocked = mascot > 0 && mascot < static_cast<int>(user->customers.size()) &&
                                user->customers[static_cast<size_t>(mascot)].unlocked;
    state.paradeDue = mascotUnlocked && !user->didShowParade;
    state.payday = user->isPayday();
    state.toppingDue = user->getToppingToReveal() != "none";
  }
  if (const CustomerManager* customers = game.customerManager.get()) {
    state.newCustomerDue = customers->showNoVantu || customers->showNewCustomer;
  }
  // Whatever data is absent leaves its flags false, so the chain then passes over those screens.
  return state;
}

void DayStartChain::showFrom(GameModule& game, DayStartStep from) {
  // The state is read anew on each call, so a change made by the screen just played counts in the
  // choice.
  switch (firstStep(read(game), from)) {
    case DayStartStep::parade: game.showParadeScreen(false); break;
    case DayStartStep::payDay: game.showPayDayScreen(); break;
    case DayStartStep::newCustomer: game.showNewCustomerScreen(); break;
    case DayStartStep::newTopping: game.showNewToppingScreen(); break;
    case DayStartStep::startDay: game.showStartDayScreen(); break;
  }
}

}  // namespace varovaZadi
