#pragma once

#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/OverlayScreenStandIn.h"

namespace varovaZadi {

// Stands in for the pay-day screen until it is built: it banks the week's
// wage (the slot is written with the day's next save) and leads on.
class PayDayScreen : public OverlayScreenStandIn {
 public:
  static constexpr int LAST_FRAME = 30;
  explicit PayDayScreen(GameModule& game) : OverlayScreenStandIn(game, "paydayScreen", LAST_FRAME) {
    if (game.userData) game.userData->totalTips += game.userData->getWeeklyWage();
  }

 protected:
  void reachedEnd() override {
    showToppingRevealOrStartDay();
    gameObj.removePayDayScreen();
  }
};

}  // namespace varovaZadi
