#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/FurnitureItem.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/StationStandIn.h"

namespace varovaZadi {

// Stands in for the lobby until it is built: a plain room with the lobby's
// customer layers, line geometry and open sign, so customers can walk in and
// queue. On each visit, once no customer is left to come and no ticket is
// open, it ends the day after the lobby's pause.
class OrderScreen : public StationStandIn {
 public:
  static constexpr int END_OF_DAY_DELAY = 80;

  explicit OrderScreen(GameModule& game);

  void activateScreen() override {
    StationStandIn::activateScreen();
    hideTakeOrderBubble();
    if (gameObj.customerManager) {
      const auto& line = gameObj.customerManager->orderline;
      if (!line.empty() && standsAtCounter(*line.front())) showTakeOrderBubble(isCloserAt(*line.front()));
      gameObj.customerManager->updateCustomersForBonuses();
    }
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
    endCountdown = -1;
    isWaitingToEnd = false;
    gameObj.dayIsOver = true;
    if (gameObj.hud) gameObj.hud->startTransition("ending");
  }

  // Stands the saved placements in the lobby, as the lobby's static items.
  void initStationUpgrades() override;
  void addFurni(const FurniData& data, int x, int y);
  void destroy() override {
    for (auto& item : furniItems) item->destroy();
    furniItems.clear();
    StationStandIn::destroy();
  }
  // The items placed in the lobby today, kept as records of where each
  // piece stands.
  std::vector<std::unique_ptr<FurnitureItem>> furniItems;

  // A lobby music item's mute for the day; the lobby plays the music.
  void toggleMusicMute(const std::string& tag) {
    if (tag == "furni_jukebox" || tag == "furni_burgertable2_medium" || tag == "furni_phonograph")
      mutedMusic[tag] = !mutedMusic[tag];
  }
  std::map<std::string, bool> mutedMusic;

  // The take-order bubble: shown for the customer at the counter, with the
  // closer's look for a closer; the tutorial's fourth step moves on first.
  void showTakeOrderBubble(bool isCloser = false) {
    if (gameObj.training && gameObj.trainingStep == 4) gameObj.nextTrainingStep();
    bubbleShown = true;
    bubbleForCloser = isCloser;
  }
  void hideTakeOrderBubble() { bubbleShown = false; }
  // The press counting towards a forced customer and the furniture music
  // come with the lobby.
  void registerClickForForcing() { clicksToStation += 1; }
  void stopFurniMusic() {}

  // The day is over and the ending fade is being waited for.
  bool isWaitingToEnd = false;
  // Frames until the day ends; -1 while its end has not begun.
  int endCountdown = -1;

  // Where the lines stand, in the lobby clip's points.
  double orderLineTargetX = 105, orderLineTargetY = 198, orderLineScale = 0.6;
  double leaveLineTargetX = 152, leaveLineTargetY = 186, leaveLineScale = 0.6;
  double waitLineTargetX = 141, waitLineTargetY = 131, waitLineScale = 0.6;
  double customerSpacing = 85;
  // The right edge of the widened stage, where customers come and go.
  double offScreenX = 640;
  // Order-button presses towards a forced customer.
  int clicksToStation = 0;
  // The open sign; its inner clip `sign` turns when the last customer comes.
  std::shared_ptr<rt::Sprite> opensign;
  bool bubbleShown = false;
  bool bubbleForCloser = false;

 private:
  static bool standsAtCounter(const Customer& c);
  static bool isCloserAt(const Customer& c);
};

}  // namespace varovaZadi
