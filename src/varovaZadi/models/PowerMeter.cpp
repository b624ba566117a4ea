/*
 * Swings the power between its two ends and maps a power to a light.
 */
#include "varovaZadi/models/PowerMeter.h"

#include <algorithm>
#include <cmath>

namespace varovaZadi {

void PowerMeter::step() {
  power += speed * direction;
  if (power > MAX_POWER) {
    power = MAX_POWER;
    direction = -1;
  } else if (power < 0) {
    power = 0;
    direction = 1;
  }
}

int PowerMeter::litLight(int power) {
  // Power 56 gives 4.48 and so light 4; out-of-range powers clamp to the end lights.
  const double step = static_cast<double>(power) / MAX_POWER * (NUM_LIGHTS - 1);
  return std::clamp(static_cast<int>(std::floor(step + 0.5)), 0, NUM_LIGHTS - 1);
}

}  // namespace varovaZadi
