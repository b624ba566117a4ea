#pragma once

#include <array>

#include "runtime/platform/StoreValue.h"
#include "varovaZadi/data/Challenge.h"

namespace varovaZadi {

// One row of the badge table: the kind, the criterion the kind reads (its
// key and value; a score badge also names the grade and its threshold), the
// amount to reach, the reward in cents and tickets, and the texts the player
// reads.
struct BadgeRow {
  const char* type;
  const char* key = nullptr;
  rt::StoreValue value{};
  const char* scoreType = nullptr;
  double score = 0;
  double target = 0;
  int reward = 0;
  int tickets = 0;
  const char* title = "";
  const char* description = "";
  bool showTally = true;
};

inline constexpr int BADGE_COUNT = 70;

// The badges in their fixed order; a badge is known everywhere by its row.
const std::array<BadgeRow, BADGE_COUNT>& badgeTable();

// The keys a badge record is built from.
ChallengeParams paramsOf(const BadgeRow& row);

}  // namespace varovaZadi
