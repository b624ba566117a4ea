/*
 * Moves four pairs of eyes and four decoys through the dark hallway, one frame for each step().
 * The constructor fixes speeds and home doors, and start() must put everyone in place before the
 * first step. The game timer then sets the phase: during the dark time both kinds roam at random;
 * after it the pairs steer to their doors and rise through them, while the decoys walk straight on
 * until they leave the picture. step() counts who has finished and sets done_ once the count is
 * full.
 */
#include "varovaZadi/screens/MiniGameHallwayWalk.h"

#include "runtime/platform/Random.h"

namespace varovaZadi {

namespace {

constexpr std::array<int, 4> DECOY_DIR_X{1, -1, 1, -1};
constexpr std::array<int, 4> DECOY_DIR_Y{1, 0, 1, -1};
constexpr std::array<int, 4> DECOY_SPEED_X{9, 8, 9, 8};
constexpr std::array<int, 4> DECOY_SPEED_Y{4, 3, 4, 3};

// A number is drawn only inside the window, so the random sequence depends on duration. Counting
// up from 0 by 1 a move, the first chance comes at 16 and a change is forced at 61.
bool changesNow(const HallwayEyes& eyes, rt::Random& random) {
  if (eyes.duration > HallwayWalk::MAX_DURATION) return true;
  return eyes.duration > HallwayWalk::MIN_DURATION && random.next() > 0.9;
}

void turnAtSides(HallwayEyes& eyes) {
  // Only eyes heading outwards are turned, so a pair that stands beyond a side but walks inwards
  // can come in undisturbed.
  if (eyes.x < HallwayWalk::LEFT && eyes.dirX < 0) {
    eyes.x = HallwayWalk::LEFT;
    eyes.dirX = 1;
  } else if (eyes.x > HallwayWalk::RIGHT && eyes.dirX > 0) {
    eyes.x = HallwayWalk::RIGHT;
    eyes.dirX = -1;
  }
}

void move(HallwayEyes& eyes) {
  eyes.x += eyes.dirX * eyes.speedX;
  eyes.y += eyes.dirY * eyes.speedY;
  eyes.duration += 1;
}

}  // namespace

HallwayWalk::HallwayWalk(const HallwayLevel& level, const HallwayCast& cast) : level_(level) {
  for (int k = 1; k <= 4; ++k) {
    HallwayEyes& eyes = pairs[static_cast<size_t>(k - 1)];
    eyes.speedX = level.xSpeeds[static_cast<size_t>(k - 1)];
    eyes.speedY = level.ySpeeds[static_cast<size_t>(k - 1)];
    const bool seated = k <= static_cast<int>(cast.hallway.size());
    const int door = seated ? cast.doorOf(cast.hallway[static_cast<size_t>(k - 1)]) : 0;
    // A slot with nobody in it goes home to its own door.
    eyes.homeX = DOOR_X[static_cast<size_t>(door > 0 ? door : k)];
  }
  for (size_t k = 0; k < 4; ++k) {
    decoys[k].dirX = DECOY_DIR_X[k];
    decoys[k].dirY = DECOY_DIR_Y[k];
    decoys[k].speedX = DECOY_SPEED_X[k];
    decoys[k].speedY = DECOY_SPEED_Y[k];
  }
}

void HallwayWalk::start(rt::Random& random, const std::array<Point, 4>& decoyStarts) {
  for (int k = 1; k <= 4; ++k) {
    HallwayEyes& eyes = pairs[static_cast<size_t>(k - 1)];
    eyes.x = DOOR_X[static_cast<size_t>(k)];
    eyes.y = DOOR_Y;
    eyes.visible = k <= level_.shown;
    eyes.dirX = hallwayDirection(random.next());
    eyes.dirY = random.next() > 0.5 ? 1 : 0;
    eyes.returning = false;
    eyes.inside = false;
    eyes.duration = 0;
    if (level_.fixedStart) eyes.dirX = level_.firstX[static_cast<size_t>(k - 1)];
  }
  for (int k = 1; k <= 4; ++k) {
    HallwayEyes& eyes = decoys[static_cast<size_t>(k - 1)];
    eyes.x = decoyStarts[static_cast<size_t>(k - 1)].x;
    eyes.y = decoyStarts[static_cast<size_t>(k - 1)].y;
    eyes.visible = k <= level_.decoys;
  }
  done_ = false;
}

void HallwayWalk::chooseDirections(HallwayEyes& eyes, rt::Random& random) const {
  eyes.dirX = hallwayDirection(random.next());
  eyes.dirY = hallwayDirection(random.next());
  if (level_.fixedStart && eyes.dirX == 0) eyes.dirX = random.next() > 0.5 ? 1 : -1;
  eyes.duration = 0;
}

bool HallwayWalk::stepPair(int k, bool stop, rt::Random& random) {
  HallwayEyes& eyes = pairs[static_cast<size_t>(k - 1)];
  move(eyes);
  turnAtSides(eyes);
  // At its home x a returning pair may rise above DOOR_Y. Without this exception the clamp below
  // would keep pulling it back to 232 on its way through the door.
  const bool risingAtHome = eyes.returning && eyes.x == eyes.homeX;
  if (eyes.y < DOOR_Y && !risingAtHome) {
    eyes.y = DOOR_Y;
    eyes.dirY = 0;
  } else if (eyes.y > DOOR_MAX_Y) {
    eyes.y = DOOR_MAX_Y;
    eyes.dirY = 0;
  }
  bool wentIn = false;
  if (!eyes.returning) {
    if (stop || changesNow(eyes, random)) {
      chooseDirections(eyes, random);
      if (stop) {
        eyes.returning = true;
        eyes.dirY = -1;
        eyes.dirX = eyes.homeX > eyes.x ? 1 : (eyes.homeX < eyes.x ? -1 : 0);
        if (k > level_.shown) {
          eyes.x = eyes.homeX;
          eyes.dirX = 0;
        }
      }
    }
  } else if ((eyes.dirX > 0 && eyes.x > eyes.homeX) || (eyes.dirX < 0 && eyes.x < eyes.homeX)) {
    // The last move overshot the door, so x is put exactly on it: the equality tests here and in
    // risingAtHome depend on that.
    eyes.x = eyes.homeX;
    eyes.dirX = 0;
  } else if (eyes.x == eyes.homeX) {
    eyes.dirX = 0;
    if (eyes.y > DOOR_BACK_Y) {
      // speedX now carries the pair upwards. From 232, with a speedX of 9 and dirY at 0, it passes
      // 223, 214, 205, 196 and 187 to reach 178, and goes in on the next frame.
      eyes.y -= eyes.speedX;
    } else {
      wentIn = eyes.visible;
      eyes.visible = false;
      eyes.inside = true;
    }
  }
  return wentIn;
}

bool HallwayWalk::stepDecoy(HallwayEyes& eyes, int gameTimer, bool stop, rt::Random& random) const {
  const bool roaming = gameTimer < HallwaySchedule::TIME_BEFORE_BLACK + level_.darkTime;
  move(eyes);
  if (roaming) turnAtSides(eyes);
  if (eyes.y < DOOR_Y) {
    eyes.y = DOOR_Y;
    eyes.dirY = 0;
  } else if (eyes.y > DOOR_MAX_Y) {
    eyes.y = DOOR_MAX_Y;
    eyes.dirY = 0;
  }
  // A decoy still outside the sides keeps its direction and so walks in. dirX is never set to 0
  // here, so that once roaming ends the decoy is sure to leave on one side.
  if (roaming && eyes.x > LEFT && eyes.x < RIGHT && changesNow(eyes, random)) {
    eyes.dirY = hallwayDirection(random.next());
    eyes.dirX = random.next() > 0.5 ? 1 : -1;
    eyes.duration = 0;
  }
  return stop && eyes.visible && (eyes.x < 0 || eyes.x > PICTURE_WIDTH);
}

std::vector<int> HallwayWalk::step(int gameTimer, rt::Random& random) {
  const bool stop = gameTimer > HallwaySchedule::TIME_BEFORE_BLACK + level_.darkTime;
  std::vector<int> wentIn;
  int home = 0;
  for (int k = 1; k <= 4; ++k) {
    if (stepPair(k, stop, random)) wentIn.push_back(k);
    if (pairs[static_cast<size_t>(k - 1)].inside) home += 1;
    if (stepDecoy(decoys[static_cast<size_t>(k - 1)], gameTimer, stop, random)) home += 1;
  }
  // Counted afresh every frame. All four pairs count, shown or not, but a decoy counts only when
  // visible, hence 4 plus the decoys in play.
  if (home == 4 + level_.decoys) done_ = true;
  return wentIn;
}

}  // namespace varovaZadi
