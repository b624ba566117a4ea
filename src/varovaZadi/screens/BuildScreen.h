#pragma once

#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/StationStandIn.h"

namespace varovaZadi {

// Stands in for the build station until it is built.
class BuildScreen : public StationStandIn, public StationSoundRestorer {
 public:
  explicit BuildScreen(GameModule& game) : StationStandIn(game, "build") {}
  void restoreSoundAfterAd() override {}
};

}  // namespace varovaZadi
