#pragma once

#include <cstdint>

namespace varovaZadi {

class GameModule;

// The running day's per-frame loop: it advances the game clock and updates
// the head-up display, the customers and then every station, in the order
// the station table gives.
class GameControls {
 public:
  explicit GameControls(GameModule& gameObj);
  ~GameControls();
  GameControls(const GameControls&) = delete;
  GameControls& operator=(const GameControls&) = delete;

  void setupGameCycle();
  void removeGameCycle();
  void resetKeyFocus();
  void gameCycle();
  // No key does anything during a day.
  void keyListener() {}
  void destroy();

  GameModule& gameObj;
  // The day's clock: unpaused frames since the day's controls were built.
  double gameplayTimer = 0;
  int64_t lastTime = 0;

 private:
  bool attached_ = false;
};

}  // namespace varovaZadi
