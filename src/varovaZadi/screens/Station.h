#pragma once

#include "runtime/display/DisplayObject.h"
#include "varovaZadi/data/StationId.h"

namespace varovaZadi {

class GameModule;

// What every station of the day offers: the head-up display attaches,
// activates and deactivates it during its fade, the day loop updates it on
// every unpaused frame whether it is shown or not, the day's start applies
// the upgrades and the day's teardown destroys it.
class Station {
 public:
  Station() = default;
  virtual ~Station() = default;
  Station(const Station&) = delete;
  Station& operator=(const Station&) = delete;

  // Puts the station's clip on top of the game stage unless it is there.
  virtual void attachScreen() = 0;
  virtual void activateScreen() = 0;
  virtual void deactivateScreen() = 0;
  virtual void updateScreen() = 0;
  virtual void initStationUpgrades() = 0;
  // Does the next piece of what initStationUpgrades will do, ahead of it
  // while the start of the day plays; false once nothing more is to be done
  // ahead. initStationUpgrades finishes whatever is left.
  // Each call takes about `milliseconds` or one piece, whichever is longer.
  virtual bool prepareStationUpgrades(double milliseconds) {
    (void)milliseconds;
    return false;
  }
  virtual void destroy() = 0;

  bool isActive = false;

  // Switches the music to the loop the station table gives this station.
  static void switchToMusicOf(GameModule& game, StationId station);

 protected:
  // Puts the station's clip on top of the game stage unless it is there.
  static void attachToStage(GameModule& game, const rt::DisplayObjectPtr& clip);
};

}  // namespace varovaZadi
