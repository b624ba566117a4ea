#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "support/ArcadeHand.h"
#include "support/DayBot.h"
#include "support/GameHarness.h"

namespace soak {

// What one played day comes to, as the soak prints it.
struct DayFigures {
  int day = 0;
  int rank = 0;
  int score = 0;
  int tips = 0;
  int served = 0;
  double gradeSum = 0;
  int64_t ticks = 0;
  double tickMs = 0;
  double peakMB = 0;
  double residentMB = 0;
  int quits = 0;
};

// A player of many days in a row, from a new slot on the title screen. It
// plays by pointer through the test hands (DayBot, ArcadeHand), with every
// choice of its own drawn from its seed: what to buy, where to put it, when
// to open the info menu, and a player's slips now and then (presses while a
// fade or a slide is under way, pieces let go in the wrong place, a quit to
// the title in the middle of a day, then Continue). Each operation says
// whether it got where it meant to; the first that did not leaves `where`
// saying what it waited for.
class SoakBot {
 public:
  struct Options {
    uint64_t seed = 1;
    bool slips = true;
  };

  SoakBot(testsupport::GameHarness& harness, Options options);

  // From the title to the first day's lobby: a new slot, a worker, the intro.
  bool startNewGame();
  // One whole day from where the last one left off (the first day's lesson,
  // or the start-of-day panel), through its tally and the arcade to the next
  // day's panel.
  bool playDay(DayFigures& figures);

  // What the bot last waited for in vain.
  std::string where;
  // What it did on the way, for the run's last line.
  struct Tally {
    int bought = 0;
    int placed = 0;
    int menuVisits = 0;
    int quits = 0;
    int slips = 0;
  } tally;
  int gamesPlayed() const { return arcade_.gamesStarted; }

 private:
  varovaZadi::GameModule& game() { return *h.game; }
  rt::StageDriver& driver() { return h.driver(); }
  int pick(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int inN) { return options_.slips && pick(inN) == 0; }
  bool fail(const std::string& what);
  template <class Condition>
  bool waitUntil(const std::string& what, Condition condition, int limit) {
    return h.stepUntil(condition, limit) || fail(what);
  }

  bool firstDay(DayFigures& figures);
  bool serveCustomers(DayFigures& figures, bool& quit);
  bool serveOne(const std::shared_ptr<varovaZadi::Ticket>& ticket, DayFigures& figures);
  bool dayOver();
  bool throughTallyAndArcade();
  bool betweenDays();
  bool intoTheDay();
  bool shop(const std::string& label, const std::string& button, const std::string& clip, bool confirm);
  bool decorate();
  bool browseInfoMenu();
  bool quitAndContinue();
  bool openMainMenu();

  // The slips.
  void pressDuringFade();
  void tapWhilePanelSlides();
  void dropTicketAstray(varovaZadi::Ticket& ticket);
  void dropToppingAstray();

  testsupport::GameHarness& h;
  Options options_;
  std::mt19937_64 rng_;
  testsupport::DayBot bot_;
  testsupport::ArcadeHand arcade_;
  int lastMenuDay_ = -100;
};

}  // namespace soak
