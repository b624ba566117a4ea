#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Sprite.h"
#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

// What the day's stand-in stations share until each station is built: an
// empty clip that goes on the game stage while the station is shown, and the
// station operations the day calls.
class StationStandIn {
 public:
  StationStandIn(GameModule& game, const std::string& name) : gameObj(game), clip(std::make_shared<rt::Sprite>()) {
    clip->setName(name);
  }
  virtual ~StationStandIn() = default;
  StationStandIn(const StationStandIn&) = delete;
  StationStandIn& operator=(const StationStandIn&) = delete;

  virtual void activateScreen() {
    if (gameObj.gameStage) gameObj.gameStage->addChild(clip);
    isActive = true;
  }
  virtual void deactivateScreen() {
    clip->removeFromParent();
    isActive = false;
  }
  virtual void updateScreen() {
    if (onUpdate) onUpdate();
  }
  virtual void initStationUpgrades() {}
  virtual void destroy() {
    if (onDestroy) onDestroy();
    clip->removeFromParent();
    isActive = false;
  }

  GameModule& gameObj;
  std::shared_ptr<rt::Sprite> clip;
  bool isActive = false;
  std::function<void()> onUpdate;
  // Lets a caller watch the day's teardown reach the station.
  std::function<void()> onDestroy;
};

}  // namespace varovaZadi
