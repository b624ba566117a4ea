/*
 * Works out the bread blast's numbers from a fixed level table and plain arithmetic. Nothing here
 * keeps state or draws at random: the caller passes its draw in as r, so equal arguments give
 * equal results. A level picks a row of the table, and that row's bread, sideways speed and hit
 * goal are the kind of values the other functions take. The rest turn a bread's position into its
 * turn, its pointer radius and its scales.
 */
#include "varovaZadi/models/BlastRules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varovaZadi {

namespace {

// Levels 11 to 14 play alike, with a bread drawn for every game.
constexpr std::array<BlastTuning, 14> TUNING{{
    {.level = 1, .baseSpeed = 100, .speedBoostRange = 0, .baseJumpSpeed = 40, .baseJumpRandomizer = 15,
     .baseSidewaySpeed = 5, .shotsPerRound = 5, .needToHit = 5, .whichBread = "waffle"},
    {.level = 2, .baseSpeed = 100, .speedBoostRange = 0, .baseJumpSpeed = 40, .baseJumpRandomizer = 15,
     .baseSidewaySpeed = 30, .shotsPerRound = 4, .needToHit = 6, .whichBread = "frenchtoast"},
    {.level = 3, .baseSpeed = 100, .speedBoostRange = 0, .baseJumpSpeed = 40, .baseJumpRandomizer = 15,
     .baseSidewaySpeed = 30, .shotsPerRound = 3, .needToHit = 6, .whichBread = "pancake"},
    {.level = 4, .baseSpeed = 100, .speedBoostRange = 0, .baseJumpSpeed = 40, .baseJumpRandomizer = 15,
     .baseSidewaySpeed = 30, .shotsPerRound = 3, .needToHit = 6, .whichBread = "waffle"},
    {.level = 5, .baseSpeed = 150, .speedBoostRange = 10, .baseJumpSpeed = 45, .baseJumpRandomizer = 15,
     .baseSidewaySpeed = 40, .shotsPerRound = 3, .needToHit = 6, .whichBread = "pancake"},
    {.level = 6, .baseSpeed = 150, .speedBoostRange = 10, .baseJumpSpeed = 45, .baseJumpRandomizer = 15,
     .baseSidewaySpeed = 40, .shotsPerRound = 3, .needToHit = 7, .whichBread = "frenchtoast"},
    {.level = 7, .baseSpeed = 150, .speedBoostRange = 10, .baseJumpSpeed = 45, .baseJumpRandomizer = 15,
     .baseSidewaySpeed = 40, .shotsPerRound = 3, .needToHit = 7, .whichBread = "waffle"},
    {.level = 8, .baseSpeed = 200, .speedBoostRange = 20, .baseJumpSpeed = 50, .baseJumpRandomizer = 15,
     .baseSidewaySpeed = 60, .shotsPerRound = 3, .needToHit = 8, .whichBread = "frenchtoast"},
    {.level = 9, .baseSpeed = 200, .speedBoostRange = 20, .baseJumpSpeed = 50, .baseJumpRandomizer = 15,
     .baseSidewaySpeed = 60, .shotsPerRound = 3, .needToHit = 8, .whichBread = "pancake"},
    {.level = 10, .baseSpeed = 200, .speedBoostRange = 20, .baseJumpSpeed = 50, .baseJumpRandomizer = 15,
     .baseSidewaySpeed = 60, .shotsPerRound = 3, .needToHit = 9, .whichBread = "waffle"},
    {.level = 11, .baseSpeed = 150, .speedBoostRange = 80, .baseJumpSpeed = 60, .baseJumpRandomizer = 30,
     .baseSidewaySpeed = 65, .shotsPerRound = 2, .needToHit = 10, .whichBread = ""},
    {.level = 12, .baseSpeed = 150, .speedBoostRange = 80, .baseJumpSpeed = 60, .baseJumpRandomizer = 30,
     .baseSidewaySpeed = 65, .shotsPerRound = 2, .needToHit = 10, .whichBread = ""},
    {.level = 13, .baseSpeed = 150, .speedBoostRange = 80, .baseJumpSpeed = 60, .baseJumpRandomizer = 30,
     .baseSidewaySpeed = 65, .shotsPerRound = 2, .needToHit = 10, .whichBread = ""},
    {.level = 14, .baseSpeed = 150, .speedBoostRange = 80, .baseJumpSpeed = 60, .baseJumpRandomizer = 30,
     .baseSidewaySpeed = 65, .shotsPerRound = 2, .needToHit = 10, .whichBread = ""},
}};

}  // namespace

