#pragma once

namespace varovaZadi {

class GameModule;

// The screens that may come between the start-of-day panel and the day
// itself, in the order they play. Each screen of the chain hands over to the
// first later step whose test holds, so one set of rules decides the order
// wherever the chain is picked up.
enum class DayStartStep { parade = 1, payDay, newCustomer, newTopping, startDay };

// What the chain's tests read, taken from the slot and today's lineup.
struct DayStartState {
  // The roster's last customer is unlocked and its parade not yet watched.
  bool paradeDue = false;
  bool payday = false;
  // A new customer (or the returning one) is in today's lineup.
  bool newCustomerDue = false;
  bool toppingDue = false;
};

struct DayStartChain {
  // The first step at or after `from` whose test holds; the start of the
  // day always does.
  static DayStartStep firstStep(const DayStartState& state, DayStartStep from);
  // The step a screen of the chain goes on with once it has played.
  static DayStartStep stepAfter(const DayStartState& state, DayStartStep played);

  // The state as the game holds it now.
  static DayStartState read(const GameModule& game);
  // Opens the screen of the first step at or after `from` that applies.
  static void showFrom(GameModule& game, DayStartStep from);
};

}  // namespace varovaZadi
