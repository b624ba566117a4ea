#pragma once

#include "varovaZadi/managers/SoundManager.h"
#include "runtime/platform/SoundChannel.h"
#include "varovaZadi/screens/StationStandIn.h"

namespace varovaZadi {

// Stands in for the grill station until it is built: it keeps the grill's
// loop going silently, as the music rebuild expects.
class GrillScreen : public StationStandIn, public StationSoundRestorer {
 public:
  explicit GrillScreen(GameModule& game) : StationStandIn(game, "grill") { startGrillSound(); }

  void restoreSoundAfterAd() override {
    stopGrillSound();
    startGrillSound();
  }
  // The sizzle to silence while the in-day menu is open.
  void quietSoundWhenPaused() {
    if (grillSound) grillSound->setVolume(0);
  }
  void destroy() override {
    stopGrillSound();
    StationStandIn::destroy();
  }

  SoundManager::Channel grillSound;

 private:
  void startGrillSound() {
    if (gameObj.soundManager) grillSound = gameObj.soundManager->playSound("grillburger.wav", true, 0);
  }
  void stopGrillSound() {
    if (grillSound) grillSound->stop();
    grillSound.reset();
  }
};

}  // namespace varovaZadi