// Rows are found by position, not by their level field, so the table must stay in order without
// gaps. Level 0 reads the first row and level 20 the last.
const BlastTuning& BlastRules::tuning(int level) { return TUNING[std::clamp(level, 1, 14) - 1]; }

std::string_view BlastRules::breadFor(const BlastTuning& t, double r) {
  if (!t.whichBread.empty()) return t.whichBread;
  // A draw of 0.5 gives ceil(1.5) = 2, the second bread. A draw of exactly 0 gives 0, which the
  // clamp below lifts to 1 so that the index never goes negative.
  const int pick = ceilDraw(r, 3);
  return BREADS[std::clamp(pick, 1, 3) - 1];
}

int BlastRules::ceilDraw(double r, double n) { return static_cast<int>(std::ceil(r * n)); }

int BlastRules::sidewaySpeed(double x, double base) {
  // The distance from the middle, as a share of half the field, scales base: x = 256 with base 30
  // gives 15, and x = 768 gives -15. Rounding comes before the sign, so both halves of the field
  // round alike.
  const int speed = static_cast<int>(std::floor(std::abs(x - FIELD_WIDTH / 2) / (FIELD_WIDTH / 2) * base + 0.5));
  return x > FIELD_WIDTH / 2 ? -speed : speed;
}

// Runs evenly from 45 at the left edge through 0 in the middle to -45 at the right edge, and on
// past those values outside the field.
double BlastRules::spinFor(double x) { return 45 - 90 * x / FIELD_WIDTH; }

// Grows as the bread comes nearer: 20 at z = 5800, 30 at 2900, 40 at 0. The clamp holds START_Z,
// which would give about 40.7, at 40.
double BlastRules::hitRadius(double z) { return std::clamp(20 + 20 * (5800 - z) / 5800, 20.0, 40.0); }

double BlastRules::standinScaleX(double s) { return std::min(1.0, s + 0.01) * UPSCALE; }

double BlastRules::standinScaleY(double s, double tilt) {
  // At a tilt of -90 the middle term vanishes and this equals standinScaleX. At -40 and s = 0.3
  // the sum is about 0.643, or 1.03 after UPSCALE.
  return std::min(1.0, s + 2 * s * (1 + tilt / 90) + 0.01) * UPSCALE;
}

// Full size at GROUND_LEVEL, 0.8 at y = 520, and never below half, which is reached at y = 325.
double BlastRules::shadowScale(double y) { return std::max(0.5, std::min(1.0, y / GROUND_LEVEL)); }

double BlastRules::standinShadowScale(double g, double depthScale) { return g * depthScale / 2 * UPSCALE; }

BlastResult BlastRules::result(int totalHit, int needToHit) {
  // The goal is tested before the zero case, so a goal of 0 wins with no hits. Short of the goal,
  // 9 hits of 10 pay 225 cents.
  if (totalHit >= needToHit) return {.kind = BlastResult::Kind::topPrize, .cents = 0};
  if (totalHit <= 0) return {};
  return {.kind = BlastResult::Kind::tips, .cents = TIPS_PER_HIT * totalHit};
}

int BlastRules::iconRevealedAt(int gameTimer, int needToHit) {
  if (gameTimer < REVEAL_START_TIMER) return -1;
  // Rounding up gives each icon five frames: timers 31 to 35 give icon 0, 36 to 40 icon 1. Timer
  // 30 itself gives r = 0 and so still -1.
  const int r = static_cast<int>(std::ceil(static_cast<double>(gameTimer - REVEAL_START_TIMER) / REVEAL_PADDING));
  return r >= 1 && r <= needToHit ? r - 1 : -1;
}

}  // namespace varovaZadi
