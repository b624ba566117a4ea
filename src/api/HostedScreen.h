#pragma once

#include <any>

namespace api {

// A game screen hosted inside a menu frame. It is made by its registered
// class name with the game root, the frame's root container and the
// parameters given when the screen was opened; it draws into the container
// and listens there for the frame's button events. The frame calls destroy()
// first when it is removed: the screen then drops its listeners and content.
class HostedScreen {
 public:
  virtual ~HostedScreen() = default;
  virtual void destroy() = 0;
};

// What showScreen passes on to the hosted screen; empty when nothing was given.
using ScreenParams = std::any;

}  // namespace api
