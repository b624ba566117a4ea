/*
 * Builds the display's clip, wires its buttons and keeps its alerts, hints and button visibility
 * up to date. Presses do little by themselves: a station button passes the tutorial's check and
 * then asks for a fade, while the menu and pause buttons raise a flag that the per-frame update
 * acts on later. Parts are looked up by name on each use through clipChild, which yields null once
 * the clip is released, so late calls to show or hide a part do nothing. Teardown belongs to
 * destroy(), which may be called more than once.
 */
#include "varovaZadi/screens/GameHUD.h"

#include <string>
#include <string_view>

#include "api/utils/Tracer.h"
#include "clips/hud/HudSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/Stations.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/OrderScreen.h"

namespace varovaZadi {

using api::Tracer;

namespace {

// The alerts' clips, by `GameHUD::Alert`.
const char* const ALERT_CLIPS[] = {"doorchime_alert", "blue_timer", "yellow_timer", "red_timer"};
// The grill timers' alerts, by the count of timers ringing.
constexpr GameHUD::Alert TIMER_ALERTS[] = {GameHUD::Alert::blueTimer, GameHUD::Alert::yellowTimer,
                                           GameHUD::Alert::redTimer};
constexpr GameHUD::Alert ALL_ALERTS[] = {GameHUD::Alert::doorChime, GameHUD::Alert::blueTimer,
                                         GameHUD::Alert::yellowTimer, GameHUD::Alert::redTimer};
// Where the drink station's button waits, far outside every screen.
constexpr double OUT_OF_VIEW = 10000;

}  // namespace

GameHUD::GameHUD(GameModule& game) : gameObj(game) {
  // The symbols have to be registered before the library is asked for hudMC.
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerHudSymbols(library);
  clip = library.createClip("hudMC");
  if (!clip) {
    Tracer::error("Head-up display: no hudMC in the library");
    // An empty clip stands in, so the rest of the constructor can run; its lookups find no parts
    // and are skipped.
    clip = std::make_shared<rt::Clip>();
  }
  clip->setName("hud");
  setupClip();
  // An already registered display is kept, and destroy() clears the pointer only if it still names
  // this object.
  if (!gameObj.kitchenDisplay) gameObj.kitchenDisplay = this;
  if (gameObj.gameOverlay) gameObj.gameOverlay->addChild(clip);
  if (gameObj.userData && gameObj.userData->currentDay == 1 && gameObj.training) createTrainingClip(true);
  gateStationButtons();
}

// destroy() does the tearing down; a deferred release may let go of this
// object after the game module is gone, so nothing here reaches it. The hint
// clip's driver goes all the same: it would call back into this object.
GameHUD::~GameHUD() { removeTrainingClip(); }

void GameHUD::setupClip() {
  // The display itself lets presses through to the station; its buttons
  // and covers take them.
  clip->setMouseEnabled(false);
  // Binds a named button to a member function. The listeners are held in listeners_, which
  // destroy() clears, so no press reaches this object after teardown. A missing button is logged
  // and the others are still bound.
  const auto press = [this](const char* name, void (GameHUD::*handler)()) {
    if (!listeners_.on(clipChild(name), rt::events::kMouseDown, [this, handler] { (this->*handler)(); })) {
      Tracer::error(std::string("Head-up display: no ") + name);
    }
  };
  press("order_btn", &GameHUD::clickOrder);
  press("grill_btn", &GameHUD::clickGrill);
  press("build_btn", &GameHUD::clickBuild);
  press("pause_btn", &GameHUD::clickPause);
  press("menu_btn", &GameHUD::clickMenu);
  press("mute_btn", &GameHUD::clickMute);
  press("unmute_btn", &GameHUD::clickUnmute);

  for (const StationRow& row : stationRows()) {
    if (row.ring) showPart(row.ring, false);
  }
  for (const char* name : {"drink_btn", "drink_lock"}) {
    showPart(name, false);
    if (auto p = clipChild(name)) p->setX(OUT_OF_VIEW);
  }
  for (Alert which : ALL_ALERTS) {
    auto alert = alertClip(which);
    if (!alert) continue;
    alert->setVisible(false);
    alert->stop();
    // An alert may lie over something the player wants to press, so neither it nor its children
    // take the mouse.
    alert->setMouseEnabled(false);
    alert->setMouseChildren(false);
  }
  for (const char* name : {"pausedBG", "photo_btn", "fps_txt", "transition"}) showPart(name, false);
  if (auto popup = clipChild<rt::Clip>("photopopup")) {
    popup->gotoAndStop(1);
    popup->setMouseEnabled(false);
    popup->setMouseChildren(false);
  }
  placeEdgeControls();
  updateMuteButton();
}

// Offsets are measured from the visible edges: with edges at -40 and 680, menu_btn lands at -31
// and pause_btn at 614. The two mute buttons share one place because updateMuteButton shows one of
// them at a time.
void GameHUD::placeEdgeControls() {
  if (!clip) return;
  const double left = gameObj.OFFSCREEN_LEFT;
  const double right = gameObj.OFFSCREEN_RIGHT;
  const std::pair<const char*, double> places[] = {
      {"pause_btn", right - 66},      {"menu_btn", left + 9},          {"mute_btn", right - 35},
      {"unmute_btn", right - 35},     {"ticketline_left", left},       {"ticketline_right", right},
      {"hanger", right},
      {"photo_btn", right - 97},      {"photopopup", right - 84},
  };
  for (const auto& [name, x] : places) {
    if (auto p = clipChild(name)) p->setX(x);
  }
}

// The flag is set first, so a second call returns at once and the fade and menu steps stop acting.
// Listeners and the hint clip go while the main clip still exists; after the reset clipChild
// returns null. Pending requests are dropped with the fade.
void GameHUD::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (gameObj.kitchenDisplay == this) gameObj.kitchenDisplay = nullptr;
  listeners_.clear();
  removeTrainingClip();
  if (clip) clip->removeFromParent();
  clip.reset();
  fade_ = Fade::idle;
  holdingGiveOrder = false;
  waitingToOpenMenu = false;
}

