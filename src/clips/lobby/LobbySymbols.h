#pragma once

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the lobby's and the counter's symbols: the lobby `orderScreenMC`
// and its backdrop `lobbyBackdropMC`, the counter `takeOrderMC` and its
// backdrop `orderBackdropMC`, and the parts they share (the wallpaper strips
// `lobbyWallPart` and floor bands `lobbyFloorPart1` to 9, one frame per
// catalogue number, each frame placing that pattern's own symbol
// `lobbyWallpaperN` or `lobbyFlooringNBandB`). Repeated calls on one library
// do nothing more.
void registerLobbySymbols(rt::SymbolLibrary& library);

}  // namespace varovaZadi
