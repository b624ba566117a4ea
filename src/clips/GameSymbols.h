#pragma once

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers every family of symbols the game builds in code, so that tools
// and checks see the whole library, not only the data files. Screens still
// register their own family on first use; calling this again is harmless.
void registerGameSymbols(rt::SymbolLibrary& library);

}  // namespace varovaZadi
