#pragma once

#include <string>

#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/OverlayScreenStandIn.h"

namespace varovaZadi {

// Stands in for the new-topping reveal until it is built: it marks the
// waiting topping as shown and leads on to the start of the day.
class NewToppingScreen : public OverlayScreenStandIn {
 public:
  static constexpr int LAST_FRAME = 30;
  explicit NewToppingScreen(GameModule& game) : OverlayScreenStandIn(game, "newToppingScreen", LAST_FRAME) {
    if (game.userData) {
      topping = game.userData->getToppingToReveal();
      if (topping != "none") game.userData->rememberRevealedTopping(topping);
    }
  }

  std::string topping = "none";

 protected:
  void reachedEnd() override {
    gameObj.showStartDayScreen();
    gameObj.removeNewToppingScreen();
  }
};

}  // namespace varovaZadi
