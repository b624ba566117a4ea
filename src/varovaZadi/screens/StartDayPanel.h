#pragma once

#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/HostedScreenStandIn.h"

namespace varovaZadi {

// Stands in for the start-of-day panel until it is built: its choices lead
// straight to the next screen, continuing to the start-of-day animation.
class StartDayPanel : public HostedScreenStandIn {
 public:
  StartDayPanel(GameModule& game, Container screenContainer, const rt::PropertyBag& params = {})
      : HostedScreenStandIn(game, std::move(screenContainer), "startDayPanel"),
        showAd(params.flag("showAd")),
        showClickaway(params.flag("showClickaway")) {
    listen("clickContinue", [this] { leaveFor([this] { gameObj.showStartDayScreen(); }); });
    listen("clickUpgradeShop", [this] { leaveFor([this] { gameObj.showUpgradeScreen(); }); });
    listen("clickFurniShop", [this] { leaveFor([this] { gameObj.showFurniShopScreen(); }); });
    listen("clickEditLobby", [this] { leaveFor([this] { gameObj.showLobbyEditorScreen(); }); });
    listen("clickParade", [this] { leaveFor([this] { gameObj.showParadeScreen(true); }); });
    listen("clickQuit", [this] { gameObj.quitToTitle(); });
    enableFrameButtonsSoon(GameModule::START_DAY_PANEL);
  }

  // Advert requests; adverts are switched off, so nothing comes of them.
  bool showAd;
  bool showClickaway;

 private:
  void leaveFor(const std::function<void()>& next) {
    if (gameObj.soundManager) gameObj.soundManager->restoreSoundAfterAd();
    GameModule& game = gameObj;
    next();
    game.removeStartDayPanel();
  }
};

}  // namespace varovaZadi
