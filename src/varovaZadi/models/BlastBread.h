#pragma once

#include "varovaZadi/models/BlastRules.h"

namespace varovaZadi {

// One bread of the blast in depth: where it is, how it flies and whether it
// is still in play. Speeds are in field units per frame.
struct BlastBread {
  // The draws a reset takes, each in [0, 1), in the order it takes them.
  struct Draws {
    double speed = 0;
    double jump = 0;
    double x = 0;
    double delay = 0;
  };
  enum class Step {
    // Out of play, or still waiting for its launch.
    idle,
    // Its first frame of flight.
    launched,
    flying,
    // Its frame of falling out of play, unhit.
    fellOut,
  };

  double x = 0;
  double y = BlastRules::GROUND_LEVEL;
  double z = BlastRules::START_Z;
  // About its own x axis: -90 lying flat, rising as it flies.
  double tilt = BlastRules::FLAT_TILT;
  // In the screen plane, fixed for a flight.
  double spin = 0;
  double speed = 0;
  double jumpSpeed = 0;
  double sidewaySpeed = 0;
  bool finished = false;
  int delayBeforeFiring = 0;
  int delayTimer = 0;
  // Drawn among the far breads from the switch depth on.
  bool inBack = false;

  // Back on the launch line with a fresh flight and launch delay.
  void reset(const BlastTuning& tuning, const Draws& draws);
  // One frame of the bread's life.
  Step fly();
  // Out of play, parked at that x on the launch line, in front of the screen.
  void park(double atX);
  // Whether the bread has reached the depth that draws it among the far ones.
  bool pastSwitchDepth() const { return z >= BlastRules::SWITCH_CONTAINER_Z; }
};

}  // namespace varovaZadi
