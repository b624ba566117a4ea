#pragma once

#include <string>

#include "runtime/display/Clip.h"

namespace varovaZadi {

class GameModule;

// The reveal of a topping the player has unlocked and not yet been shown:
// its picture and name in a circle. One topping a day: the first waiting
// one, marked as shown here (stored with the slot's next save). This is
// also where the topping badges count the new topping. It plays once,
// takes no input, and at its end opens the start-of-day animation before
// asking the game module to remove it.
class NewToppingScreen {
 public:
  explicit NewToppingScreen(GameModule& gameObj);
  ~NewToppingScreen();
  NewToppingScreen(const NewToppingScreen&) = delete;
  NewToppingScreen& operator=(const NewToppingScreen&) = delete;

  void destroy();

  GameModule& gameObj;
  rt::ClipPtr clip;
  std::string topping = "none";

 private:
  void showTopping();
  void checkFrame();
  void showNextScreen();

  bool ended_ = false;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