void GameHUD::showGiveOrder() { startTransition(StationId::giveOrder); }

rt::ContainerPtr GameHUD::ticketLayer() const { return clipChild<rt::DisplayObjectContainer>("ticket_holder"); }

rt::ClipPtr GameHUD::alertClip(Alert alert) const { return clipChild<rt::Clip>(ALERT_CLIPS[static_cast<int>(alert)]); }

std::string GameHUD::currentStationName() const { return toName(currentStation); }
std::string GameHUD::transitionToScreenName() const { return toName(transitionToScreen); }

void GameHUD::showPart(const std::string& name, bool shown) {
  if (auto p = clipChild(name)) p->setVisible(shown);
}

void GameHUD::playSound(const std::string& name) {
  if (gameObj.soundManager) gameObj.soundManager->playSound(name);
}

void GameHUD::clickOrder() { stationPress(StationId::order); }
void GameHUD::clickGrill() { stationPress(StationId::grill); }
void GameHUD::clickBuild() { stationPress(StationId::build); }

// The click is heard even when the press is refused, either because the station is already on show
// or because the tutorial does not allow it.
void GameHUD::stationPress(StationId target) {
  playSound("buttonclick.wav");
  if (currentStation == target || !canClickInTraining(stationRow(target)->button)) return;
  // Counted even when a fade is under way and the request below is lost.
  if (target == StationId::order && gameObj.orderScreen) gameObj.orderScreen->registerClickForForcing();
  startTransition(target);
}

// Opens nothing itself: it raises the flag that openMenuWhenDue counts from. Further presses
// before the menu opens are ignored, without a click.
void GameHUD::requestMenu() {
  if (waitingToOpenMenu) return;
  playSound("buttonclick.wav");
  showPart("pausedBG", true);
  waitingToOpenMenu = true;
}

void GameHUD::clickMute() {
  if (gameObj.soundManager) gameObj.soundManager->muteSound();
  updateMuteButton();
}

void GameHUD::clickUnmute() {
  if (gameObj.soundManager) gameObj.soundManager->unmuteSound();
  // Played after the sound is back on, so that this click can be heard.
  playSound("buttonclick.wav");
  updateMuteButton();
}

void GameHUD::updateMuteButton() {
  const bool muted = gameObj.soundManager && gameObj.soundManager->isMute;
  showPart("mute_btn", !muted);
  showPart("unmute_btn", muted);
}

void GameHUD::disableStationButtons() {
  showStationButtons(false);
  deliveryPending = true;
}

void GameHUD::showStationButtons(bool shown) {
  for (const StationRow& row : stationRows()) {
    if (row.button) showPart(row.button, shown);
  }
  // The bar is only the buttons' stand: bare, it would read as a stray slab.
  showPart("hudbar", shown);
}

