/*
 * Holds the tutorial's steps as a table and answers from it what the player may do and when a step
 * ends. The rules by step number are pure lookups; the versions taking a game add the test for a
 * running tutorial and pass its current step on. Progress goes through complete, arrived and
 * cooked, which compare an event with the current step and call the game's nextTrainingStep on a
 * match. Some rules use fixed step numbers beside the table, so moving a row means changing those
 * constants too.
 */
#include "varovaZadi/core/TrainingRules.h"

#include <cmath>

#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

namespace {

using Action = TrainingRules::Action;

// Customer 11's order, bottom to top, is built at steps 17 to 22: bun heel,
// a medium patty, cheese, lettuce, mustard, top bun.
constexpr std::array<TrainingRules::Step, TrainingRules::TOTAL_STEPS> STEPS = {{
    {1, "order", Action::PressStation, "grill", 0},
    {2, "grill", Action::PressStation, "build", 0},
    {3, "build", Action::PressStation, "order", 0},
    {4, "order", Action::CustomerAtCounter, "", 0},
    {5, "order", Action::PressTakeOrder, "", 0},
    {6, "takeOrder", Action::ComeBack, "order", 0},
    {7, "order", Action::TicketToRail, "", 0},
    {8, "order", Action::PressStation, "grill", 0},
    {9, "grill", Action::TicketToHanger, "", 0},
    {10, "grill", Action::PattyOnGrill, "", 0},
    {11, "grill", Action::TapPatty, "", 0},
    {12, "grill", Action::CookPatty, "", 3.0 / 16},
    {13, "grill", Action::FlipPatty, "", 0},
    {14, "grill", Action::CookPatty, "", 3.0 / 8},
    {15, "grill", Action::PattyToCookedStack, "", 0},
    {16, "grill", Action::PressStation, "build", 0},
    {17, "build", Action::PartOnBurger, "bun_heel", 0},
    {18, "build", Action::PartOnBurger, "patty", 0},
    {19, "build", Action::PartOnBurger, "cheese", 0},
    {20, "build", Action::PartOnBurger, "lettuce", 0},
    {21, "build", Action::Squirt, "mustard", 0},
    {22, "build", Action::PartOnBurger, "bun_top", 0},
    {23, "build", Action::TicketToTray, "", 0},
    {24, "giveOrder", Action::ComeBack, "build", 0},
    {25, "build", Action::PressStation, "order", 0},
}};

// The steps at which the player handles the grill's patty on its slot:
// dropped (10) until it has cooked on both sides (14).
constexpr int FIRST_GRILL_STEP = 10;
// rawPattyComes reaches one step past this, to 15, where the patty goes to the cooked stack.
constexpr int LAST_GRILL_STEP = 14;
// The burger is built from the first topping step to the top bun.
constexpr int FIRST_BUILD_STEP = 17;
constexpr int LAST_BUILD_STEP = 22;

// A number outside the table matches no action, so callers may pass step + 1 without a range
// check.
bool actionIs(int step, Action action) {
  const TrainingRules::Step* s = TrainingRules::step(step);
  return s && s->action == action;
}

}  // namespace

const std::array<TrainingRules::Step, TrainingRules::TOTAL_STEPS>& TrainingRules::steps() { return STEPS; }

const TrainingRules::Step* TrainingRules::step(int number) {
  if (number < 1 || number > TOTAL_STEPS) return nullptr;
  // Step 1 sits at index 0, so the rows must stay in the order of their numbers without gaps.
  return &STEPS[static_cast<size_t>(number - 1)];
}

// Wider than stationButtonActs: at step 6 the day's own return to "order" ends the step, though no
// station button acts then.
bool TrainingRules::arrivalEnds(int step, std::string_view station) {
  const Step* s = TrainingRules::step(step);
  return s && (s->action == Action::PressStation || s->action == Action::ComeBack) && s->what == station;
}

bool TrainingRules::customerComes(int step) { return actionIs(step, Action::CustomerAtCounter); }

bool TrainingRules::stationButtonActs(int step, std::string_view station) {
  const Step* s = TrainingRules::step(step);
  return s && s->action == Action::PressStation && s->what == station;
}

bool TrainingRules::ticketCanBeTaken(int step) {
  return actionIs(step, Action::TicketToRail) || actionIs(step, Action::TicketToHanger) ||
         actionIs(step, Action::TicketToTray);
}

