#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/SkeeballFlight.h"
#include "varovaZadi/models/SkeeballRules.h"
#include "varovaZadi/screens/MiniGame.h"
#include "varovaZadi/screens/MiniGamePowerMeter.h"
#include "varovaZadi/screens/ScreenListeners.h"

namespace varovaZadi {

// Skee-ball into blender holes: a power meter runs until the first press
// fixes how high on the wall the ball will land; the ball then slides along
// the foot of the lane until the second press rolls it up from where it
// stands. It jumps onto the wall and drops into a hole, which pays its tips
// or, for the star, the game's next prize, or it bounces off and falls away.
class MiniGameSkeeball : public MiniGame {
 public:
  static constexpr const char* SYMBOL = "minigameSkeeballMC";
  static constexpr const char* TITLE = "Zivizev Ivur";
  static constexpr const char* HOLE_SYMBOL = "minigame_skeeball_hole";
  static constexpr const char* BALL_SYMBOL = "minigame_skeeball_ball";
  // The label's frame of the star hole.
  static constexpr int STAR_LABEL_FRAME = art::skeeball::STAR_LABEL;

  enum class Phase { settingPower, aiming, launching, over };

  MiniGameSkeeball(MiniGameHost& screen, rt::ContainerPtr container);
  ~MiniGameSkeeball() override;

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void decideDifficulty();
  void setupHoles();
  rt::ClipPtr createHole(int sizeFrame, double x, double y, int prize);
  // The presses on `power_btn` and `launch_btn`; each counts once, in turn.
  void clickPower();
  void clickLaunch();
  void checkForHittingHole();
  void checkSuccess();

  bool isSettingPower() const { return phase == Phase::settingPower; }
  bool isAimingBall() const { return phase == Phase::aiming; }
  bool isLaunching() const { return phase == Phase::launching; }
  int currentPower() const { return meter_ ? meter_->meter.power : 0; }
  int powerSpeed() const { return meter_ ? meter_->meter.speed : 0; }
  std::span<const SkeeballHole> layout() const { return SkeeballRules::layout(whichDifficulty); }

  Phase phase = Phase::settingPower;
  int gameTimer = 0;
  int ballAimSpeed = 16;
  double wallTargetY = 0;
  // Made at the power press.
  rt::ClipPtr ball;
  SkeeballFlight flight;
  // In layout order.
  std::vector<rt::ClipPtr> holes;
  int hitWhichHole = -1;
  SoundManager::Channel meterSound;

 private:
  void moveBall();
  void turnSwirls();
  void playSound(const std::string& name);
  void showButtons(bool power, bool launch);
  void takeDownParts();

  std::unique_ptr<MiniGamePowerMeter> meter_;
  ScreenListeners listeners_{this};
  bool tornDown_ = false;
};

}  // namespace varovaZadi
