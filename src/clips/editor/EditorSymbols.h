#pragma once

#include <memory>

#include "runtime/display/SymbolDef.h"

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the lobby editor's symbols: `lobbyEditorMC` with its drawer
// `inventory` and page strip `panels`, and the drawer's thumbnails
// `lobbyEditorThumb` (one stopped frame for each poster, piece, wallpaper
// and flooring, labelled with its tag). It registers the furniture it shows
// as well. Repeated calls on one library do nothing more.
void registerEditorSymbols(rt::SymbolLibrary& library);

namespace art::editor {

// The page strip: pages slide in on 1-6 and 12-17 and out on 7-11
// ("nextset", to the left) and 18-22 ("prevset", to the right).
inline constexpr int STRIP_FRAMES = 22;
inline constexpr int STILL_NEXT = 6, STILL_PREV = 17;
inline constexpr int REFILL_NEXT = 11, REFILL_PREV = 22;
inline constexpr int PANEL_COUNT = 12;

// Where a thumbnail is fitted inside its panel, in the panel's points: the
// picture is scaled down (never up) to fit the box and centred on it.
inline constexpr double THUMB_CX = 47, THUMB_CY = 37;
inline constexpr double THUMB_W = 78, THUMB_H = 54;

// The drawer's bottom bar and its buttons, in stage points.
inline constexpr double BAR_TOP = 436;

std::shared_ptr<rt::SymbolDef> buildEditor();
std::shared_ptr<rt::SymbolDef> buildDrawer();
std::shared_ptr<rt::SymbolDef> buildThumb();

}  // namespace art::editor

}  // namespace varovaZadi
