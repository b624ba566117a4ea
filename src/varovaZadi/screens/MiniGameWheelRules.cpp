/*
 * Holds the sauce wheel's arithmetic, with no drawing or sound. WheelRules turns prizes owned into
 * meter speed, power into a sauce, and a sauce into a target angle and a prize. WheelSpin counts
 * frames through a delay, a slowing turn, a stop and a squirt, and its caller must call step once
 * a frame and act on what it returns.
 */
#include "varovaZadi/screens/MiniGameWheelRules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varovaZadi {

namespace {

constexpr WheelReaction SAD{"score sad", "lose", "customer_pissed.wav"};
constexpr WheelReaction OK{"score ok", "okay", "customer_decent.wav"};
constexpr WheelReaction HAPPY{"score happy", "okay", "customer_happy.wav"};
constexpr WheelReaction TOP{"levelup", "win", "customer_happy.wav"};

// Row i holds sauce i + 1, and prizeOf relies on that, so the rows must stay in order.
constexpr std::array<SaucePrize, WheelRules::NUM_SAUCES> SAUCES{{
    {.sauce = 1, .tipsCents = 10, .reaction = SAD},
    {.sauce = 2, .tipsCents = 15, .reaction = SAD},
    {.sauce = 3, .tipsCents = 20, .reaction = SAD},
    {.sauce = 4, .tipsCents = 25, .reaction = SAD},
    {.sauce = 5, .tipsCents = 30, .reaction = SAD},
    {.sauce = 6, .tipsCents = 35, .reaction = SAD},
    {.sauce = 7, .tipsCents = 40, .reaction = SAD},
    {.sauce = 8, .tipsCents = 45, .reaction = SAD},
    {.sauce = 9, .tipsCents = 50, .reaction = OK},
    {.sauce = 10, .tipsCents = 55, .reaction = OK},
    {.sauce = 11, .tipsCents = 60, .reaction = OK},
    {.sauce = 12, .tipsCents = 65, .reaction = OK},
    {.sauce = 13, .tipsCents = 70, .reaction = OK},
    {.sauce = 14, .tipsCents = 75, .reaction = OK},
    {.sauce = 15, .tipsCents = 80, .reaction = OK},
    {.sauce = 16, .tipsCents = 90, .reaction = OK},
    {.sauce = 17, .tipsCents = 100, .reaction = HAPPY},
    {.sauce = 18, .tipsCents = 150, .reaction = HAPPY},
    {.sauce = 19, .tipsCents = 200, .reaction = HAPPY},
    {.sauce = 20, .tipsCents = 0, .topPrize = true, .reaction = TOP},
}};

}  // namespace

// The speed is 8 up to 3 prizes owned, then grows by 1 for each more: 10 owned gives 15, and from
// 15 owned it stays at 20.
int WheelRules::meterSpeed(int owned) { return owned < 3 ? 8 : std::min(20, 5 + owned); }

int WheelRules::sauceForPower(int power) {
  if (power <= 0) power = 1;
  // Worked out in this order on purpose: the rounding of 55 / 100 makes
  // power 55 land a hair past its step and choose the next sauce, and the
  // game has always paid it so.
  const double degrees = (static_cast<double>(power) / 100) * 360;
  // Rounding up gives each sauce the powers that end at its far edge. At 18 degrees a sauce, power
  // 1 is 3.6 degrees and sauce 1, while power 100 is 360 degrees and sauce 20.
  return std::clamp(static_cast<int>(std::ceil(degrees / DEGREES_PER_SAUCE)), 1, NUM_SAUCES);
}

double WheelRules::targetRotation(int sauce) { return ROTATION_BEFORE_SLOWING + DEGREES_PER_SAUCE * sauce; }

const SaucePrize& WheelRules::prizeOf(int sauce) { return SAUCES[std::clamp(sauce, 1, NUM_SAUCES) - 1]; }

// Stop and end are each returned once, because the timer is moved past their value; after that
// every call returns over.
WheelSpin::Step WheelSpin::step() {
  if (delayTimer < DELAY) {
    ++delayTimer;
    return Step::delay;
  }
  if (spinTimer < SPIN_FRAMES) {
    ++spinTimer;
    // The part left is squared so the wheel starts fast and eases in. Halfway through, left is 0.5
    // and the wheel has covered 1 - 0.25 = 0.75 of its target.
    const double left = 1 - static_cast<double>(spinTimer) / SPIN_FRAMES;
    rotation = target * (1 - left * left);
    return spinTimer == 1 ? Step::firstTurn : Step::turning;
  }
  if (spinTimer == SPIN_FRAMES) {
    rotation = target;
    spinTimer = SPIN_FRAMES + 1;
    return Step::stop;
  }
  if (spinTimer < SPIN_FRAMES + SQUIRT_FRAMES) {
    ++spinTimer;
    return Step::squirt;
  }
  if (spinTimer == SPIN_FRAMES + SQUIRT_FRAMES) {
    spinTimer = SPIN_FRAMES + SQUIRT_FRAMES + 1;
    return Step::end;
  }
  return Step::over;
}

double WheelSpin::squirtY() const {
  // The clamp holds the squirt at its start until the wheel has stopped and at its end once the
  // fall is over.
  const double fallen = std::clamp(spinTimer - SPIN_FRAMES, 0, SQUIRT_FRAMES);
  return SQUIRT_START_Y + (SQUIRT_END_Y - SQUIRT_START_Y) * fallen / SQUIRT_FRAMES;
}

}  // namespace varovaZadi
