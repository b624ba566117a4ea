#pragma once

#include <map>
#include <string>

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
    if (noneLeft && noTickets && endCountdown < 0) endCountdown = END_OF_DAY_DELAY;
  }

  void updateScreen() override {
    StationStandIn::updateScreen();
    if (endCountdown < 0) return;
    if (endCountdown > 0) {
      endCountdown -= 1;
      return;
    }
    endCountdown = -1;
    gameObj.dayIsOver = true;
    if (gameObj.hud) gameObj.hud->fadeToStation("ending");
  }

  // A lobby music item's mute for the day; the lobby plays the music.
  void toggleMusicMute(const std::string& tag) {
    if (tag == "furni_jukebox" || tag == "furni_burgertable2_medium" || tag == "furni_phonograph")
      mutedMusic[tag] = !mutedMusic[tag];
  }

  // Frames until the day ends; -1 while its end has not begun.
  int endCountdown = -1;
  std::map<std::string, bool> mutedMusic;
};

}  // namespace varovaZadi
