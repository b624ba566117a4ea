#pragma once

#include <span>

#include "clips/minigames/SkeeballSymbols.h"

namespace varovaZadi {

// One blender hole of the skee-ball wall: its centre, its size frame (1, the
// widest, to 26, the narrowest) and its prize in cents, 0 for the star.
struct SkeeballHole {
  double x = 0;
  double y = 0;
  int sizeFrame = 1;
  int prize = 0;

  bool isStar() const { return prize == 0; }
};

// The numbers of the skee-ball game apart from any clip: the level and its
// speeds, the holes of each level, where a power lands the ball on the wall,
// the sideways drift of a launch and which hole catches the ball.
struct SkeeballRules {
  static constexpr int LEVELS = 14;
  static constexpr int HOLE_FRAMES = art::skeeball::HOLE_FRAMES;
  static constexpr double BALL_FULL_DIAMETER = art::skeeball::BALL_DIAMETER;
  static constexpr double WALL_TOP_Y = 54;
  static constexpr double WALL_BOTTOM_Y = 280;
  static constexpr double LANE_MIDDLE_X = 320;
  static constexpr double ROLL_SPEED_Y = 22;
  // How much nearer than touching the ball's and the hole's rims may be for
  // the hole to still catch the ball.
  static constexpr double CATCH_MARGIN = 20;

  // owned + 1 while prizes remain; with all owned, a level drawn by r in
  // [0, 1) each play. Never below 1, even for a draw of exactly 0, since
  // every level from 1 up has a star hole to aim for.
  static int level(int owned, double r);
  // Power added or taken per frame of the meter at a level.
  static int powerStep(int level);
  // Points per frame of the ball's slide along the lane's foot at a level.
  static int aimSpeed(int level);
  // The holes of a level in their order, which is also the order the hole
  // test tries them in. Empty outside 1 to 14.
  static std::span<const SkeeballHole> layout(int level);

  // Points across of a hole on a size frame.
  static double holeDiameter(int sizeFrame);
  // The y the ball lands on the wall at for a power of 0 to 100.
  static double wallTargetY(double power);
  // The drift per frame of a ball launched at x, taken off its x as it rolls:
  // it carries the ball towards the middle of the lane.
  static double drift(double x);
  // The index of the first hole in the list that catches a ball at (x, y)
  // of that scale, or -1 for none.
  static int catchingHole(std::span<const SkeeballHole> holes, double x, double y, double ballScale);
};

}  // namespace varovaZadi
