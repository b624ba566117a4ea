#pragma once

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the customer figure, the parade figure, their props and every
// part symbol of the cast. Repeated calls on one library do nothing more.
void registerCustomerSymbols(rt::SymbolLibrary& library);

}  // namespace varovaZadi
