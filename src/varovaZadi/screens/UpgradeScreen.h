#pragma once

#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/HostedScreenStandIn.h"

namespace varovaZadi {

// Stands in for the upgrade shop until it is built: nothing for sale yet.
class UpgradeScreen : public ShopScreenStandIn {
 public:
  UpgradeScreen(GameModule& game, Container screenContainer, const rt::PropertyBag& = {})
      : ShopScreenStandIn(game, std::move(screenContainer), "upgradeScreen", &GameModule::removeUpgradeScreen) {
    if (game.userData) game.userData->hasVisitedUpgradeShop = true;
  }
};

}  // namespace varovaZadi
