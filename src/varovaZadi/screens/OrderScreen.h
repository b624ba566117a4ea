#pragma once

#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/StationStandIn.h"

namespace varovaZadi {

// Stands in for the lobby until it is built: on each visit, once no
// customer is left to come and no ticket is open, it ends the day after
// the lobby's pause.
class OrderScreen : public StationStandIn {
 public:
  static constexpr int END_OF_DAY_DELAY = 80;

  explicit OrderScreen(GameModule& game) : StationStandIn(game, "order") {}

  void activateScreen() override {
    StationStandIn::activateScreen();
    if (gameObj.customerManager) gameObj.customerManager->updateCustomersForBonuses();
    const bool noneLeft = gameObj.customerManager && gameObj.customerManager->outOfCustomers(true);
    const bool noTickets = !gameObj.ticketManager || gameObj.ticketManager->openTicketCount() == 0;
    if (noneLeft && noTickets && !isWaitingToEnd) {
      isWaitingToEnd = true;
      endCountdown = END_OF_DAY_DELAY;
      if (gameObj.hud) gameObj.hud->disableStationButtons();
    }
  }

  void updateScreen() override {
    StationStandIn::updateScreen();
    if (!isWaitingToEnd) return;
    if (endCountdown > 0) {
      endCountdown -= 1;
      return;
    }
    isWaitingToEnd = false;
    gameObj.dayIsOver = true;
    if (gameObj.hud) gameObj.hud->startTransition("ending");
  }

  // The press counting towards a forced customer and the furniture music
  // come with the lobby.
  void registerClickForForcing() { clicksToStation += 1; }
  void stopFurniMusic() {}

  // The day is over and the ending fade is being waited for.
  bool isWaitingToEnd = false;
  int endCountdown = 0;
  int clicksToStation = 0;
};

}  // namespace varovaZadi
