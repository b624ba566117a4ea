#include "clips/GameSymbols.h"

#include "clips/frontend/FrontEndSymbols.h"

namespace varovaZadi {

void registerGameSymbols(rt::SymbolLibrary& library) { registerFrontEndSymbols(library); }

}  // namespace varovaZadi
