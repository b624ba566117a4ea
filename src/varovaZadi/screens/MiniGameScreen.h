#pragma once

#include <string>

#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/OverlayScreenStandIn.h"

namespace varovaZadi {

// Stands in for the mini-game screen until it is built: no game is offered,
// and at its end the next day is set up.
class MiniGameScreen : public OverlayScreenStandIn {
 public:
  static constexpr int LAST_FRAME = 30;
  MiniGameScreen(GameModule& game, const std::string& forceGame)
      : OverlayScreenStandIn(game, "miniGameScreen", LAST_FRAME), forceGame(forceGame) {
    if (game.soundManager) game.soundManager->switchMusic("none");
  }

  std::string forceGame;

 protected:
  void reachedEnd() override { gameObj.setupGame(); }
};

}  // namespace varovaZadi
