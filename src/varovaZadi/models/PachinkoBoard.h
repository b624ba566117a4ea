#pragma once

#include <string_view>
#include <vector>

#include "clips/minigames/PachinkoLayout.h"
#include "varovaZadi/models/Ramp.h"

namespace varovaZadi {

namespace pachinko = art::pachinko;

struct PachinkoPoint {
  double x = 0, y = 0;
};

// The ball's centre and its velocity in points per frame.
struct PachinkoBall {
  double x = 0, y = 0;
  double speedX = 0, speedY = 0;
};

// How a bumper of each topping throws the ball back, and what it sounds like;
// its size is the drawing's (`pachinko::look`).
struct PachinkoBumperType {
  pachinko::Topping topping;
  // The heavier the bumper, the more of the ball's speed it gives back:
  // the bounce factor is (1 - mass) / (1 + mass).
  double mass;
  std::string_view sound;
};

struct PachinkoBumper {
  pachinko::Topping topping;
  double x, y;
};

// What one frame's step hit, for the game to animate and sound.
struct PachinkoHits {
  bool ramp = false;
  bool bumper = false;
  // Bars by their place among the bars (not among all segments), bumpers by
  // their place in the layout, in the order they were hit.
  std::vector<int> bars;
  std::vector<int> bumpers;
  // The bumper sounds to play; the throttle lets at most one through.
  std::vector<std::string_view> sounds;
};

// The ball's fall through a board of segments and round bumpers. Segments
// are met by the circle at the ball's next position, bumpers by a sweep over
// the frame's motion; a frame with any hit leaves the ball where the hit put
// it instead of moving it by its velocity.
class PachinkoBoard {
 public:
  static constexpr double BALL_RADIUS = pachinko::BALL_RADIUS;
  static constexpr double GRAVITY = 1;
  static constexpr double TERMINAL_VELOCITY = 20;
  static constexpr double DEFAULT_RAMP_DECAY = 0.5;
  // A corner struck by the ball counts as a resting mass of 2 against the
  // ball's 1.
  static constexpr double CORNER_MASS = 2;
  // Left between the ball and what pushed it out.
  static constexpr double PUSH_GAP = 2;
  static constexpr double CAST_LENGTH = 1000;
  // A ball left with less sideways speed than this would balance for ever.
  static constexpr double LEAST_SIDEWAYS_SPEED = 0.1;

  static const PachinkoBumperType& bumperType(pachinko::Topping topping);
  // (1 - mass) / (1 + mass).
  static double bounceFactor(double mass);

  // The fixed walls and the level's bars and bumpers.
  static PachinkoBoard forLevel(int level);
  void addWalls();
  void addBar(const pachinko::Bar& bar);
  void addBumper(const pachinko::BumperSpot& spot);

  // Where a circle of the ball's radius about (x, y) meets the segment: no
  // point, one (an end lies inside) or two (it crosses, or lies inside whole).
  static std::vector<PachinkoPoint> getSingleRampIntersectionArray(double x, double y, const Ramp& ramp);
  // Nudges a sideways speed of almost nothing to the least one, keeping its
  // side (0 goes right).
  static double leastSideways(double speedX);

  // One frame after the drop: gravity, then checkForCollisions. `gameTimer`
  // is the game's frame count, which throttles the bumper sounds.
  PachinkoHits step(PachinkoBall& ball, int gameTimer);
  // Both passes, then the move if neither hit.
  PachinkoHits checkForCollisions(PachinkoBall& ball, int gameTimer);
  bool checkIntersectingRamps(PachinkoBall& ball, PachinkoHits& hits) const;
  bool checkIntersectingBumpers(PachinkoBall& ball, int gameTimer, PachinkoHits& hits);

  // In test order: the fixed walls first, then the bars.
  std::vector<Ramp> ramps;
  // How many of `ramps` are fixed walls; the bars come after them.
  int wallCount = 0;
  std::vector<PachinkoBumper> bumpers;
  // The frame a bumper last sounded on.
  int lastPlayedSoundOnFrame = 0;
};

}  // namespace varovaZadi
