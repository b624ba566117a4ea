#pragma once

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the give-order station's symbols: `giveOrderMC` and its parts,
// the score bubbles (`scoreBubblesMC`, made as a ScoreBubblesClip) and the
// prize ticket `game_ticket_counter`. Repeated calls do nothing more.
void registerServingSymbols(rt::SymbolLibrary& library);

}  // namespace varovaZadi
