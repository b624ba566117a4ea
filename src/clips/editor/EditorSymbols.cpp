/*
 * Gathers under one call the symbols the lobby editor needs: the furniture, lobby and HUD sets
 * first, then its own three builders.
 */
#include "clips/editor/EditorSymbols.h"

#include "clips/furniture/FurnitureSymbols.h"
#include "clips/hud/HudSymbols.h"
#include "clips/lobby/LobbySymbols.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

void registerEditorSymbols(rt::SymbolLibrary& library) {
  registerFurnitureSymbols(library);
  registerLobbySymbols(library);
  registerHudSymbols(library);
  // The editor clip stands for its own set and is registered last.
  if (library.has("lobbyEditorMC")) return;
  library.registerBuilder("lobbyEditorThumb", art::editor::buildThumb);
  library.registerBuilder("lobbyEditorDrawer", art::editor::buildDrawer);
  library.registerBuilder("lobbyEditorMC", art::editor::buildEditor);
}

}  // namespace varovaZadi
