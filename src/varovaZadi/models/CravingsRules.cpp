/*
 * Supplies the numbers behind the cravings game: repeatable seeded draws, plus the table lookups
 * and arithmetic for rounds, ticket places, slides and tips. A draw advances the generator's one
 * state, so results depend on the order of calls; the functions in CravingsRules keep no state.
 */
#include "varovaZadi/models/CravingsRules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varovaZadi {

double CravingsRandom::randomize() {
  state = std::fmod(state * MULTIPLIER, MODULUS);
  return state / MODULUS + NUDGE;
}

int CravingsRandom::pick(std::size_t size) {
  if (size == 0) return -1;
  const auto place = static_cast<std::size_t>(std::floor(randomize() * static_cast<double>(size)));
  // The cap keeps the place inside the list even if the product should round up to size.
  return static_cast<int>(std::min(place, size - 1));
}

namespace CravingsRules {

namespace {

struct LevelRow {
  int fromLevel;
  // Rounds 1, 2 and 3 to 5.
  std::array<CravingsRound, 3> rounds;
};

constexpr std::array<LevelRow, 6> ROUNDS{{
    {.fromLevel = 1, .rounds = {{{2, 0}, {2, 0}, {3, 0}}}},
    {.fromLevel = 2, .rounds = {{{2, 0}, {2, 0}, {3, 1}}}},
    {.fromLevel = 3, .rounds = {{{3, 0}, {3, 0}, {3, 1}}}},
    {.fromLevel = 5, .rounds = {{{3, 0}, {3, 1}, {4, 2}}}},
    {.fromLevel = 9, .rounds = {{{4, 0}, {4, 2}, {5, 3}}}},
    {.fromLevel = 12, .rounds = {{{5, 0}, {5, 2}, {5, 3}}}},
}};

struct TipsRow {
  int rightPicks;
  int cents;
};

constexpr std::array<TipsRow, 4> TIPS{{{1, 50}, {2, 75}, {3, 100}, {4, 150}}};

}  // namespace

CravingsRound roundFor(int level, int round) {
  const LevelRow* row = &ROUNDS.front();
  for (const LevelRow& candidate : ROUNDS) {
    // Rows ascend, so the last one reached wins: level 10 takes the row from 9, and a level below
    // 1 keeps the first.
    if (level >= candidate.fromLevel) row = &candidate;
  }
  const int column = std::clamp(round, 1, 3) - 1;
  return row->rounds[static_cast<std::size_t>(column)];
}

double ticketX(int count, int place) {
  // With two tickets the places are 265 and 375, even about 320.
  const double start = (640.0 - count * TICKET_PAD) / 2 + TICKET_PAD / 2.0;
  return start + TICKET_PAD * place;
}

double easeOut(double t, double b, double c, double d) {
  const double left = 1 - t / d;
  return b + c * (1 - left * left);
}

int tipsFor(int rightPicks) {
  for (const TipsRow& row : TIPS) {
    if (row.rightPicks == rightPicks) return row.cents;
  }
  return 0;
}

}  // namespace CravingsRules

}  // namespace varovaZadi
