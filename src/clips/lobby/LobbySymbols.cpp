/*
 * Registers a builder under each lobby and counter symbol name, so that drawings are made on first
 * use rather than here.
 */
#include "clips/lobby/LobbySymbols.h"

#include <string>

#include "clips/kitchen/KitchenSymbols.h"
#include "clips/lobby/LobbyArt.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

void registerLobbySymbols(rt::SymbolLibrary& library) {
  using namespace art::lobby;
  // This name is registered below, so its presence marks the whole set as done and a repeated call
  // returns early.
  if (library.has("orderScreenMC")) return;
  // The counter's speech bubble shows the kitchen's sauce bottles.
  registerKitchenSymbols(library);
  for (int n = 1; n <= WALLPAPER_FRAMES; ++n) {
    // `n` is captured by value because the builder runs after the loop has moved on.
    library.registerBuilder(wallpaperSymbol(n), [n] { return patternSymbol(wallStrip(n)); });
  }
  for (int n = 1; n <= FLOORING_FRAMES; ++n) {
    for (int band = 1; band <= FLOOR_BANDS; ++band) {
      // Symbol names count bands from 1 but floorBand() from 0, so band 9 draws band 8, the
      // nearest to the viewer.
      library.registerBuilder(flooringSymbol(n, band), [n, band] { return patternSymbol(floorBand(n, band - 1)); });
    }
  }
  library.registerBuilder("lobbyWallPart", buildWallPart);
  for (int band = 1; band <= FLOOR_BANDS; ++band) {
    library.registerBuilder("lobbyFloorPart" + std::to_string(band), [band] { return buildFloorPart(band); });
  }
  library.registerBuilder("lobbyBackdropMC", buildLobbyBackdrop);
  library.registerBuilder("orderBackdropMC", buildOrderBackdrop);
  library.registerBuilder("orderScreenMC", buildLobbyScreen);
  library.registerBuilder("takeOrderMC", buildTakeOrderScreen);
}

}  // namespace varovaZadi