bool TrainingRules::rawPattyComes(int step, int pattiesOnGrill) {
  // Once the first patty is down, another comes only while the grill is empty.
  if (actionIs(step, Action::PattyOnGrill)) return true;
  // Covers steps 11 to 15: at step 12 a press brings a patty with 0 on the grill and none with 1.
  // Step 10 has already returned true whatever the count.
  return step > FIRST_GRILL_STEP && step <= LAST_GRILL_STEP + 1 && pattiesOnGrill == 0;
}

bool TrainingRules::slotIsForced(int step) { return step >= FIRST_GRILL_STEP && step <= LAST_GRILL_STEP; }

// Starts one step later than slotIsForced, because at step 10 the patty still has to be dragged to
// the grill.
bool TrainingRules::pattyHeldStill(int step) { return step > FIRST_GRILL_STEP && step <= LAST_GRILL_STEP; }

bool TrainingRules::pattyPressOnlyWarns(int step) {
  // The first side is cooking; on the second (step 14) a tap flips again.
  const Step* s = TrainingRules::step(step);
  // The following step tells the two cooking steps apart: 12 is followed by the flip at 13, so it
  // warns; 14 is followed by 15, so it does not.
  return s && s->action == Action::CookPatty && actionIs(step + 1, Action::FlipPatty);
}

bool TrainingRules::cookedStackTakes(int step) { return actionIs(step, Action::PattyToCookedStack); }

bool TrainingRules::toppingButtonActs(int step, std::string_view tag) {
  // This range also guarantees that the step looked up below exists. Within it the other toppings
  // are not held to their own step: at step 18 the lettuce button acts, though the step waits for
  // the patty.
  if (step < FIRST_BUILD_STEP || step > LAST_BUILD_STEP) return false;
  // The top bun closes the burger, so it waits for its own step.
  return tag != "bun_top" || TrainingRules::step(step)->what == tag;
}

bool TrainingRules::running(const GameModule& game) { return game.training; }

int TrainingRules::currentStep(const GameModule& game) { return game.trainingStep; }

// Rules that permit something are true when no tutorial runs; the ones that restrict the player,
// such as slotIsForced, are false then. A new rule has to pick the matching form.
bool TrainingRules::customerComes(const GameModule& game) { return !running(game) || customerComes(currentStep(game)); }

bool TrainingRules::stationButtonActs(const GameModule& game, std::string_view station) {
  return !running(game) || stationButtonActs(currentStep(game), station);
}

bool TrainingRules::ticketCanBeTaken(const GameModule& game) {
  return !running(game) || ticketCanBeTaken(currentStep(game));
}

bool TrainingRules::rawPattyComes(const GameModule& game, int pattiesOnGrill) {
  return !running(game) || rawPattyComes(currentStep(game), pattiesOnGrill);
}

bool TrainingRules::slotIsForced(const GameModule& game) { return running(game) && slotIsForced(currentStep(game)); }

bool TrainingRules::pattyHeldStill(const GameModule& game) {
  return running(game) && pattyHeldStill(currentStep(game));
}

bool TrainingRules::pattyPressOnlyWarns(const GameModule& game) {
  return running(game) && pattyPressOnlyWarns(currentStep(game));
}

bool TrainingRules::cookedStackTakes(const GameModule& game) {
  return !running(game) || cookedStackTakes(currentStep(game));
}

bool TrainingRules::toppingButtonActs(const GameModule& game, std::string_view tag) {
  return !running(game) || toppingButtonActs(currentStep(game), tag);
}

bool TrainingRules::complete(GameModule& game, Action action, std::string_view what) {
  if (!running(game)) return false;
  const Step* s = step(currentStep(game));
  if (!s || s->action != action) return false;
  // An empty `what` in the table accepts anything, as at step 5. Step 18 names "patty", so adding
  // cheese then does not end it.
  if (*s->what != '\0' && s->what != what) return false;
  game.nextTrainingStep();
  return true;
}

bool TrainingRules::arrived(GameModule& game, std::string_view station) {
  // Goes by arrivalEnds rather than complete because two actions, a pressed button and the day's
  // own return, both end in an arrival.
  if (!running(game) || !arrivalEnds(currentStep(game), station)) return false;
  game.nextTrainingStep();
  return true;
}

bool TrainingRules::cooked(GameModule& game, double total) {
  if (!running(game)) return false;
  const Step* s = step(currentStep(game));
  if (!s || s->action != Action::CookPatty) return false;
  // With a totalCookTime of 1600, step 12 ends at a total of 300 and step 14 at 600. The total
  // covers both sides and is not reset by the flip, so the second mark includes the first side's
  // cooking.
  const double mark = s->cookShare * game.totalCookTime;
  if (total < mark) return false;
  game.nextTrainingStep();
  return true;
}

}  // namespace varovaZadi
