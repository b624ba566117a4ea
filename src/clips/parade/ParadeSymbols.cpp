/*
 * Records a builder for the street and each float, after the customers' clips, taking the street's
 * key as the sign that all were added before.
 */
#include "clips/parade/ParadeSymbols.h"

#include "clips/customers/CustomerSymbols.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

void registerParadeSymbols(rt::SymbolLibrary& library) {
  registerCustomerSymbols(library);
  if (library.has(art::parade::SCREEN)) return;
  library.registerBuilder(art::parade::SCREEN, art::parade::buildParadeScreen);
  for (const char* key : art::parade::FLOAT_KEYS) {
    // The builder keeps its own copy of the key.
    const std::string k = key;
    library.registerBuilder(art::parade::FLOAT_PREFIX + k, [k] { return art::parade::buildFloat(k); });
  }
}

}  // namespace varovaZadi
