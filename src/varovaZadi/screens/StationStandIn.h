#pragma once

#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/screens/Station.h"

namespace varovaZadi {

// What the day's stand-in stations share until each station is built: an
// empty clip that goes on the game stage while the station is shown, and the
// station operations the day calls.
class StationStandIn : public Station {
 public:
  StationStandIn(GameModule& game, const std::string& name) : gameObj(game), clip(std::make_shared<rt::Sprite>()) {
    clip->setName(name);
  }

  void attachScreen() override { attachToStage(gameObj, clip); }
  void activateScreen() override {
    attachScreen();
    isActive = true;
  }
  void deactivateScreen() override {
    clip->removeFromParent();
    isActive = false;
  }
  void updateScreen() override {}
  void initStationUpgrades() override {}
  void destroy() override {
    clip->removeFromParent();
    isActive = false;
  }

  GameModule& gameObj;
  std::shared_ptr<rt::Sprite> clip;
};

}  // namespace varovaZadi
