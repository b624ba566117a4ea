/*
 * Gathers the numbered light clips of all columns into one row per light, then starts a row's "on"
 * or "off" animation when its first clip disagrees with the meter's power.
 */
#include "varovaZadi/screens/MiniGamePowerMeter.h"

#include <string>

namespace varovaZadi {

MiniGamePowerMeter::MiniGamePowerMeter(std::vector<rt::ContainerPtr> columns) {
  lights_.resize(PowerMeter::NUM_LIGHTS);
  for (int i = 0; i < PowerMeter::NUM_LIGHTS; ++i) {
    for (const rt::ContainerPtr& column : columns) {
      if (!column) continue;
      // A missing clip shortens its row and leaves no gap, so the leading light is that of the
      // first column that has one.
      if (auto light = column->find<rt::Clip>("light" + std::to_string(i))) lights_[i].push_back(light);
    }
  }
}

void MiniGamePowerMeter::showLights() {
  const int lit = PowerMeter::litLight(meter.power);
  for (int i = 0; i < PowerMeter::NUM_LIGHTS; ++i) {
    const std::vector<rt::ClipPtr>& row = lights_[i];
    if (row.empty()) continue;
    const bool shown = isLit(row.front()->currentFrame());
    const char* label = nullptr;
    if (i == lit && !shown) label = "on";
    if (i != lit && shown) label = "off";
    if (!label) continue;
    for (const rt::ClipPtr& light : row) light->gotoAndPlay(label);
  }
}

}  // namespace varovaZadi
