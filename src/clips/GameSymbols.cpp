#include "clips/GameSymbols.h"

#include "clips/frontend/FrontEndSymbols.h"
#include "clips/tickets/TicketSymbols.h"

namespace varovaZadi {

void registerGameSymbols(rt::SymbolLibrary& library) {
  registerFrontEndSymbols(library);
  registerTicketSymbols(library);
}

}  // namespace varovaZadi
