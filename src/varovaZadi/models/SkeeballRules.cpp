/*
 * Answers the skee-ball game's questions from a fixed table and small formulas, keeping no state
 * that changes between calls. level() yields the number that powerStep(), aimSpeed() and layout()
 * take. The span from layout() is in turn what catchingHole() searches, so the index it returns
 * points back into that same level's list.
 */
#include "varovaZadi/models/SkeeballRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "varovaZadi/models/MiniGameLevel.h"

namespace varovaZadi {

namespace {

constexpr int STAR = 0;

using Layout = std::vector<SkeeballHole>;

// By level; entry 0 stays empty.
const std::array<Layout, SkeeballRules::LEVELS + 1>& layouts() {
  // Built on the first call and kept for the rest of the program, so the spans layout() hands out
  // stay valid. The order within a row matters, as catchingHole() takes the first match.
  static const std::array<Layout, SkeeballRules::LEVELS + 1> table{{
      {},
      {{201, 171, 3, 50}, {333, 104, 12, STAR}, {317, 238, 20, 100}, {443, 203, 26, 200}},
      {{201, 121, 16, 75}, {257, 228, 22, 150}, {413, 223, 19, 100}, {463, 106, 13, STAR}},
      {{201, 115, 3, 50}, {285, 226, 21, 150}, {370, 90, 18, STAR}, {463, 213, 6, 50}},
      {{211, 115, 18, STAR}, {334, 222, 15, 75}, {461, 149, 7, 50}},
      {{211, 155, 14, 75}, {461, 159, 14, 75}, {336, 86, 14, 75}, {339, 222, 20, STAR}},
      {{211, 225, 14, 50}, {455, 211, 16, 75}, {242, 99, 19, 100}, {428, 98, 19, 100}, {338, 154, 24, STAR}},
      {{227, 102, 19, STAR}, {191, 225, 22, 100}, {328, 179, 4, 50}, {492, 151, 24, 200}},
      {{247, 102, 19, 100}, {437, 106, 24, STAR}, {200, 225, 9, 75}, {460, 224, 7, 50}},
      {{172, 247, 23, 100}, {210, 158, 21, STAR}, {322, 122, 9, 50}, {445, 161, 21, 75}, {485, 237, 24, 100}},
      {{163, 122, 21, 100},
       {182, 237, 23, 75},
       {483, 120, 23, 100},
       {445, 233, 24, 75},
       {322, 203, 9, 50},
       {322, 86, 26, STAR}},
      {{199, 109, 24, 100}, {242, 197, 23, 75}, {322, 86, 26, STAR}, {355, 222, 16, 75}, {450, 120, 6, 50}},
      {{247, 102, 19, 100}, {437, 106, 24, STAR}, {200, 225, 9, 75}, {474, 224, 7, 50}},
      {{211, 155, 14, 75}, {461, 159, 14, 75}, {336, 86, 14, 75}, {339, 222, 20, STAR}},
      {{208, 91, 26, 100},
       {152, 162, 26, 100},
       {217, 227, 26, 75},
       {319, 167, 13, 50},
       {414, 87, 26, STAR},
       {489, 162, 26, 100},
       {420, 234, 26, 75}},
  }};
  return table;
}

}  // namespace

int SkeeballRules::level(int owned, double r) { return std::max(1, decideDifficulty("skeeball", owned, r)); }

// Level 3 gives 9, and from level 8 on the step stays at 14.
int SkeeballRules::powerStep(int level) { return level <= 2 ? 8 : std::min(14, 6 + level); }

int SkeeballRules::aimSpeed(int level) { return level <= 3 ? 16 : 13 + level; }

std::span<const SkeeballHole> SkeeballRules::layout(int level) {
  // The lookup below has no range check of its own, so a level outside the table is turned away
  // here.
  if (level < 1 || level > LEVELS) return {};
  return layouts()[static_cast<size_t>(level)];
}

double SkeeballRules::holeDiameter(int sizeFrame) { return art::skeeball::holeDiameter(sizeFrame); }

// Power 0 gives 280, 50 gives 167 and 100 gives 54.
double SkeeballRules::wallTargetY(double power) {
  return WALL_BOTTOM_Y - power / 100 * (WALL_BOTTOM_Y - WALL_TOP_Y);
}

// At x 480 this is 22 * 160 / 320 = 11; at 160 it is -11, which taken off x moves the ball right.
double SkeeballRules::drift(double x) { return ROLL_SPEED_Y * (x - LANE_MIDDLE_X) / LANE_MIDDLE_X; }

int SkeeballRules::catchingHole(std::span<const SkeeballHole> holes, double x, double y, double ballScale) {
  const double ballDiameter = BALL_FULL_DIAMETER * ballScale;
  for (size_t i = 0; i < holes.size(); ++i) {
    const SkeeballHole& hole = holes[i];
    // A hole 60 across and a ball 40 across give 30 - 20 + 20 = 30 points between centres. When
    // the ball is so much larger that this drops to 0 or below, the hole catches nothing.
    const double reach = holeDiameter(hole.sizeFrame) / 2 - ballDiameter / 2 + CATCH_MARGIN;
    if (std::hypot(x - hole.x, y - hole.y) < reach) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace varovaZadi
