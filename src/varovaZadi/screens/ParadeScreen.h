#pragma once

#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/OverlayScreenStandIn.h"

namespace varovaZadi {

// Stands in for the parade until it is built: from its button it returns to
// the start-of-day panel, otherwise it leads on to the start of the day.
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
      gameObj.showStartDayScreen();
    }
    gameObj.removeParadeScreen();
  }
};

}  // namespace varovaZadi
