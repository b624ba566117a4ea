/*
 * Picks the level and decides when a falling ball has landed. In each frame the board moves the
 * ball first, then the pocket watch judges its new y, and the watchdog looks only if that did not
 * land it; a nudge therefore takes effect in the next frame's step. A landing resets none of the
 * counts, so they carry on if updates continue.
 */
#include "varovaZadi/models/PachinkoRules.h"

#include <cmath>

namespace varovaZadi {

int PachinkoRules::level(int owned, double r) {
  if (owned < pachinko::TOP_LEVEL) return (owned < 0 ? 0 : owned) + 1;
  return static_cast<int>(std::ceil(r * pachinko::TOP_LEVEL));
}

bool PachinkoPocketWatch::update(double y) {
  const double line = PachinkoRules::BOTTOM_BOUNDS;
  if (y > line && !didDropBelow) {
    // The crossing frame only sets the flag; counting starts with the next one.
    didDropBelow = true;
  } else if (y < line && didDropBelow) {
    didDropBelow = false;
    dropBelowTimer = 0;
  } else if (didDropBelow && y >= line) {
    ++dropBelowTimer;
    return dropBelowTimer >= PachinkoRules::DROP_BELOW_TIMER_MAX && y > line;
  }
  return false;
}

PachinkoWatchdog::Verdict PachinkoWatchdog::update(PachinkoBall& ball) {
  ++fallFrames;
  // A first nudge on frame 300 means landing on frame 390 at the latest.
  if (firstNudgeAt_ >= 0 && fallFrames - firstNudgeAt_ >= GRACE_FRAMES) return Verdict::land;
  if (ball.y > PachinkoRules::BOTTOM_BOUNDS ||
      std::hypot(ball.x - anchor_.x, ball.y - anchor_.y) > STILL_DISTANCE) {
    // The starting anchor is so far off that the first frame always lands here and sets a real
    // one.
    anchor_ = {ball.x, ball.y};
    stillFrames = 0;
  } else {
    ++stillFrames;
  }
  const bool stuck = stillFrames >= STILL_FRAMES;
  const bool late = fallFrames >= FALL_FRAMES && nudges == 0;
  if (!stuck && !late) return Verdict::none;
  const double towardsMiddle = ball.x < pachinko::BOARD_WIDTH / 2 ? 1 : -1;
  // A little hop with it: a ball wedged under the end of a bar against a
  // bumper is held there by gravity, and no push straight sideways lifts it
  // out.
  ball.speedX = (nudges % 2 == 0 ? towardsMiddle : -towardsMiddle) * NUDGE_SPEED;
  ball.speedY = -NUDGE_SPEED;
  if (nudges == 0) firstNudgeAt_ = fallFrames;
  ++nudges;
  anchor_ = {ball.x, ball.y};
  stillFrames = 0;
  return Verdict::nudge;
}

PachinkoDrop::Frame PachinkoDrop::update(int gameTimer) {
  Frame frame;
  frame.hits = board.step(ball, gameTimer);
  frame.landed = pocketWatch.update(ball.y);
  if (!frame.landed) {
    const PachinkoWatchdog::Verdict verdict = watchdog.update(ball);
    frame.landed = verdict == PachinkoWatchdog::Verdict::land;
    frame.nudged = verdict == PachinkoWatchdog::Verdict::nudge;
  }
  return frame;
}

}  // namespace varovaZadi
