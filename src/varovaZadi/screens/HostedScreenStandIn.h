#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/PropertyBag.h"
#include "runtime/display/Sprite.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/MenuScreenHost.h"

namespace varovaZadi {

// What the stand-ins of the menu-hosted screens share until each is built:
// an empty clip in the screen's container, and handlers for the button
// events the frame sends to the container, by label.
class HostedScreenStandIn {
 public:
  using Container = std::shared_ptr<rt::DisplayObjectContainer>;

  HostedScreenStandIn(GameModule& game, Container screenContainer, const std::string& name)
      : gameObj(game), container(std::move(screenContainer)), clip(std::make_shared<rt::Sprite>()) {
    clip->setName(name);
    if (container) container->addChild(clip);
  }
  virtual ~HostedScreenStandIn() = default;
  HostedScreenStandIn(const HostedScreenStandIn&) = delete;
  HostedScreenStandIn& operator=(const HostedScreenStandIn&) = delete;

  virtual void destroy() {
    if (container) container->removeListenersOf(this);
    clip->removeListenersOf(this);
    clip->removeFromParent();
  }

  GameModule& gameObj;
  Container container;
  std::shared_ptr<rt::Sprite> clip;

 protected:
  void listen(const std::string& label, std::function<void()> handler) {
    if (container) container->addEventListener(label, [handler = std::move(handler)](rt::Event&) { handler(); }, this);
  }
  // The frames whose buttons start disabled enable them once their screen
  // has played its opening; a stand-in has none, so it enables them on its
  // first frame, when the frame holding it is open.
  void enableFrameButtonsSoon(const std::string& label) {
    clip->addEventListener(
        rt::events::kEnterFrame,
        [this, label](rt::Event&) {
          clip->removeEventListener(rt::events::kEnterFrame, this);
          if (gameObj.menuScreens) gameObj.menuScreens->enableButtons(label);
        },
        this);
  }
};

}  // namespace varovaZadi
