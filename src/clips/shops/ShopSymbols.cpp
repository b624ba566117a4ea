/*
 * Enters the shops' clips, pictures and buttons into a symbol library in one guarded call,
 * bringing in the furniture, HUD and lobby symbols first.
 */
#include "clips/shops/ShopSymbols.h"

#include "clips/frontend/FrontEndSymbols.h"
#include "clips/furniture/FurnitureSymbols.h"
#include "clips/hud/HudSymbols.h"
#include "clips/lobby/LobbySymbols.h"
#include "clips/shops/ShopArt.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

void registerShopSymbols(rt::SymbolLibrary& library) {
  using namespace art::shops;
  // The upgrade shop stands for the whole set: once it is known, so is the rest.
  if (library.has("upgradeShopMC")) return;
  registerFurnitureSymbols(library);
  registerHudSymbols(library);
  registerLobbySymbols(library);
  library.registerBuilder("upgradeShopMC", buildUpgradeShop);
  library.registerBuilder("furniShopMC", buildFurniShop);
  library.registerBuilder("upgradeShopThumb", buildUpgradeThumb);
  // This builder creates each poster and piece from the same library to measure it, and leaves the
  // frame blank if that fails, so their symbols must be registered by then. It holds the library
  // by reference, so the library must outlive it.
  library.registerBuilder("furniShopThumb", [&library] { return buildFurniThumb(library); });
  library.registerBuilder("shopFireworks", buildShopFireworks);
  library.registerBuilder("shopNeedTipsSign", buildShopNeedTipsSign);
  art::registerButtons(library, {
                                    {"shopBuyButton", "BUY!", 78, 30, art::palette::UI_GREEN, 16},
                                    {"shopYesButton", "YES", 66, 30, art::palette::UI_GREEN, 15},
                                    {"shopNoButton", "NO", 66, 30, art::palette::UI_BLUE, 15},
                                });
}

}  // namespace varovaZadi
