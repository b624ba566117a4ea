/*
 * Pure functions that turn cook times, heat and frame counts into frames, names, shares and
 * alarms. They hold no state, so results depend on the arguments alone.
 */
#include "varovaZadi/models/CookRules.h"

#include <algorithm>
#include <cmath>

namespace varovaZadi {

double CookRules::roundHalfUp(double value) { return std::floor(value + 0.5); }

int CookRules::sideFrame(double sideTime, double T) {
  if (T <= 0) return 1;
  // With T at 1600, a side time of 250 gives 250 / 800 * 8 = 2.5, so frame 3.
  const double frame = std::floor(sideTime / (T / 2) * timeDivisions) + 1;
  return static_cast<int>(std::clamp(frame, 1.0, 8.0));
}

std::string CookRules::donenessName(double total, double T) {
  if (total < T * 3 / timeDivisions) return "rare";
  if (total < T * 5 / timeDivisions) return "medium";
  if (total < T) return "welldone";
  return "";
}

std::optional<int> CookRules::sharePercent(double side, double total) {
  if (!(total > 0)) return std::nullopt;
  // Each side is rounded alone, so two shares can add up to 101: 1 and 199 of 200 give 1 and 100.
  return static_cast<int>(roundHalfUp(side / total * 100));
}

double CookRules::warmth(double temperature, double T, bool isGrilling, double now, double timeStoppedGrilling,
                         bool heatLamp) {
  const double held = maxHeat(T) > 0 ? temperature / maxHeat(T) : 0;
  if (isGrilling) return held;
  double past = std::max(0.0, now - timeStoppedGrilling - warmGrace);
  if (heatLamp) past /= heatLampSlowdown;
  // Without the lamp, 3850 frames off the grill leave 3400 past the grace, so half the held warmth
  // remains.
  const double left = std::clamp((coolingTime - past) / coolingTime, 0.0, 1.0);
  return held * left;
}

std::string CookRules::timerAlarm(int timerType, double topTime, double bottomTime, double T) {
  const double start = (timerType - 1) * T / timeDivisions + 1;
  const double end = (timerType + 1) * T / timeDivisions;
  const double total = topTime + bottomTime;
  const double larger = std::max(topTime, bottomTime);
  // Until a side has cooked half the band's start, the forecast is the
  // start; after that, twice the larger side, which is where the patty ends
  // if it is flipped now.
  double forecast = start;
  // Timer type 2 with T at 800 has start 101 and end 300. A bottom side at 60 forecasts 120 and
  // rings "flip"; once the other side also reaches 60, the total of 120 rings "done".
  if (larger >= start / 2) forecast = std::min(2 * larger, end);
  if (total >= end || total >= forecast) return "done";
  if (bottomTime >= forecast / 2) return "flip";
  return "none";
}

double CookRules::clockShare(double total, double T) { return T > 0 ? std::min(1.0, total / T) : 1.0; }

int CookRules::grayFrame(double share) {
  // Tested from the top down, so the first match is the highest band reached: a share of 0.5 gives
  // frame 3.
  if (share >= 1) return 6;
  if (share >= 7.0 / 8) return 5;
  if (share >= 5.0 / 8) return 4;
  if (share >= 3.0 / 8) return 3;
  if (share >= 1.0 / 8) return 2;
  return 1;
}

}  // namespace varovaZadi
