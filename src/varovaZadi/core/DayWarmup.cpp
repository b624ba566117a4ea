#include "varovaZadi/core/DayWarmup.h"

#include <string>
#include <vector>

#include "clips/lobby/LobbyArt.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/GameModuleParts.h"
#include "varovaZadi/core/Stations.h"
#include "varovaZadi/screens/LobbyBackdrop.h"

namespace varovaZadi {

namespace {

// The room's symbols and the slot's own wallpaper and floor patterns, each
// built the first time one is made: a tick's work apiece, done here rather
// than in the day's first frame.
std::vector<std::string> daySymbols(const GameModule& game) {
  using namespace art::lobby;
  std::vector<std::string> names = {"lobbyWallPart", "lobbyBackdropMC", "orderBackdropMC"};
  const LobbyLook look = lobbyLookOf(game);
  names.push_back(wallpaperSymbol(look.wallpaper));
  for (int band = 1; band <= FLOOR_BANDS; ++band) {
    names.push_back("lobbyFloorPart" + std::to_string(band));
    names.push_back(flooringSymbol(look.flooring, band));
  }
  return names;
}

// A tick's share of the work: the start-of-day animation draws in well
// under the rest of its 33 milliseconds at any screen size.
constexpr double TICK_MS = 4;

}  // namespace

DayWarmup::DayWarmup(GameModule& game) : game_(game) {}

bool DayWarmup::beforeDay() {
  if (symbols_.empty()) symbols_ = daySymbols(game_);
  if (symbol_ < symbols_.size()) {
    rt::SymbolLibrary::shared().definition(symbols_[symbol_++]);
    return true;
  }
  const auto rows = stationRows();
  while (station_ < rows.size()) {
    Station* station = rows[station_].object(game_);
    if (station && station->prepareStationUpgrades(TICK_MS)) return true;
    ++station_;
  }
  return counter_.prepare(game_, TICK_MS);
}

}  // namespace varovaZadi
