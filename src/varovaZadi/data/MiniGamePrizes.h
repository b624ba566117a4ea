#pragma once

#include <array>
#include <span>
#include <string_view>

namespace varovaZadi {

// Each prize game hands out its own fourteen pieces of furniture, one after
// another; how many of them the player owns sets the game's difficulty.
struct MiniGamePrizeList {
  static constexpr int SIZE = 14;
  std::string_view type;
  std::array<std::string_view, SIZE> tags;
};

namespace MiniGamePrizes {

std::span<const MiniGamePrizeList> lists();
// Null when the type names no game.
const MiniGamePrizeList* listFor(std::string_view type);

// Wallpapers and floorings are won once; everything else may be won again
// once the whole list is owned.
bool allowedForRandom(std::string_view tag);

// The prize of a top result: the first piece not yet owned, or, when all are
// owned, one of the re-awardable pieces picked by the draw r in [0, 1).
std::string_view topPrize(const MiniGamePrizeList& list, int owned, double r);

}  // namespace MiniGamePrizes

}  // namespace varovaZadi
