#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace varovaZadi {

class GameModule;
class Station;

// Stands in for the head-up display until it is built: no buttons, only the
// station fade, which attaches and activates stations behind a cover and
// ends the day when the fade to "ending" turns opaque.
class GameHUD {
 public:
  static constexpr double FADE_STEP = 0.2;

  explicit GameHUD(GameModule& game);
  ~GameHUD();
  GameHUD(const GameHUD&) = delete;
  GameHUD& operator=(const GameHUD&) = delete;

  void startHUD();
  void updateHUD();
  // Ignored while a fade runs.
  void fadeToStation(const std::string& station);
  void startTransition(const std::string& station, bool startFromGray = false) {
    (void)startFromGray;
    fadeToStation(station);
  }
  void updateMuteButton() {}
  void showTrainingWarning(const std::string& label) { (void)label; }
  // The door chime for a customer coming in, when the shop has a doorbell.
  void showCustomerAlert();
  void showTimerAlert(int timerType) { (void)timerType; }
  void hideTimerAlerts() {}
  void disableStationButtons() {}
  void showContextTraining(const std::string& which) { whichContextTraining = which; }
  void removeContextTraining() { whichContextTraining = "none"; }
  void showPhotoPopup() {}
  void destroy();

  bool isFading() const { return phase_ != Phase::Idle; }

  GameModule& gameObj;
  std::shared_ptr<rt::Sprite> clip;
  // The day-1 tutorial clip; none until the tutorial's art exists.
  rt::ClipPtr trainingClip;
  std::string currentStation;
  std::string targetStation;
  double coverAlpha = 0;
  // A fade is under way: a station request now is ignored.
  bool duringTransition = false;
  // The label of the one-off hint on show.
  std::string whichContextTraining = "none";
  // No menu button exists yet, so the menu never waits to open.
  bool waitingToOpenMenu = false;
  // Lets a caller watch the day loop reach the display.
  std::function<void()> onUpdate;
  // Lets a caller watch the day's teardown reach the display.
  std::function<void()> onDestroy;

 private:
  enum class Phase { Idle, FadingIn, Switching, FadingOut };
  Station* station(const std::string& name) const;
  void showCover();
  void setPhase(Phase phase) {
    phase_ = phase;
    duringTransition = phase != Phase::Idle;
  }

  std::shared_ptr<rt::Shape> cover_;
  Phase phase_ = Phase::Idle;
};

}  // namespace varovaZadi