// Needs the doorbell bonus and at least one customer in line. The chime sounds wherever the player
// is, but the clip with the length of the line appears only when the order station is neither on
// show nor the target of the current fade.
void GameHUD::showCustomerAlert() {
  UserData* user = gameObj.userData.get();
  CustomerManager* customers = gameObj.customerManager.get();
  if (!user || !customers || !user->hasBonus("doorbell") || customers->orderline.empty()) return;
  if (currentStation != StationId::order && transitionToScreen != StationId::order) {
    if (auto alert = alertClip(Alert::doorChime)) {
      alert->setVisible(true);
      alert->play();
      if (auto number = alert->child<rt::TextField>("num_txt")) number->setText(std::to_string(customers->orderline.size()));
    }
  }
  playSound("doorchime.wav");
}

// Rings at the grill, or on the way to it, are not counted. Elsewhere the count picks the clip:
// the first ring takes index 0, blue; the second index 1, yellow; the third and later ones index
// 2, red. hideTimerAlerts sets the count back to zero.
void GameHUD::showTimerAlert(int timerType) {
  (void)timerType;
  if (currentStation == StationId::grill || transitionToScreen == StationId::grill) return;
  timersGoingOff += 1;
  if (auto alert = alertClip(TIMER_ALERTS[timersGoingOff >= 3 ? 2 : timersGoingOff - 1])) {
    alert->setVisible(true);
    alert->gotoAndPlay(1);
  }
}

void GameHUD::hideTimerAlerts() {
  timersGoingOff = 0;
  for (Alert which : TIMER_ALERTS) {
    if (auto alert = alertClip(which)) {
      alert->setVisible(false);
      alert->stop();
    }
  }
}

void GameHUD::gateStationButtons() {
  // What can be pressed is seen from outside (scripts, dumps): a button the
  // tutorial refuses, or one pressed while a fade runs, does nothing.
  for (const StationRow& row : stationRows()) {
    if (!row.button) continue;
    if (auto button = clipChild(row.button)) {
      // The gate holds the game module and a copy of the name rather than this display, and looks
      // the current display up each time it is asked. With no display it refuses the press.
      button->setPressGate([&game = gameObj, name = std::string(row.button)] {
        GameHUD* hud = game.hud.get();
        return hud && !hud->duringTransition() && hud->canClickInTraining(name);
      });
    }
  }
}

// Button names are the station's name plus a suffix, so "grill_btn" is checked as "grill"; a name
// without the suffix is passed on whole.
bool GameHUD::canClickInTraining(const std::string& button) const {
  const std::string_view suffix = "_btn";
  std::string_view station = button;
  if (station.ends_with(suffix)) station.remove_suffix(suffix.size());
  return TrainingRules::stationButtonActs(gameObj, station);
}

// With the driver the clip is the tutorial's and is animated on each frame; without it the clip
// holds one still hint. The listener is registered under this object so that removeTrainingClip
// can take it off again.
void GameHUD::createTrainingClip(bool withDriver) {
  if (!clip) return;
  trainingClip = rt::SymbolLibrary::shared().createClip("trainingMC");
  if (!trainingClip) return;
  trainingClip->setX(0);
  // Every press reaches what lies beneath the hints.
  trainingClip->setMouseEnabled(false);
  trainingClip->setMouseChildren(false);
  clip->addChild(trainingClip);
  if (withDriver) {
    // Runs on every frame the clip is shown, paused or not.
    trainingClip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { gameObj.animateTraining(); }, this);
  }
}

// Does nothing without a clip, so both destroy() and the destructor can call it. It stays clear of
// the game module, which may be gone by then.
void GameHUD::removeTrainingClip() {
  if (!trainingClip) return;
  trainingClip->removeListenersOf(this);
  trainingClip->removeFromParent();
  trainingClip.reset();
}

// A hint clip already up is reused and moved to the new label, so a second hint replaces the
// first. The name is recorded even when no clip could be made, and showsHint() goes by the name.
void GameHUD::showContextTraining(const std::string& which) {
  if (!trainingClip && !gameObj.training) createTrainingClip(false);
  whichContextTraining = which;
  if (trainingClip) trainingClip->gotoAndStop(which);
}

// While the tutorial runs, the clip is its own and stays; only the hint's name is reset.
void GameHUD::removeContextTraining() {
  if (!gameObj.training) removeTrainingClip();
  whichContextTraining = "none";
}

void GameHUD::showTrainingWarning(const std::string& which) {
  auto warning = trainingClip ? trainingClip->child<rt::Clip>("warningMC") : nullptr;
  if (warning && warning->hasLabel(which)) warning->gotoAndPlay(which);
}

void GameHUD::showPhotoPopup() {
  playSound("takephoto.wav");
  // Frame 1 is where setupClip parks the popup, so playing starts from the frame after it.
  if (auto popup = clipChild<rt::Clip>("photopopup")) popup->gotoAndPlay(2);
}

}  // namespace varovaZadi
