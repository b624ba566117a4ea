#include "clips/badges/BadgeSymbols.h"

#include "clips/hud/HudSymbols.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

void registerBadgeSymbols(rt::SymbolLibrary& library) {
  if (library.has(BADGE_DROPDOWN)) return;
  // The hat badges wear the worker's own hats.
  registerHudSymbols(library);
  library.registerBuilder(BADGE_PICTURE, art::buildBadgePictures);
  library.registerBuilder(BADGE_DROPDOWN, art::buildBadgeDropdown);
}

}  // namespace varovaZadi
