#include "varovaZadi/core/DayWarmup.h"

#include <array>

#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/GameModuleParts.h"
#include "varovaZadi/core/Stations.h"

namespace varovaZadi {

namespace {

// The lobby's room symbols are built the first time one is made (their
// patterns later still, as they show): each build is a tick's work of its
// own, done here rather than in the day's first frame.
constexpr std::array LOBBY_SYMBOLS = {"lobbyFloorPart1", "lobbyFloorPart2", "lobbyFloorPart3", "lobbyFloorPart4",
                                      "lobbyFloorPart5", "lobbyFloorPart6", "lobbyFloorPart7", "lobbyFloorPart8",
                                      "lobbyFloorPart9", "lobbyWallPart",   "lobbyBackdropMC", "orderBackdropMC"};

// A tick's share of the work: the start-of-day animation draws in well
// under the rest of its 33 milliseconds at any screen size.
constexpr double TICK_MS = 4;

}  // namespace

DayWarmup::DayWarmup(GameModule& game) : game_(game) {}

bool DayWarmup::beforeDay() {
  if (symbol_ < LOBBY_SYMBOLS.size()) {
    rt::SymbolLibrary::shared().definition(LOBBY_SYMBOLS[symbol_++]);
    return true;
  }
  const auto rows = stationRows();
  while (station_ < rows.size()) {
    Station* station = rows[station_].object(game_);
    if (station && station->prepareStationUpgrades(TICK_MS)) return true;
    ++station_;
  }
  if (!counterReady_) {
    counterReady_ = !counter_.prepare(game_, TICK_MS);
    return true;
  }
  return false;
}

}  // namespace varovaZadi
