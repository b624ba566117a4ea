#pragma once

#include <memory>
#include <string>

#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/MiniGame.h"
#include "varovaZadi/screens/MiniGamePowerMeter.h"
#include "varovaZadi/screens/MiniGameWheelRules.h"
#include "varovaZadi/screens/ScreenListeners.h"
#include "varovaZadi/screens/WorkerHat.h"

namespace varovaZadi {

// The sauce wheel: a power meter runs up and down until the player presses
// the spin button; the power alone picks the sauce the wheel stops on, and
// the sauce squirts down and pays its tips, or the game's top prize for the
// last sauce. The game has no level: the prizes owned speed up its meter.
class MiniGameWheel : public MiniGame {
 public:
  static constexpr const char* SYMBOL = "minigameWheelMC";
  static constexpr const char* TITLE = "Rozi z' Eroza";
  static constexpr double SQUIRT_PARKED_Y = -1000;

  MiniGameWheel(MiniGameHost& screen, rt::ContainerPtr container);
  ~MiniGameWheel() override;

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void decideDifficulty();
  void setupHat();
  // The press on the spin button.
  void clickSpin();
  // The sauce into the result, and everyone's reaction to it.
  void checkSuccess();

  int currentPower() const { return meter_ ? meter_->meter.power : 0; }
  int powerSpeed() const { return meter_ ? meter_->meter.speed : 0; }
  double currentRotation() const { return spin.rotation; }

  int gameTimer = 0;
  bool isSpinning = false;
  // 1 to 20 once the press has chosen it.
  int selectedWhichSauce = -1;
  WheelSpin spin;
  SoundManager::Channel meterSound;

 private:
  void playFigures(const std::string& workers, const std::string& host);
  void stepSpin();
  void parkSquirt();
  SoundManager* sounds() const;

  std::unique_ptr<MiniGamePowerMeter> meter_;
  WorkerHat hat_;
  ScreenListeners listeners_{this};
  bool tornDown_ = false;
};

}  // namespace varovaZadi
