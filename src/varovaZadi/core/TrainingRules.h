#pragma once

#include <array>
#include <string_view>

namespace varovaZadi {

class GameModule;

// The first day's tutorial as one table: its 25 steps, the action that ends
// each, and what the player may press while it runs. The tutorial's state
// (`training`, `trainingStep`) lives in the game module, whose
// `nextTrainingStep` ends a step; the display and the stations ask this
// table at the point where an action happens, so that every rule of the
// tutorial is written here once.
//
// The rules come twice: by step number, for reading and testing the table,
// and for the game in play, where everything acts as usual once the
// tutorial is off.
class TrainingRules {
 public:
  static constexpr int TOTAL_STEPS = 25;
  // The grill slot every drop lands on while the tutorial explains the grill.
  static constexpr int FORCED_COLUMN = 1;
  static constexpr int FORCED_ROW = 2;

  // What ends a step.
  enum class Action {
    PressStation,        // a station button's switch arrives at `what`
    ComeBack,            // the day switches back to `what` by itself
    CustomerAtCounter,   // the first customer stops at the front of the order line
    PressTakeOrder,      // the take-order bubble is pressed
    TicketToRail,        // the ticket is dropped anywhere off the hanger and the tray
    TicketToHanger,      // the ticket is dragged back onto the hanger
    PattyOnGrill,        // a raw patty lands on the grill
    TapPatty,            // a tap opens the patty's info
    CookPatty,           // the patty's two sides together reach `cookShare`
    FlipPatty,           // a tap tosses the patty over
    PattyToCookedStack,  // the grilled patty goes onto the cooked stack
    PartOnBurger,        // `what` is accepted onto the burger
    Squirt,              // the `what` bottle squirts over the burger
    TicketToTray,        // the ticket is dropped on the burger's tray
  };

  struct Step {
    int number;
    // The station on show while the step waits.
    const char* shown;
    Action action;
    // The station arrived at, the part added, the sauce squirted; else "".
    const char* what;
    // For CookPatty: the share of the full cook time both sides reach.
    double cookShare;
  };

  static const std::array<Step, TOTAL_STEPS>& steps();
  // Null outside 1 to 25.
  static const Step* step(int number);

  // --- The rules of one step ---
  // Whether arriving at a station ends the step.
  static bool arrivalEnds(int step, std::string_view station);
  // Whether the day's first customer may be spawned (while the order line is empty).
  static bool customerComes(int step);
  // Whether a press on the station's button switches (the station already
  // shown never switches, tutorial or not).
  static bool stationButtonActs(int step, std::string_view station);
  // Whether a ticket may be picked up (under its usual conditions).
  static bool ticketCanBeTaken(int step);
  // Whether a press on the raw stack brings a new patty.
  static bool rawPattyComes(int step, int pattiesOnGrill);
  // Whether every drop on the grill lands on the forced slot.
  static bool slotIsForced(int step);
  // Whether a pressed patty stays put, so that a press and release is a tap.
  static bool pattyHeldStill(int step);
  // Whether a press on a patty at the grill only plays the "waitgrill" warning.
  static bool pattyPressOnlyWarns(int step);
  // Whether the cooked stack takes a grilled patty.
  static bool cookedStackTakes(int step);
  // Whether a topping button of the build station hands out its topping.
  static bool toppingButtonActs(int step, std::string_view tag);

  // --- The same for the game in play ---
  static bool running(const GameModule& game);
  static int currentStep(const GameModule& game);
  static bool customerComes(const GameModule& game);
  static bool stationButtonActs(const GameModule& game, std::string_view station);
  static bool ticketCanBeTaken(const GameModule& game);
  static bool rawPattyComes(const GameModule& game, int pattiesOnGrill);
  static bool slotIsForced(const GameModule& game);
  static bool pattyHeldStill(const GameModule& game);
  static bool pattyPressOnlyWarns(const GameModule& game);
  static bool cookedStackTakes(const GameModule& game);
  static bool toppingButtonActs(const GameModule& game, std::string_view tag);
  // The trash takes nothing, the grill booster does nothing, and patties on
  // the cooked stack at the grill or on the burger cannot be picked up while
  // the tutorial runs.
  static bool trashTakes(const GameModule& game) { return !running(game); }
  static bool boosterWorks(const GameModule& game) { return !running(game); }
  static bool placedPattiesStay(const GameModule& game) { return running(game); }

  // Ends the current step when it waits for this action (and, where the
  // step names one, this station, part or sauce); whether it did.
  static bool complete(GameModule& game, Action action, std::string_view what = {});
  // The display's switch to a station: ends the step that waits for it.
  static bool arrived(GameModule& game, std::string_view station);
  // A cooking frame left the patty's total cook at `total`: ends a waiting
  // step whose share of the full cook time it has reached. The patty cooks
  // on while the player looks or flips, so a slow player may find the mark
  // already passed on the step's first frame; that frame ends it too.
  static bool cooked(GameModule& game, double total);
};

}  // namespace varovaZadi
