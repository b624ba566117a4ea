#include "clips/GameSymbols.h"

#include "clips/customers/CustomerSymbols.h"
#include "clips/frontend/FrontEndSymbols.h"
#include "clips/tickets/TicketSymbols.h"

namespace varovaZadi {

void registerGameSymbols(rt::SymbolLibrary& library) {
  registerFrontEndSymbols(library);
  registerCustomerSymbols(library);
  registerTicketSymbols(library);
}

}  // namespace varovaZadi
