#pragma once

#include <string>

#include "runtime/display/DisplayObjectContainer.h"

namespace varovaZadi {

class GameModule;

// What a prize game needs of the screen that hosts it. The mini-game screen
// implements it; a test can host a game on a fake.
class MiniGameHost {
 public:
  virtual ~MiniGameHost() = default;

  virtual GameModule& gameModule() = 0;
  // Where the game adds its own clip.
  virtual rt::ContainerPtr gameHolder() = 0;
  virtual void setTitle(const std::string& title) = 0;
  // Marks that many of the host's stars as earned.
  virtual void setPrizesAlreadyWon(int owned, int total) = 0;
  // Called once when play is over and the game's closing animation has run:
  // a furniture tag with amount 1, "tips" with an amount in cents, or an
  // empty tag and 0 for nothing won.
  virtual void finishMiniGame(const std::string& skuToWin, int amountToWin) = 0;
};

}  // namespace varovaZadi
