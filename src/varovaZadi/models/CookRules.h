#pragma once

#include <optional>
#include <string>

namespace varovaZadi {

// The numbers of cooking a patty, apart from any patty: T is the day's full
// cook time in frames, and levels, bands and clock marks are eighths of it.
// An order's cook level L (2 rare, 4 medium, 6 well-done) asks for L/8 of T
// and accepts one eighth either side.
struct CookRules {
  static constexpr int timeDivisions = 8;
  // Frames a patty keeps its full warmth off the grill, then how long it
  // takes to cool to nothing (three times as long under the heat lamp).
  static constexpr double warmGrace = 450;
  static constexpr double coolingTime = 6800;
  static constexpr double heatLampSlowdown = 3;

  // Halves go up: 2.5 gives 3, -2.5 gives -2.
  static double roundHalfUp(double value);

  // The most heat a patty holds: T/8.
  static double maxHeat(double T) { return T / timeDivisions; }
  // The frame (1 to 8) a side shows after `sideTime` units: each frame
  // stands for T/16, and frame 8 is the most cooked.
  static int sideFrame(double sideTime, double T);
  // "rare", "medium" or "welldone" for a cook total; empty from T on.
  static std::string donenessName(double total, double T);
  // The share of `side` in the total, in whole percent; none while both
  // sides are raw.
  static std::optional<int> sharePercent(double side, double total);

  // Warmth from 0 to 1. On the grill it is the heat held; off it the heat
  // fades after the grace, slower under the heat lamp.
  static double warmth(double temperature, double T, bool isGrilling, double now, double timeStoppedGrilling,
                       bool heatLamp);

  // The alarm a cooking timer of level `timerType` rings: "done" once the
  // patty has reached, or is forecast to have reached, the end of its band;
  // "flip" once the side down has had half of that; else "none".
  static std::string timerAlarm(int timerType, double topTime, double bottomTime, double T);

  // The cook clock: the share of a full turn the hand shows, and the frame
  // of the grey band reached (1 to 6; 2, 3 and 4 are the bands of levels 2,
  // 4 and 6).
  static double clockShare(double total, double T);
  static int grayFrame(double share);
};

}  // namespace varovaZadi
