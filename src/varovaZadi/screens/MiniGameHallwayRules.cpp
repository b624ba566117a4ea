/*
 * Holds the rules of the hallway game apart from its display: the level table, the casting of
 * customers, the choice of each frame's step and a random direction. A level's shown count feeds
 * the cast, which limits the marked customer to those the player can see. Nothing here keeps state
 * between calls; chance comes in through the Random or the number passed by the caller.
 */
#include "varovaZadi/screens/MiniGameHallwayRules.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "runtime/platform/Random.h"

namespace varovaZadi {

namespace {

constexpr std::array<int, 4> EVEN_START{-1, 1, 1, -1};
constexpr std::array<int, 4> ODD_START{1, -1, 1, -1};

// Levels 1 to 8; every level above 8 plays as 8 but for its start.
constexpr std::array<HallwayLevel, 8> LEVELS{{
    {.level = 1, .shown = 2, .darkTime = 120, .xSpeeds = {4, 3, 4, 3}, .ySpeeds = {2, 2, 2, 2}},
    {.level = 2, .shown = 4, .darkTime = 150, .xSpeeds = {6, 5, 6, 5}, .ySpeeds = {3, 3, 3, 3}},
    {.level = 3, .shown = 4, .darkTime = 180, .xSpeeds = {7, 6, 7, 6}, .ySpeeds = {3, 3, 3, 3}},
    {.level = 4, .shown = 4, .darkTime = 180, .xSpeeds = {9, 8, 9, 8}, .ySpeeds = {4, 3, 4, 3}, .decoys = 0,
     .fixedStart = true},
    {.level = 5, .shown = 4, .darkTime = 180, .xSpeeds = {9, 8, 9, 8}, .ySpeeds = {4, 3, 4, 3}, .decoys = 1,
     .fixedStart = true},
    {.level = 6, .shown = 4, .darkTime = 180, .xSpeeds = {9, 8, 9, 8}, .ySpeeds = {4, 3, 4, 3}, .decoys = 2,
     .fixedStart = true},
    {.level = 7, .shown = 4, .darkTime = 180, .xSpeeds = {9, 8, 9, 8}, .ySpeeds = {4, 3, 4, 3}, .decoys = 3,
     .fixedStart = true},
    {.level = 8, .shown = 4, .darkTime = 180, .xSpeeds = {9, 8, 9, 8}, .ySpeeds = {4, 3, 4, 3}, .decoys = 4,
     .fixedStart = true},
}};

// Closer n first closes day n for n from 2 to 7; closer 1 first closes day 8.
struct CloserRow {
  int customer;
  int fromDayAbove;
};
constexpr std::array<CloserRow, 7> CLOSERS{{{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {1, 8}}};

// Turns a draw into an index: with size 4, 0.6 gives 2, and 1.0 gives 4, cut to 3. The size must
// not be 0, since size - 1 would wrap round.
int pick(double r, size_t size) {
  const auto at = static_cast<size_t>(std::clamp(r, 0.0, 1.0) * static_cast<double>(size));
  return static_cast<int>(std::min(at, size - 1));
}

}  // namespace

HallwayLevel HallwayLevel::forLevel(int level) {
  level = std::clamp(level, 1, 14);
  // Level 11 takes the row of level 8 but keeps its own number, and being odd it sets off with
  // ODD_START. Levels 1 to 3 leave firstX at zeros.
  HallwayLevel row = LEVELS[static_cast<size_t>(std::min(level, 8) - 1)];
  row.level = level;
  if (row.fixedStart) row.firstX = level % 2 == 0 ? EVEN_START : ODD_START;
  return row;
}

std::vector<int> HallwayCast::closersForDay(int day) {
  std::vector<int> closers;
  for (const CloserRow& row : CLOSERS) {
    // The test is strict, as a closer joins the day after first closing: day 5 adds customers 2, 3
    // and 4.
    if (day > row.fromDayAbove) closers.push_back(row.customer);
  }
  return closers;
}

HallwayCast HallwayCast::draw(std::vector<int> pool, int day, int shown, rt::Random& random) {
  for (int closer : closersForDay(day)) pool.push_back(closer);
  HallwayCast cast;
  std::deque<int> hallway;
  std::deque<int> doors;
  for (int i = 0; i < 4 && !pool.empty(); ++i) {
    const int at = pick(random.next(), pool.size());
    const int customer = pool[static_cast<size_t>(at)];
    // Removing the entry keeps it from being drawn again.
    pool.erase(pool.begin() + at);
    // Two separate draws choose the ends, so the orders differ. If A goes in first and B then
    // joins the back of the hallway but the front of the doors, the hallway reads A, B and the
    // doors B, A.
    if (random.next() > 0.5) {
      hallway.push_back(customer);
    } else {
      hallway.push_front(customer);
    }
    if (random.next() > 0.5) {
      doors.push_back(customer);
    } else {
      doors.push_front(customer);
    }
  }
  cast.hallway.assign(hallway.begin(), hallway.end());
  cast.doors.assign(doors.begin(), doors.end());
  if (!cast.hallway.empty()) {
    // Only visible slots may be marked: with 2 shown of 4, the choice is slot 1 or 2. The hallway
    // is not empty here, so the clamp's upper bound is at least 1.
    const int seen = std::clamp(shown, 1, static_cast<int>(cast.hallway.size()));
    cast.marked = cast.hallway[static_cast<size_t>(pick(random.next(), static_cast<size_t>(seen)))];
  }
  return cast;
}

int HallwayCast::doorOf(int customer) const {
  const auto at = std::find(doors.begin(), doors.end(), customer);
  return at == doors.end() ? 0 : static_cast<int>(at - doors.begin()) + 1;
}

int HallwayCast::slotOf(int customer) const {
  const auto at = std::find(hallway.begin(), hallway.end(), customer);
  return at == hallway.end() ? 0 : static_cast<int>(at - hallway.begin()) + 1;
}

HallwayStep HallwaySchedule::stepFor(int gameTimer, bool isHiding, bool isDoneHiding) {
  // Tested first, so frame 100 puts the lights out whatever the flags say. Movement starts on
  // frame 116, the first above 115, and lasts until isDoneHiding takes over.
  if (gameTimer == TIME_BEFORE_BLACK) return HallwayStep::lightsOut;
  if (isDoneHiding) return HallwayStep::lightsUp;
  if (isHiding && gameTimer > TIME_BEFORE_BLACK + DELAY_BEFORE_MOVING) return HallwayStep::moveEyes;
  return HallwayStep::none;
}

// Draws below 0.25 give -1, those from 0.25 up to 0.75 give 0, and 0.75 or more gives 1; a draw of
// exactly 1 still gives 1, as floor(2.5) is 2.
int hallwayDirection(double r) { return static_cast<int>(std::floor(r * 2 + 0.5)) - 1; }

}  // namespace varovaZadi
