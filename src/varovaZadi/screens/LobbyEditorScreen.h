#pragma once

#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/OverlayScreenStandIn.h"

namespace varovaZadi {

// Stands in for the lobby editor until it is built: it waits for its back
// button, which saves and returns to the start-of-day panel.
class LobbyEditorScreen : public OverlayScreenStandIn {
 public:
  explicit LobbyEditorScreen(GameModule& game) : OverlayScreenStandIn(game, "lobbyEditorScreen", 1) {}

  void clickBack() {
    if (gameObj.userData) gameObj.userData->saveData();
    gameObj.showStartDayPanel();
    gameObj.removeLobbyEditorScreen();
  }

 protected:
  void reachedEnd() override {}
};

}  // namespace varovaZadi
