#pragma once

#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/StationStandIn.h"

namespace varovaZadi {

// Stands in for the drink station until it is built.
class DrinkScreen : public StationStandIn, public StationSoundRestorer {
 public:
  explicit DrinkScreen(GameModule& game) : StationStandIn(game, "drink") {}
  void restoreSoundAfterAd() override {}
};

}  // namespace varovaZadi
