#pragma once

#include "runtime/display/Clip.h"

namespace varovaZadi {

class GameModule;

// The reveal of a customer who visits the shop for the first time today:
// the figure, overjoyed, in a circle with the customer's name. It plays
// once, takes no input, and at its end opens the next screen of the day's
// start before asking the game module to remove it.
class NewCustomerScreen {
 public:
  explicit NewCustomerScreen(GameModule& gameObj);
  ~NewCustomerScreen();
  NewCustomerScreen(const NewCustomerScreen&) = delete;
  NewCustomerScreen& operator=(const NewCustomerScreen&) = delete;

  void destroy();

  // Where the figure stands in the circle, and its size.
  static constexpr double FIGURE_X = 141;
  static constexpr double FIGURE_Y = 75;
  static constexpr double FIGURE_SCALE = 0.8;

  GameModule& gameObj;
  rt::ClipPtr clip;
  rt::ClipPtr customerClip;

 private:
  void checkFrame();
  // The topping reveal when one waits, else the start-of-day animation.
  void showNextScreen();

  bool ended_ = false;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
