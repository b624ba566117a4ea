#pragma once

#include "runtime/display/Clip.h"
#include "varovaZadi/screens/WorkerHat.h"

namespace varovaZadi {

class GameModule;

// The short scene that pays the week's wage at the start of every seventh
// day: the worker celebrates, the wage bursts out in a star, the money is
// banked (it reaches the slot with the day's next save) and the day-start
// chain goes on.
class PayDayScreen {
 public:
  explicit PayDayScreen(GameModule& game);
  ~PayDayScreen();
  PayDayScreen(const PayDayScreen&) = delete;
  PayDayScreen& operator=(const PayDayScreen&) = delete;

  void updateScreen();
  void endAnimation();
  void destroy();

  GameModule& gameObj;
  rt::ClipPtr clip;
  int moneyFrame;
  // The wage credited, in cents.
  int wagePaid = 0;

 private:
  WorkerHat hat_;
};

}  // namespace varovaZadi
