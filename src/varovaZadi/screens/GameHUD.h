#pragma once

#include <memory>
#include <string>

#include "runtime/display/Clip.h"
#include "varovaZadi/data/StationId.h"
#include "varovaZadi/models/CustomerAlert.h"
#include "varovaZadi/models/KitchenDisplay.h"
#include "varovaZadi/screens/ScreenListeners.h"

namespace varovaZadi {

class GameModule;

// The day's head-up display. It lies on the overlay layer above the station
// on show and owns every change of station: a request starts a fade whose
// cover rises over five frames, puts the target's clip on the stage on its
// first opaque frame, switches the stations on the next and clears over the
// five after. Around the fade it carries the station buttons and their
// rings, the menu and pause buttons with their short delay, the mute
// buttons, the door-chime and grill-timer alerts, the layer the order
// tickets live in (`ticket_holder`) and the clip of the first day's tutorial
// and of the one-off hints.
//
// The stations are the rows of `core/Stations`; `StationId::none` before the
// first switch, `StationId::ending` only as a target, whose switch ends the
// day.
class GameHUD : public CustomerAlert, public KitchenDisplay {
 public:
  // Where the fade is: the cover rising to opaque, the target attached under
  // it for one frame, the cover falling again after the switch.
  enum class Fade { idle, rising, attached, falling };
  // The alerts that call the player to a station off screen.
  enum class Alert { doorChime, blueTimer, yellowTimer, redTimer };

  // The cover's opacity moves by a fifth each frame; it is counted in whole
  // steps so that it is exactly clear or opaque on the frames meant.
  static constexpr int TRANSITION_STEPS = 5;
  static constexpr double transitionSpeed = 1.0 / TRANSITION_STEPS;
  // HUD steps from a menu or pause press to the menu.
  static constexpr int MENU_DELAY = 2;

  explicit GameHUD(GameModule& game);
  ~GameHUD() override;
  GameHUD(const GameHUD&) = delete;
  GameHUD& operator=(const GameHUD&) = delete;

  // The day's first fade, to the lobby from an opaque cover.
  void startHUD();
  // Asks for a fade to a station or to the day's end. A request made while
  // a fade runs is ignored, except one for the give-order station: the
  // burger's hand-over must not be lost, so it is held and starts as soon as
  // the running fade has cleared.
  void startTransition(StationId which, bool startFromGray = false);
  // One step of the fade and of the menu delay; the day loop runs it first
  // on every unpaused frame.
  void updateHUD();
  // Hides the station buttons. The next switch shows them again, unless a
  // delivery is under way: then they stay hidden until the give-order
  // station is on show (see `deliveryPending`).
  void disableStationButtons() override;

  void showCustomerAlert() override;
  // `timerType` is the ringing timer's cook level; the colour follows the
  // count of rings, whichever timer rang.
  void showTimerAlert(int timerType) override;
  void hideTimerAlerts();
  // Whether a press on a station button may act in the first day's
  // tutorial; `button` is the button's name ("grill_btn", ...).
  bool canClickInTraining(const std::string& button) const;

  // The hint host: one hint at a time, on the tutorial's clip while the
  // tutorial runs, else on a hint clip made for it.
  void showContextTraining(const std::string& which) override;
  void removeContextTraining();
  // Plays a label of the hint clip's warning; nothing, silently, without a
  // clip, a warning or the label.
  void showTrainingWarning(const std::string& which) override;

  // What the kitchen's pieces ask of the display.
  bool isShowing(StationId station) const override { return currentStation == station; }
  bool showsHint() const override { return whichContextTraining != "none"; }
  void showGiveOrder() override;
  rt::ContainerPtr ticketLayer() const override;

  // The in-day menu closes over the day: the station on show takes its music
  // back, and over the lobby the furniture plays again and the waiting
  // customers take up their pastimes.
  void resumeAfterMenu();
  void updateMuteButton();
  void showPhotoPopup();
  void destroy();

  // The button presses.
  void clickOrder();
  void clickGrill();
  void clickBuild();
  void clickPause() { requestMenu(); }
  void clickMenu() { requestMenu(); }
  void clickMute();
  void clickUnmute();

  // The cover's opacity now: 0 to 1 in fifths.
  double transitionOpacity() const { return static_cast<double>(transitionLevel_) / TRANSITION_STEPS; }
  Fade fade() const { return fade_; }
  bool duringTransition() const { return fade_ != Fade::idle; }
  // The station on show and the fade's target, as saves and scripts name them.
  std::string currentStationName() const;
  std::string transitionToScreenName() const;
  // An alert's clip; null once the display is gone.
  rt::ClipPtr alertClip(Alert alert) const;

  GameModule& gameObj;
  rt::ClipPtr clip;
  StationId currentStation = StationId::none;
  StationId transitionToScreen = StationId::none;
  rt::ClipPtr trainingClip;
  std::string whichContextTraining = "none";
  int timersGoingOff = 0;
  bool waitingToOpenMenu = false;
  int waitingToOpenTimer = 0;
  // A request for the give-order station that met a running fade.
  bool holdingGiveOrder = false;
  // From the ticket's arrival on the burger's tray (the burger hides the
  // station buttons then) until the give-order station is on show: no switch
  // brings the buttons back meanwhile.
  bool deliveryPending = false;

 private:
  void gateStationButtons();
  void setupClip();
  // Puts the controls that hug the screen's edges against them, once: a
  // resize shows the day's span whole rather than moving them.
  void placeEdgeControls();
  void stationPress(StationId target);
  void requestMenu();
  // Steps the fade; false when the day was torn down by its last switch.
  bool stepTransition();
  // The switch frame; false when it ended the day.
  bool triggerTransition();
  void openMenuWhenDue();
  void showStationButtons(bool shown);
  void createTrainingClip(bool withDriver);
  void removeTrainingClip();
  // One of the display's own parts by name (a button, ring, alert or the
  // cover); null once the display is gone.
  template <class T = rt::DisplayObject>
  std::shared_ptr<T> clipChild(const std::string& name) const {
    return clip ? clip->child<T>(name) : nullptr;
  }
  void showPart(const std::string& name, bool shown);
  void playSound(const std::string& name);

  Fade fade_ = Fade::idle;
  int transitionLevel_ = 0;
  bool destroyed_ = false;
  ScreenListeners listeners_{this};
};

}  // namespace varovaZadi
