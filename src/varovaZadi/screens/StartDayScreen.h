#pragma once

#include "runtime/display/Clip.h"
#include "varovaZadi/screens/WorkerHat.h"

namespace varovaZadi {

class GameModule;

// The short animation that opens every day of service: the shop's sign
// shows the day, the chosen worker walks in with the worn hat, and the
// first two customers of the day's lineup appear, the first crossing the
// street and lighting up. It takes no input; at its last frame it starts
// the day and asks the game module to remove it.
class StartDayScreen {
 public:
  explicit StartDayScreen(GameModule& gameObj);
  ~StartDayScreen();
  StartDayScreen(const StartDayScreen&) = delete;
  StartDayScreen& operator=(const StartDayScreen&) = delete;

  void destroy();

  // The crossing customer stops, then is overjoyed at the shop.
  static constexpr int STAND_FRAME = 82;
  static constexpr int OVERJOYED_FRAME = 88;

  GameModule& gameObj;
  rt::ClipPtr clip;
  rt::ClipPtr customerCross;
  rt::ClipPtr customerFg;
  WorkerHat hat;

 private:
  void setupDaySign();
  void setupWorker();
  void setupCustomers();
  void checkFrame();
  void reachedEnd();

  int lastSeenFrame_ = 0;
  bool ended_ = false;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
