#include "clips/GameSymbols.h"

#include "clips/customers/CustomerSymbols.h"
#include "clips/frontend/FrontEndSymbols.h"
#include "clips/hud/HudSymbols.h"
#include "clips/tickets/TicketSymbols.h"

namespace varovaZadi {

void registerGameSymbols(rt::SymbolLibrary& library) {
  registerFrontEndSymbols(library);
  registerCustomerSymbols(library);
  registerHudSymbols(library);
  registerTicketSymbols(library);
}

}  // namespace varovaZadi
