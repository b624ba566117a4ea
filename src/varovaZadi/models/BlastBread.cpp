/*
 * Takes one bread through its launch cycle: reset builds a flight from the given draws, fly
 * advances it frame by frame, and park takes it out of play until the next reset.
 */
#include "varovaZadi/models/BlastBread.h"

#include <algorithm>

namespace varovaZadi {

void BlastBread::reset(const BlastTuning& tuning, const Draws& draws) {
  speed = tuning.baseSpeed + BlastRules::ceilDraw(draws.speed, tuning.speedBoostRange);
  // Negative is upward, since falling out is tested at a y greater than ground level.
  jumpSpeed = -(tuning.baseJumpSpeed + BlastRules::ceilDraw(draws.jump, tuning.baseJumpRandomizer));
  finished = false;
  y = BlastRules::GROUND_LEVEL;
  z = BlastRules::START_Z;
  // Drawn before sidewaySpeed and spin, which are both worked out from it.
  x = BlastRules::ceilDraw(draws.x, BlastRules::FIELD_WIDTH);
  sidewaySpeed = BlastRules::sidewaySpeed(x, tuning.baseSidewaySpeed);
  spin = BlastRules::spinFor(x);
  tilt = BlastRules::FLAT_TILT;
  speed *= BlastRules::UPSCALE;
  jumpSpeed *= BlastRules::UPSCALE;
  sidewaySpeed *= BlastRules::UPSCALE;
  inBack = false;
  delayBeforeFiring = BlastRules::MIN_DELAY_BEFORE_FIRING +
                      BlastRules::ceilDraw(draws.delay, BlastRules::MAX_DELAY_BEFORE_FIRING -
                                                            BlastRules::MIN_DELAY_BEFORE_FIRING);
  delayTimer = 0;
}

BlastBread::Step BlastBread::fly() {
  ++delayTimer;
  if (finished || delayTimer < delayBeforeFiring) return Step::idle;
  // The timer keeps counting, so equality holds for one frame: with a delay of 30, call 30 returns
  // launched and already moves the bread, and call 31 returns flying.
  const Step step = delayTimer == delayBeforeFiring ? Step::launched : Step::flying;
  jumpSpeed += BlastRules::GRAVITY * BlastRules::UPSCALE;
  y += jumpSpeed;
  z += speed;
  x += sidewaySpeed;
  tilt = std::min(BlastRules::MAX_TILT, tilt + BlastRules::TILT_AMOUNT);
  if (y > BlastRules::GROUND_LEVEL + BlastRules::FALL_OUT_DEPTH) {
    park(BlastRules::PARKED_FELL_X);
    return Step::fellOut;
  }
  return step;
}

void BlastBread::park(double atX) {
  finished = true;
  x = atX;
  y = BlastRules::GROUND_LEVEL;
  z = BlastRules::START_Z;
}

}  // namespace varovaZadi
