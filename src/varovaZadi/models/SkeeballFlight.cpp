/*
 * Carries the skee-ball through aiming, roll, rise, fall and over, one step per frame. Only launch
 * leaves aiming, fixing the drift from where the ball stands; each later change of stage happens
 * inside step and is reported as an event.
 */
#include "varovaZadi/models/SkeeballFlight.h"

#include <algorithm>

#include "varovaZadi/models/SkeeballRules.h"

namespace varovaZadi {

SkeeballFlight::Event SkeeballFlight::step() {
  switch (stage) {
    case Stage::aiming:
      slide();
      return Event::none;
    case Stage::roll:
      return roll();
    case Stage::rise:
      return rise();
    case Stage::fall:
      return fall();
    case Stage::over:
      break;
  }
  return Event::none;
}

void SkeeballFlight::slide() {
  x += aimSpeed * direction;
  // Checking the direction too keeps a ball already heading back from being turned again.
  if (x > RIGHT_X && direction > 0) {
    x = RIGHT_X;
    direction = -1;
  } else if (x < LEFT_X && direction < 0) {
    x = LEFT_X;
    direction = 1;
  }
}

void SkeeballFlight::launch() {
  if (stage != Stage::aiming) return;
  stage = Stage::roll;
  jumpSpeed = JUMP_SPEED_START;
  drift = SkeeballRules::drift(x);
}

SkeeballFlight::Event SkeeballFlight::roll() {
  if (y > RAMP_Y) {
    y -= SkeeballRules::ROLL_SPEED_Y;
    x -= drift;
    // Smaller as it goes up the lane, away from the player.
    const double s = 1 - (1 - TOP_SCALE) * (1 - (y - RAMP_Y) / LANE_LENGTH);
    scale = s;
    return Event::none;
  }
  // Off the ramp: it stands still this frame while it changes holders.
  stage = Stage::rise;
  scale = TOP_SCALE;
  drift /= JUMP_DRIFT_DIVISOR;
  return Event::jumped;
}

SkeeballFlight::Event SkeeballFlight::rise() {
  if (y > wallTargetY) {
    // Stops at the target without overshooting; the wall is reported on the next frame.
    y = std::max(wallTargetY, y - jumpSpeed);
    x -= drift;
    jumpSpeed = std::max(JUMP_SPEED_MIN, jumpSpeed - JUMP_SPEED_CHANGE);
    return Event::none;
  }
  y = wallTargetY;
  stage = Stage::fall;
  // Negative is upward: the ball climbs 12, 10, 8 and so on, 42 in all, before it drops.
  fallSpeed = BOUNCE_SPEED;
  return Event::reachedWall;
}

SkeeballFlight::Event SkeeballFlight::fall() {
  y += fallSpeed;
  x -= drift;
  fallSpeed += GRAVITY;
  if (y <= OUT_Y) return Event::none;
  stage = Stage::over;
  return Event::fellOut;
}

void SkeeballFlight::enterHole(double holeX, double holeY) {
  x -= holeX;
  y -= holeY;
}

}  // namespace varovaZadi
