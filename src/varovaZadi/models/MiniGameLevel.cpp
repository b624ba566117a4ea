#include "varovaZadi/models/MiniGameLevel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varovaZadi {

namespace {

enum class LevelRule {
  // One level per prize owned, topping out at the last.
  climb,
  // Climbs; once all are owned, a level drawn anew every play.
  climbThenDraw,
  // No level: the game tunes itself by the count owned.
  owned,
};

struct LevelRow {
  std::string_view type;
  LevelRule rule;
};

constexpr int PRIZES = 14;

constexpr std::array<LevelRow, 7> LEVEL_RULES{{
    {.type = "cravings", .rule = LevelRule::climb},
    {.type = "hallway", .rule = LevelRule::climb},
    {.type = "blast", .rule = LevelRule::climb},
    {.type = "pachinko", .rule = LevelRule::climbThenDraw},
    {.type = "skeeball", .rule = LevelRule::climbThenDraw},
    {.type = "slots", .rule = LevelRule::owned},
    {.type = "wheel", .rule = LevelRule::owned},
}};

}  // namespace

int decideDifficulty(std::string_view type, int owned, double r) {
  owned = std::clamp(owned, 0, PRIZES);
  const auto row = std::find_if(LEVEL_RULES.begin(), LEVEL_RULES.end(),
                                [&](const LevelRow& candidate) { return candidate.type == type; });
  const LevelRule rule = row == LEVEL_RULES.end() ? LevelRule::climb : row->rule;
  if (rule == LevelRule::owned) return owned;
  if (owned < PRIZES) return owned + 1;
  if (rule == LevelRule::climb) return PRIZES;
  return static_cast<int>(std::ceil(r * PRIZES));
}

}  // namespace varovaZadi
