/*
 * Fills a symbol library with the game's code-built symbols by handing the same library reference
 * to one registration function per family. The function keeps no state of its own and returns
 * nothing, so whatever the calls leave behind is found in the library passed in.
 */
#include "clips/GameSymbols.h"

#include "clips/badges/BadgeSymbols.h"
#include "clips/customers/CustomerSymbols.h"
#include "clips/daystart/DayStartSymbols.h"
#include "clips/editor/EditorSymbols.h"
#include "clips/frontend/FrontEndSymbols.h"
#include "clips/furniture/FurnitureSymbols.h"
#include "clips/hud/HudSymbols.h"
#include "clips/kitchen/KitchenSymbols.h"
#include "clips/lobby/LobbySymbols.h"
#include "clips/parade/ParadeSymbols.h"
#include "clips/menu/MenuSymbols.h"
#include "clips/minigames/BlastSymbols.h"
#include "clips/minigames/CravingsSymbols.h"
#include "clips/minigames/HallwaySymbols.h"
#include "clips/minigames/MiniGameScreenSymbols.h"
#include "clips/minigames/PachinkoSymbols.h"
#include "clips/minigames/SkeeballSymbols.h"
#include "clips/minigames/SlotsSymbols.h"
#include "clips/minigames/WheelSymbols.h"
#include "clips/serving/ServingSymbols.h"
#include "clips/shops/ShopSymbols.h"
#include "clips/tickets/TicketSymbols.h"

namespace varovaZadi {

// Each family has its own header above and one call here. A new family needs both, since nothing
// finds families by itself: one without a call would be absent from a library filled only through
// this function.
void registerGameSymbols(rt::SymbolLibrary& library) {
  registerFrontEndSymbols(library);
  registerFurnitureSymbols(library);
  registerKitchenSymbols(library);
  registerCustomerSymbols(library);
  registerDayStartSymbols(library);
  registerHudSymbols(library);
  registerLobbySymbols(library);
  registerServingSymbols(library);
  registerTicketSymbols(library);
  registerBadgeSymbols(library);
  registerParadeSymbols(library);
  registerEditorSymbols(library);
  registerMenuSymbols(library);
  registerMiniGameScreenSymbols(library);
  registerHallwaySymbols(library);
  registerCravingsSymbols(library);
  registerPachinkoSymbols(library);
  registerSkeeballSymbols(library);
  registerSlotsSymbols(library);
  registerWheelSymbols(library);
  registerBlastSymbols(library);
  registerShopSymbols(library);
}

}  // namespace varovaZadi
