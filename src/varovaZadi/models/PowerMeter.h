#pragma once

namespace varovaZadi {

// The power of a prize game's meter, running from 0 to the top and back on
// its own until a press fixes it. It rests exactly on either end for the
// frame it turns there, whatever the speed.
struct PowerMeter {
  static constexpr int MAX_POWER = 100;
  static constexpr int NUM_LIGHTS = 9;

  int power = 0;
  // Power added or taken per frame.
  int speed = 8;
  // 1 while rising, -1 while falling.
  int direction = 1;

  // One frame of the run.
  void step();

  // The light (0 to NUM_LIGHTS - 1) that shows a power: the nearest whole
  // step on the column, halves going up.
  static int litLight(int power);
};

}  // namespace varovaZadi
