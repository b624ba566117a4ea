#pragma once

#include "varovaZadi/core/DayStartChain.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/OverlayScreenStandIn.h"

namespace varovaZadi {

// Stands in for the parade until it is built: from its button it returns to
// the start-of-day panel, otherwise the day-start chain goes on.
class ParadeScreen : public OverlayScreenStandIn {
 public:
  static constexpr int LAST_FRAME = 30;
  ParadeScreen(GameModule& game, bool fromButton)
      : OverlayScreenStandIn(game, "paradeScreen", LAST_FRAME), fromButton(fromButton) {
    if (game.userData) game.userData->didShowParade = true;
  }

  bool fromButton;

 protected:
  void reachedEnd() override {
    if (fromButton) {
      gameObj.showStartDayPanel();
    } else {
      DayStartChain::showFrom(gameObj, DayStartStep::payDay);
    }
    gameObj.removeParadeScreen();
  }
};

}  // namespace varovaZadi
