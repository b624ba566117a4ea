#pragma once

#include <string_view>

namespace varovaZadi {

// What the player and the host do when the wheel comes to rest.
struct WheelReaction {
  std::string_view workers;  // label of both worker figures
  std::string_view host;     // label of the host character
  std::string_view sound;
};

// The prize of one sauce of the wheel.
struct SaucePrize {
  int sauce = 0;
  // Tips in cents; 0 for the top sauce, which pays the game's top prize.
  int tipsCents = 0;
  bool topPrize = false;
  WheelReaction reaction;
};

// The numbers of the sauce wheel, apart from any display: which sauce a
// power chooses, where the wheel then stops and what each sauce pays.
struct WheelRules {
  static constexpr int NUM_SAUCES = 20;
  static constexpr int TOP_SAUCE = NUM_SAUCES;
  static constexpr double DEGREES_PER_SAUCE = 360.0 / NUM_SAUCES;
  // Every spin makes one whole turn before it counts the sauces.
  static constexpr double ROTATION_BEFORE_SLOWING = 360;

  // The meter's speed for the number of the game's prizes owned (0 to 14):
  // the more the player has won, the faster the meter runs.
  static int meterSpeed(int owned);
  // The sauce (1 to 20) a fixed power (0 to 100) chooses; the meter's empty
  // end counts as its first step.
  static int sauceForPower(int power);
  // The wheel's turn at rest for a sauce: the whole turn, then its steps.
  static double targetRotation(int sauce);
  // A sauce outside 1 to 20 reads as the nearest one.
  static const SaucePrize& prizeOf(int sauce);
};

// The frames of one spin, from the press on: a short wait, the wheel's
// turning and slowing, the stop that decides the result, the squirt of the
// chosen sauce falling, and the end.
struct WheelSpin {
  static constexpr int DELAY = 8;
  static constexpr int SPIN_FRAMES = 90;
  static constexpr int SQUIRT_FRAMES = 30;
  static constexpr double SQUIRT_START_Y = 320;
  static constexpr double SQUIRT_END_Y = 500;

  enum class Step { delay, firstTurn, turning, stop, squirt, end, over };

  explicit WheelSpin(double target = 0) : target(target) {}

  // One frame of the spin, and what it was.
  Step step();
  // Where the squirt is on a squirt frame.
  double squirtY() const;

  double target;
  double rotation = 0;
  int delayTimer = 0;
  int spinTimer = 0;
};

}  // namespace varovaZadi
