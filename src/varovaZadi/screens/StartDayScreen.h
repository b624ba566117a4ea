#pragma once

#include "runtime/display/Stage.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/OverlayScreenStandIn.h"

namespace varovaZadi {

// Stands in for the start-of-day animation until it is built: silence, the
// start jingle, and at its last frame the day starts.
class StartDayScreen : public OverlayScreenStandIn {
 public:
  static constexpr int LAST_FRAME = 45;

  explicit StartDayScreen(GameModule& game) : OverlayScreenStandIn(game, "startDayScreen", LAST_FRAME) {
    if (game.soundManager) {
      game.soundManager->switchMusic("none");
      game.soundManager->playSound("startofday.wav");
    }
    if (rt::Stage* stage = game.gameHost()) stage->setFrameRate(30);
    if (game.userData) daysUntilVantu = game.userData->getDaysUntilVantu();
  }

  int daysUntilVantu = 0;

 protected:
  void reachedEnd() override {
    gameObj.startGame();
    gameObj.removeStartDayScreen();
  }
};

}  // namespace varovaZadi
