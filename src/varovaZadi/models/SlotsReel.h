#pragma once

#include "varovaZadi/models/SlotsRules.h"

namespace varovaZadi {

// One reel of the slot machine: it runs past the window until it is
// stopped, then swings into the cell nearest the window in 20 frames.
struct SlotsReel {
  // One frame.
  void step(int cells);
  // Stops a running reel on the cell nearest the window; false when it was
  // stopped already.
  bool stop(int cells);
  bool settled() const { return !running && bounceTimer >= SlotsRules::BOUNCE_FRAMES; }

  double x = SlotsRules::START_X;
  // By how much x falls each frame.
  double speed = 0;
  bool running = true;
  // 0 to n once stopped.
  int chosen = -1;
  int bounceTimer = 0;
  double bounceStart = 0;
  double bounceEnd = 0;
};

}  // namespace varovaZadi
