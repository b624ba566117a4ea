// The station fade, the switch frame and the menu delay of the head-up
// display.
#include <algorithm>
#include <string>

#include "api/utils/Tracer.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/DrinkScreen.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/screens/GrillScreen.h"
#include "varovaZadi/screens/OrderScreen.h"
#include "varovaZadi/screens/TakeOrderScreen.h"

namespace varovaZadi {

using api::Tracer;

Station* GameHUD::station(const std::string& name) const {
  if (name == "order") return gameObj.orderScreen.get();
  if (name == "grill") return gameObj.grillScreen.get();
  if (name == "build") return gameObj.buildScreen.get();
  if (name == "drink") return gameObj.drinkScreen.get();
  if (name == "takeOrder") return gameObj.takeOrderScreen.get();
  if (name == "giveOrder") return gameObj.giveOrderScreen.get();
  return nullptr;
}

void GameHUD::startHUD() { startTransition("order", true); }

void GameHUD::startTransition(const std::string& which, bool startFromGray) {
  if (destroyed_) return;
  if (duringTransition) {
    // The burger asks once, when its tray has slid out; a fade the player
    // started meanwhile must not leave it off-screen for good.
    if (which == "giveOrder" && transitionToScreen != "giveOrder" && !holdingGiveOrder) {
      holdingGiveOrder = true;
      Tracer::debug("Holding the give-order station until the fade to " + transitionToScreen + " ends");
    }
    return;
  }
  transitionToScreen = which;
  duringTransition = true;
  attachedTransition = false;
  switchedTransition = false;
  transitionLevel_ = startFromGray ? TRANSITION_STEPS : 0;
  if (auto cover = part("transition")) {
    cover->setAlpha(transitionOpacity());
    cover->setVisible(true);
  }
  if (whichContextTraining != "none") removeContextTraining();
}

void GameHUD::updateHUD() {
  if (onUpdate) onUpdate();
  if (destroyed_) return;
  // After the day's last switch nothing of this display is touched again.
  if (duringTransition && !stepTransition()) return;
  openMenuWhenDue();
}

bool GameHUD::stepTransition() {
  auto cover = part("transition");
  if (!switchedTransition) {
    transitionLevel_ = std::min(TRANSITION_STEPS, transitionLevel_ + 1);
    if (cover) cover->setAlpha(transitionOpacity());
    if (transitionLevel_ < TRANSITION_STEPS) return true;
    if (!attachedTransition) {
      // The target goes on the stage under the opaque cover, and takes over
      // on the next frame.
      if (Station* target = station(transitionToScreen)) target->attachScreen();
      attachedTransition = true;
      return true;
    }
    switchedTransition = true;
    return triggerTransition();
  }
  transitionLevel_ = std::max(0, transitionLevel_ - 1);
  if (cover) cover->setAlpha(transitionOpacity());
  if (transitionLevel_ > 0) return true;
  if (cover) cover->setVisible(false);
  duringTransition = false;
  if (holdingGiveOrder) {
    holdingGiveOrder = false;
    startTransition("giveOrder");
  }
  return true;
}

bool GameHUD::triggerTransition() {
  for (const char* ring : {"order_ring", "grill_ring", "build_ring", "drink_ring"}) showPart(ring, false);
  const std::string target = transitionToScreen;
  if (Station* current = station(currentStation)) current->deactivateScreen();
  if (Station* next = station(target)) next->activateScreen();
  if (target == "order" || target == "grill" || target == "build" || target == "drink") showPart(target + "_ring", true);
  TrainingRules::arrived(gameObj, target);

  const bool lobbyEnding = gameObj.orderScreen && gameObj.orderScreen->isWaitingToEnd;
  UserData* user = gameObj.userData.get();
  if (target == "order" && user && user->hasRibbon() && !user->hasTrainedRibbon && !lobbyEnding) {
    showContextTraining("ribbon");
    user->hasTrainedRibbon = true;
  }

  if (target == "giveOrder") deliveryPending = false;
  const bool noButtons = target == "takeOrder" || target == "giveOrder" || lobbyEnding || deliveryPending;
  showStationButtons(!noButtons);

  if (target == "ending") {
    // Tears the day down, this display with it.
    gameObj.startEndOfDay();
    return false;
  }
  currentStation = target;
  transitionToScreen = "none";
  return true;
}

void GameHUD::openMenuWhenDue() {
  if (!waitingToOpenMenu) return;
  waitingToOpenTimer += 1;
  if (waitingToOpenTimer < MENU_DELAY) return;
  if (gameObj.grillScreen) gameObj.grillScreen->quietSoundWhenPaused();
  if (gameObj.orderScreen) gameObj.orderScreen->stopFurniMusic();
  gameObj.showMenuScreen();
  if (destroyed_) return;
  showPart("pausedBG", false);
  waitingToOpenMenu = false;
  waitingToOpenTimer = 0;
}

}  // namespace varovaZadi
