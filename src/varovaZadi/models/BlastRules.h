#pragma once

#include <string_view>

#include "runtime/display/Perspective.h"

namespace varovaZadi {

// How one level of the bread blast plays. The speeds count in stage points
// per frame; a bread's reset turns them into field units.
struct BlastTuning {
  int level = 1;
  double baseSpeed = 0;
  double speedBoostRange = 0;
  double baseJumpSpeed = 0;
  double baseJumpRandomizer = 0;
  double baseSidewaySpeed = 0;
  int shotsPerRound = 0;
  int needToHit = 0;
  // Empty: the kind is drawn once per game.
  std::string_view whichBread;
};

// What a game of the bread blast pays.
struct BlastResult {
  enum class Kind { nothing, tips, topPrize };
  Kind kind = Kind::nothing;
  int cents = 0;
};

// The numbers of the bread blast apart from any display: the level table,
// the field's spaces and where a point in depth shows, the hit radius, and
// what the hits of a game win.
struct BlastRules {
  static constexpr double UPSCALE = 1.6;  // field units per stage point
  static constexpr double FIELD_WIDTH = 1024;
  static constexpr double GROUND_LEVEL = 650;
  static constexpr double START_Z = -200;
  static constexpr double SHADOW_PLANE_Y = 605.8;
  static constexpr double SWITCH_CONTAINER_Z = 2700;
  static constexpr double GRAVITY = 1.5;
  static constexpr double TILT_AMOUNT = 1.2;
  static constexpr double FLAT_TILT = -90;
  static constexpr double MAX_TILT = -40;
  // How far below the launch line a bread falls out of play.
  static constexpr double FALL_OUT_DEPTH = 800;
  static constexpr int MIN_DELAY_BEFORE_FIRING = 20;
  static constexpr int MAX_DELAY_BEFORE_FIRING = 60;
  static constexpr int MAX_ROUNDS = 5;
  static constexpr int TOTAL_BREADS = 2;
  static constexpr int MAX_TO_HIT = 10;
  static constexpr int MAX_SHOTS = 5;
  static constexpr int DELAY_START_TIMER = 90;
  static constexpr int REVEAL_START_TIMER = 30;
  static constexpr int REVEAL_PADDING = 5;
  static constexpr int DELAY_BETWEEN_ROUNDS = 30;
  static constexpr int TIPS_PER_HIT = 25;
  // Where parked breads wait, beyond the field's right edge.
  static constexpr double PARKED_FELL_X = 4000;
  static constexpr double PARKED_HIT_X = 1000;
  static constexpr double PARKED_FLAT_X = 1000;
  static constexpr std::string_view BREADS[3] = {"pancake", "frenchtoast", "waffle"};

  // Levels outside 1 to 14 read as the nearest.
  static const BlastTuning& tuning(int level);
  // The bread of a game: the level's own, or one of the three by the draw.
  static std::string_view breadFor(const BlastTuning& tuning, double r);
  // ceil(r x n): 1 to n for a draw in [0, 1) (0 when n is 0 or r is 0).
  static int ceilDraw(double r, double n);
  // The sideways speed in stage points of a bread launched at x, toward the
  // middle of the field; whole numbers, halves rounded up.
  static int sidewaySpeed(double x, double base);
  // The turn in the screen plane of a bread launched at x.
  static double spinFor(double x);
  // How near the pointer must be to a bread's projected point, by depth.
  static double hitRadius(double z);
  // The flat bread's scales for a bread at the depth scale s, tilted.
  static double standinScaleX(double s);
  static double standinScaleY(double s, double tilt);
  // The shadow's own scale for a bread at height y.
  static double shadowScale(double y);
  // The flat shadow's scale, from the shadow's scale and its depth scale.
  static double standinShadowScale(double shadowScale, double depthScale);
  static BlastResult result(int totalHit, int needToHit);
  // The intro's hit icon shown on a frame, or -1.
  static int iconRevealedAt(int gameTimer, int needToHit);
};

// Where a point in depth shows on the field, in field units.
struct BlastProjection {
  explicit BlastProjection(const rt::PerspectiveProjection& p) : projection(p) {}
  rt::PerspectiveProjection projection;
  double focalLength() const { return projection.focalLength(); }
  // f / (f + z).
  double depthScale(double z) const { return projection.project(0, 0, z).scale; }
  rt::Point project(double x, double y, double z) const { return projection.project(x, y, z).point; }
};

}  // namespace varovaZadi
