#pragma once

namespace api {

// What the menu library reads of the game's root object: the x of the
// visible area's left and right edges on a widened stage (0 and the stage
// width when nothing is widened). The game module implements it; the
// library never sees the game's own classes.
class GameRoot {
 public:
  virtual ~GameRoot() = default;
  virtual double offscreenLeft() const = 0;
  virtual double offscreenRight() const = 0;
};

}  // namespace api
