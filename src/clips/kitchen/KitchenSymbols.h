#pragma once

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the kitchen's symbols: the grill and build stations, patties,
// toppings, sauces, bottles, the cook clock, the patty's info display, the
// timer tabs and the delivery tray. Calling it again does nothing.
void registerKitchenSymbols(rt::SymbolLibrary& library);

}  // namespace varovaZadi
