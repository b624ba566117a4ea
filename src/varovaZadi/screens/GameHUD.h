#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"

namespace varovaZadi {

class GameModule;
class StationStandIn;

// Stands in for the head-up display until it is built: no buttons, only the
// station fade, which attaches and activates stations behind a cover and
// ends the day when the fade to "ending" turns opaque, and the layer the
// order tickets live in (`ticket_holder`).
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
  void updateMuteButton() {}
  void showTrainingWarning(const std::string& label) { (void)label; }
  // The door chime for a customer coming in, when the shop has a doorbell.
  void showCustomerAlert();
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
  // Lets a caller watch the day loop reach the display.
  std::function<void()> onUpdate;
  // Lets a caller watch the day's teardown reach the display.
  std::function<void()> onDestroy;

 private:
  enum class Phase { Idle, FadingIn, Switching, FadingOut };
  StationStandIn* station(const std::string& name) const;
  void showCover();

  std::shared_ptr<rt::Shape> cover_;
  Phase phase_ = Phase::Idle;
};

}  // namespace varovaZadi
