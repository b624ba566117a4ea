#pragma once

#include "varovaZadi/models/PachinkoBoard.h"

namespace varovaZadi {

// The pachinko game's rules apart from any clip: its level, where the ball
// lands and when, and the watch that frees a ball wedged on the board.
struct PachinkoRules {
  // A ball whose centre stays below this line has landed.
  static constexpr double BOTTOM_BOUNDS = 430;
  static constexpr int DROP_BELOW_TIMER_MAX = 15;
  static constexpr int END_DELAY_TIMER_MAX = 40;

  // owned + 1 while prizes remain to be won; then a level drawn by r in
  // [0, 1) on every play, where only a draw of exactly 0 gives the empty
  // board.
  static int level(int owned, double r);
  // The pocket that a ball landing at x falls into, 0 to 4.
  static int pocketAt(double x) { return pachinko::pocketAt(x); }
};

// Counts the frames the ball's centre spends below the pocket line; it lands
// on the 15th frame after it first went below, unless it came back above in
// between, which starts the count afresh.
struct PachinkoPocketWatch {
  // One frame's look at the ball's y: whether the ball lands now.
  bool update(double y);

  bool didDropBelow = false;
  int dropBelowTimer = 0;
};

// A ball can wedge between a bumper, the end of a bar and a wall and bounce
// in place there for good, which would keep the player waiting for ever.
// When it has barely moved for a while above the pocket line, or has not
// landed long after the drop, it is given a small push sideways and up,
// towards the middle of the board first and then each way in turn; if it
// still has not landed a while after the first push, it lands where it is.
class PachinkoWatchdog {
 public:
  static constexpr int STILL_FRAMES = 45;
  static constexpr double STILL_DISTANCE = 6;
  static constexpr int FALL_FRAMES = 300;
  static constexpr int GRACE_FRAMES = 90;
  static constexpr double NUDGE_SPEED = 6;

  enum class Verdict { none, nudge, land };

  // One frame of the fall, after the physics step. A nudge has already been
  // given to the ball when it returns so.
  Verdict update(PachinkoBall& ball);

  int fallFrames = 0;
  int stillFrames = 0;
  int nudges = 0;

 private:
  PachinkoPoint anchor_{-1e9, -1e9};
  int firstNudgeAt_ = -1;
};

// The ball from the drop to its landing, a frame at a time: the physics
// step, the pocket line, and the watchdog behind them.
struct PachinkoDrop {
  struct Frame {
    PachinkoHits hits;
    bool landed = false;
    bool nudged = false;
  };

  // One frame after the drop; `gameTimer` is the game's frame count.
  Frame update(int gameTimer);

  PachinkoBoard board;
  PachinkoBall ball;
  PachinkoPocketWatch pocketWatch;
  PachinkoWatchdog watchdog;
};

}  // namespace varovaZadi
