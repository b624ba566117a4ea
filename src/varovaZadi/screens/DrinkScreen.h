#pragma once

#include <memory>

#include "runtime/display/Sprite.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/Station.h"

namespace varovaZadi {

class GameModule;

// The drink station: a sixth station with nothing to do. Its button waits
// far outside the screen and nothing asks for it, so the player never
// reaches it; it keeps the station's place in the day all the same.
class DrinkScreen : public Station, public StationSoundRestorer {
 public:
  explicit DrinkScreen(GameModule& game);

  void attachScreen() override;
  void activateScreen() override;
  void deactivateScreen() override;
  void updateScreen() override {}
  void initStationUpgrades() override {}
  void restoreSoundAfterAd() override {}
  void destroy() override;

  GameModule& gameObj;
  // An empty container, not a library symbol.
  std::shared_ptr<rt::Sprite> clip;
};

}  // namespace varovaZadi
