/*
 * Registers the customer and parade figures, their scripts, the props and the family of cast parts
 * with the symbol library, under the names by which clips refer to them.
 */
#include "clips/customers/CustomerSymbols.h"

#include "clips/customers/CastParts.h"
#include "clips/customers/ComicBookProp.h"
#include "clips/customers/CustomerFigure.h"
#include "clips/customers/CustomerProps.h"
#include "clips/customers/ParadeFigure.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

void registerCustomerSymbols(rt::SymbolLibrary& library) {
  // The customer figure stands for the whole set: once it is registered, a repeated call adds
  // nothing.
  if (library.has(figure::CUSTOMER_FIGURE)) return;
  // The lambda picks the overload without arguments, which builds the standard body.
  library.registerBuilder(figure::CUSTOMER_FIGURE, [] { return figure::buildCustomerFigure(); });
  figure::registerCustomerFigureScripts(library);
  library.registerBuilder(figure::PARADE_FIGURE, [] { return figure::buildParadeFigure(); });
  figure::registerParadeFigureScripts(library);
  library.registerBuilder(figure::BOOK_PROP, figure::buildBookProp);
  library.registerBuilder(figure::MUG_PROP, figure::buildMugProp);
  ComicBookProp::registerSymbol(library);
  library.registerFamily(figure::PART_PREFIX, figure::castPartNames, figure::buildCastPart);
}

}  // namespace varovaZadi
