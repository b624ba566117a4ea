#pragma once

#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/HostedScreenStandIn.h"

namespace varovaZadi {

// Stands in for the furniture shop until it is built: nothing for sale yet.
class FurniShopScreen : public ShopScreenStandIn {
 public:
  FurniShopScreen(GameModule& game, Container screenContainer, const rt::PropertyBag& = {})
      : ShopScreenStandIn(game, std::move(screenContainer), "furniShopScreen", &GameModule::removeFurniShopScreen) {
    if (game.userData) game.userData->hasVisitedFurniShop = true;
  }
};

}  // namespace varovaZadi
