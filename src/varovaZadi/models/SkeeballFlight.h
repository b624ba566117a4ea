#pragma once

namespace varovaZadi {

// The skee-ball ball from the power press on: its slide to and fro along the
// lane's foot, then, once launched, its roll up the lane, its jump onto the
// wall at the height the power chose and its fall, one stage per frame. The
// ball's position is in the coordinates of whatever holds it: the game's
// clip until it is caught, the catching hole's after.
struct SkeeballFlight {
  static constexpr double START_Y = 386;
  static constexpr double LEFT_X = 46;
  static constexpr double RIGHT_X = 588;
  static constexpr double RAMP_Y = 300;
  static constexpr double LANE_LENGTH = START_Y - RAMP_Y;
  static constexpr double TOP_SCALE = 0.7;
  static constexpr double JUMP_DRIFT_DIVISOR = 8;
  static constexpr double JUMP_SPEED_START = 26;
  static constexpr double JUMP_SPEED_CHANGE = 0.5;
  static constexpr double JUMP_SPEED_MIN = 12;
  static constexpr double BOUNCE_SPEED = -12;
  static constexpr double GRAVITY = 2;
  // Past this y the ball is out of sight, whoever holds it.
  static constexpr double OUT_Y = 640;

  enum class Stage { aiming, roll, rise, fall, over };
  // What a frame of the flight did that the game acts on.
  enum class Event { none, jumped, reachedWall, fellOut };

  SkeeballFlight() = default;
  SkeeballFlight(double aimSpeed, double wallTargetY) : aimSpeed(aimSpeed), wallTargetY(wallTargetY) {}

  // One frame of the slide, or of the flight once launched.
  Event step();
  // Ends the slide where the ball stands: the roll starts.
  void launch();
  // The ball caught by a hole whose centre is at (holeX, holeY): from now
  // on its position is counted from there.
  void enterHole(double holeX, double holeY);
  // The ball missed every hole and bounces back sideways.
  void bounceOffWall() { drift = -drift; }

  bool didJump() const { return stage == Stage::rise || stage == Stage::fall || stage == Stage::over; }
  bool didHitWall() const { return stage == Stage::fall || stage == Stage::over; }

  Stage stage = Stage::aiming;
  double x = LEFT_X;
  double y = START_Y;
  double scale = 1;
  double aimSpeed = 16;
  int direction = 1;
  double wallTargetY = 280;
  // Taken off x each frame of the roll, the rise and the fall.
  double drift = 0;
  double jumpSpeed = 0;
  double fallSpeed = 0;

 private:
  void slide();
  Event roll();
  Event rise();
  Event fall();
};

}  // namespace varovaZadi
