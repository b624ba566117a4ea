// The station fade, the switch frame and the menu delay of the head-up
// display.
#include <algorithm>
#include <string>

#include "api/utils/Tracer.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/Stations.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GrillScreen.h"
#include "varovaZadi/screens/OrderScreen.h"
#include "varovaZadi/screens/Station.h"

namespace varovaZadi {

using api::Tracer;

void GameHUD::startHUD() { startTransition(StationId::order, true); }

void GameHUD::startTransition(StationId which, bool startFromGray) {
  if (destroyed_) return;
  if (duringTransition()) {
    // The burger asks once, when its tray has slid out; a fade the player
    // started meanwhile must not leave it off-screen for good.
    if (which == StationId::giveOrder && transitionToScreen != StationId::giveOrder && !holdingGiveOrder) {
      holdingGiveOrder = true;
      Tracer::debug(std::string("Holding the give-order station until the fade to ") + toName(transitionToScreen) +
                    " ends");
    }
    return;
  }
  transitionToScreen = which;
  fade_ = Fade::rising;
  // An opaque start begins at 5; the next step asks for 6, is clamped to 5 and attaches the target
  // at once, skipping the rise.
  transitionLevel_ = startFromGray ? TRANSITION_STEPS : 0;
  if (auto cover = clipChild("transition")) {
    cover->setAlpha(transitionOpacity());
    cover->setVisible(true);
  }
  // A one-off hint belongs to the station being left, so it goes as soon as the fade starts.
  if (whichContextTraining != "none") removeContextTraining();
}

void GameHUD::updateHUD() {
  if (destroyed_) return;
  // After the day's last switch nothing of this display is touched again.
  if (duringTransition() && !stepTransition()) return;
  openMenuWhenDue();
}

// From clear, steps 1 to 5 raise the level to 5 and the fifth attaches the target; step 6 switches
// stations, and steps 7 to 11 bring the level back to 0. From an opaque start the same path takes
// 7 steps.
bool GameHUD::stepTransition() {
  auto cover = clipChild("transition");
  const auto showLevel = [&](int level) {
    transitionLevel_ = std::clamp(level, 0, TRANSITION_STEPS);
    if (cover) cover->setAlpha(transitionOpacity());
  };
  switch (fade_) {
    case Fade::idle:
      return true;
    case Fade::rising:
      showLevel(transitionLevel_ + 1);
      if (transitionLevel_ < TRANSITION_STEPS) return true;
      // The target goes on the stage under the opaque cover, and takes over
      // on the next frame.
      if (Station* target = stationIn(gameObj, transitionToScreen)) target->attachScreen();
      fade_ = Fade::attached;
      return true;
    case Fade::attached:
      showLevel(TRANSITION_STEPS);
      fade_ = Fade::falling;
      // The fade state is set before the call, since a switch to the day's end tears the display
      // down; nothing here may be touched after it.
      return triggerTransition();
    case Fade::falling:
      showLevel(transitionLevel_ - 1);
      if (transitionLevel_ > 0) return true;
      if (cover) cover->setVisible(false);
      // The fade has to be idle before the held request is started, or startTransition would take
      // it for one that met a running fade and hold it again.
      fade_ = Fade::idle;
      if (holdingGiveOrder) {
        holdingGiveOrder = false;
        startTransition(StationId::giveOrder);
      }
      return true;
  }
  return true;
}

bool GameHUD::triggerTransition() {
  for (const StationRow& row : stationRows()) {
    if (row.ring) showPart(row.ring, false);
  }
  const StationId target = transitionToScreen;
  // The old station is shut down before the new one starts, and currentStation keeps naming the
  // old one until the end of this method.
  if (Station* current = stationIn(gameObj, currentStation)) current->deactivateScreen();
  if (Station* next = stationIn(gameObj, target)) next->activateScreen();
  const StationRow* arrival = stationRow(target);
  if (arrival && arrival->ring) showPart(arrival->ring, true);
  TrainingRules::arrived(gameObj, toName(target));

  const bool lobbyEnding = gameObj.orderScreen && gameObj.orderScreen->isWaitingToEnd;
  UserData* user = gameObj.userData.get();
  if (target == StationId::order && user && user->hasRibbon() && !user->hasTrainedRibbon && !lobbyEnding) {
    showContextTraining("ribbon");
    user->hasTrainedRibbon = true;
  }

  // Cleared before the buttons are decided. They still stay hidden on this arrival because of the
  // target itself, and the next ordinary switch can bring them back.
  if (target == StationId::giveOrder) deliveryPending = false;
  const bool noButtons =
      target == StationId::takeOrder || target == StationId::giveOrder || lobbyEnding || deliveryPending;
  showStationButtons(!noButtons);

  if (target == StationId::ending) {
    // Tears the day down, this display with it.
    gameObj.startEndOfDay();
    return false;
  }
  currentStation = target;
  transitionToScreen = StationId::none;
  return true;
}

// The first update after a press counts to 1 and returns; the second reaches MENU_DELAY and opens
// the menu. The grill's and the furniture's sounds are quieted before it appears.
void GameHUD::openMenuWhenDue() {
  if (!waitingToOpenMenu) return;
  waitingToOpenTimer += 1;
  if (waitingToOpenTimer < MENU_DELAY) return;
  if (gameObj.grillScreen) gameObj.grillScreen->quietSoundWhenPaused();
  if (gameObj.orderScreen) gameObj.orderScreen->stopFurniMusic();
  gameObj.showMenuScreen();
  // Opening the menu may have torn this display down, in which case its state is left alone.
  if (destroyed_) return;
  showPart("pausedBG", false);
  waitingToOpenMenu = false;
  waitingToOpenTimer = 0;
}

// Goes by each station's own isActive flag rather than by currentStation, so a station that is not
// running gets no music.
void GameHUD::resumeAfterMenu() {
  if (destroyed_) return;
  for (const StationRow& row : stationRows()) {
    Station* shown = row.object(gameObj);
    if (!shown || !shown->isActive) continue;
    Station::switchToMusicOf(gameObj, row.id);
    if (row.id == StationId::order) {
      if (gameObj.orderScreen) gameObj.orderScreen->playFurniMusic();
      if (gameObj.customerManager) gameObj.customerManager->updateCustomersForBonuses();
    }
  }
}

}  // namespace varovaZadi
