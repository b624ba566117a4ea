#pragma once

#include <memory>
#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/PropertyBag.h"
#include "varovaZadi/screens/WorkerHat.h"

namespace varovaZadi {

class GameModule;

// The tally that closes every day of service. It reads the day's results,
// commits them to the slot at once (the only place a day reaches the slot),
// then counts the points and the tips up on its board, celebrating when the
// day raised the rank. "Continue >" leads on to the mini-game screen, QUIT
// back to the title; either first plays the board's closing run.
class EndOfDayScreen {
 public:
  using Container = std::shared_ptr<rt::DisplayObjectContainer>;

  enum class EndAction { none, continueDay, quit };

  EndOfDayScreen(GameModule& game, Container screenContainer, const rt::PropertyBag& params = {});
  ~EndOfDayScreen();
  EndOfDayScreen(const EndOfDayScreen&) = delete;
  EndOfDayScreen& operator=(const EndOfDayScreen&) = delete;

  void updateScreen();
  void clickContinue();
  void clickQuit();
  void createRankLabel(int rank);
  void initBackdrop();
  void destroy();

  // The worker's look for the day's points per customer.
  static std::string moodFor(int points, int customers);

  // The beats of the two pauses, in frames since each began.
  static constexpr int revealTodayLabel = 5, revealTodayPoints = 45, revealTotalLabel = 60, revealTotalPoints = 100,
                       revealRank = 140, revealMax = 200;
  static constexpr int tipRevealRaise = 15, tipRevealMax = 60;

  GameModule& gameObj;
  Container container;
  rt::ClipPtr clip;
  std::shared_ptr<rt::Bitmap> rankText;
  std::shared_ptr<rt::Bitmap> qualityText;
  std::shared_ptr<rt::Bitmap> backdropBitmap;
  // The day just completed, remembered before the commit advances it.
  int day = 0;
  int initialRank = 0;
  // The rank after the commit when it rose; 0 otherwise.
  int newRank = 0;
  bool showRankUpgrade = false;
  int scoreStopFrame;
  int tipStopFrame;
  int revealTimer = 0;
  int tipRevealTimer = 0;
  int scoreToday = 0;
  int customersToday = 0;
  EndAction endAction = EndAction::none;

 private:
  void setupScreen();
  void showTitle();
  void pointsBeat();
  void tipsBeat();
  void showNextRank();
  void startClosing();
  void sendMetrics(int tipsTodayDollars);
  void playWorkers(const std::string& label);
  WorkerHat hat_;
  bool titled_ = false;
};

}  // namespace varovaZadi
