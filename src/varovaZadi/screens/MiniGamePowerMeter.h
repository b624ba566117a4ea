#pragma once

#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "varovaZadi/models/PowerMeter.h"

namespace varovaZadi {

// A prize game's power meter and the columns of lights that show it. Every
// column holds the lights "light0" (no power) to "light8" (full power); each
// light rests dark on frame 1, lights up from its "on" label and stays lit
// on frames 2 to 4, and goes dark again from its "off" label after them.
// The first column leads: the others copy what it is told, so a pair of
// columns on either side of a lane never drift apart.
class MiniGamePowerMeter {
 public:
  static constexpr int LIGHT_ON_FRAME = 4;

  explicit MiniGamePowerMeter(std::vector<rt::ContainerPtr> columns);

  // Lights the light of the meter's power and puts out any other that is
  // lit. A lit light is not started again, so it may stay on for good once
  // the power is fixed. Missing lights are skipped.
  void showLights();

  static bool isLit(int frame) { return frame >= 2 && frame <= LIGHT_ON_FRAME; }

  PowerMeter meter;

 private:
  // By light, then by column; the first column's light leads.
  std::vector<std::vector<rt::ClipPtr>> lights_;
};

}  // namespace varovaZadi
