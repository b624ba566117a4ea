#pragma once

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the pizza-parlour pachinko board `minigamePachinkoMC` (with its
// `ball`, `shadowball`, `fireworks` and `holder`), the anchovy bar
// `pachinko_anchovy` and the six topping bumpers "pachinko_" + topping,
// each of which plays its "bounce" when the ball hits it. The board is drawn
// from the same layout the ball's physics uses. Repeated calls do nothing
// more.
void registerPachinkoSymbols(rt::SymbolLibrary& library);

namespace art::pachinko {
// The frames of a bar's and a bumper's "bounce", which ends where it began.
inline constexpr int BOUNCE_FIRST = 2;
inline constexpr int BOUNCE_LAST = 10;
// The landing burst plays from frame 1 and stands empty on its last.
inline constexpr int FIREWORKS_LAST = 24;
}  // namespace art::pachinko

}  // namespace varovaZadi
