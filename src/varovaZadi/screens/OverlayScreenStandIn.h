#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"

namespace varovaZadi {

// What the stand-ins of the screens between days share until each screen is
// built: an empty clip on the overlay that "plays" for a number of frames
// and then runs the screen's ending, from its own per-frame handler as the
// real animations do.
class OverlayScreenStandIn {
 public:
  OverlayScreenStandIn(GameModule& game, const std::string& name, int lastFrame)
      : gameObj(game), clip(std::make_shared<rt::Sprite>()), lastFrame_(lastFrame) {
    clip->setName(name);
    if (gameObj.gameOverlay) gameObj.gameOverlay->addChild(clip);
    clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { advance(); }, this);
  }
  virtual ~OverlayScreenStandIn() = default;
  OverlayScreenStandIn(const OverlayScreenStandIn&) = delete;
  OverlayScreenStandIn& operator=(const OverlayScreenStandIn&) = delete;

  void destroy() {
    clip->removeListenersOf(this);
    clip->removeFromParent();
  }

  GameModule& gameObj;
  std::shared_ptr<rt::Sprite> clip;
  int currentFrame = 1;

 protected:
  // Shows the next screen and removes this one (which may end this object).
  virtual void reachedEnd() = 0;

 private:
  void advance() {
    if (currentFrame >= lastFrame_) return;
    currentFrame += 1;
    if (currentFrame == lastFrame_) reachedEnd();
  }
  int lastFrame_;
};

}  // namespace varovaZadi
