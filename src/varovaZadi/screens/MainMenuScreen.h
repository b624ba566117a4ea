#pragma once

#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/HostedScreenStandIn.h"

namespace varovaZadi {

// Stands in for the in-day info menu until it is built: while it is open the
// day's stage is out of the picture; back returns to the day, quit ends it.
class MainMenuScreen : public HostedScreenStandIn {
 public:
  MainMenuScreen(GameModule& game, Container screenContainer, const rt::PropertyBag& = {})
      : HostedScreenStandIn(game, std::move(screenContainer), "mainMenuScreen") {
    if (game.gameStage) game.gameStage->removeFromParent();
    if (game.soundManager) game.soundManager->switchMusic("none");
    listen("clickBackToGame", [this] {
      GameModule& g = gameObj;
      if (g.hud) g.hud->resumeAfterMenu();
      g.removeMenuScreen();
    });
    listen("clickQuit", [this] {
      GameModule& g = gameObj;
      g.removeGame();
      g.showSplashScreen();
    });
  }

  void destroy() override {
    HostedScreenStandIn::destroy();
    restoreGameStage();
  }

 private:
  // Back directly below the overlay, where it stood.
  void restoreGameStage() {
    GameModule& g = gameObj;
    if (!g.gameStage || !g.resizerClip || g.gameStage->parent() != nullptr) return;
    const int overlayIndex = g.gameOverlay ? g.resizerClip->getChildIndex(g.gameOverlay.get()) : -1;
    if (overlayIndex >= 0) {
      g.resizerClip->addChildAt(g.gameStage, overlayIndex);
    } else {
      g.resizerClip->addChildAt(g.gameStage, 0);
    }
  }
};

}  // namespace varovaZadi
