#pragma once

#include <memory>

namespace rt {
class SymbolLibrary;
struct SymbolDef;
}  // namespace rt

namespace varovaZadi {

// Registers the cravings game's clip `minigameCravingsMC`: the diner's back
// wall with the ticket rail, the holders of the customer walking off
// (`previousholder`), of the one at the counter (`customerholder`) and of
// the tickets (`holder`), the counter in front of the customers with five
// round lights along its front (`light1` to `light5`: frame 1 unlit, 2 a
// right pick, 3 a wrong one), the host `magnifo` behind it and his speech
// bubble `talktext` with `customername_txt`. Repeated calls do nothing more.
void registerCravingsSymbols(rt::SymbolLibrary& library);

namespace art::cravings {
// Where a customer figure goes in its holder, whose x is the customer's
// middle: the figure's own origin is its top-left, and at this scale its
// head and shoulders show above the counter.
inline constexpr double FIGURE_SCALE = 0.8;
inline constexpr double FIGURE_X = -56;
inline constexpr double FIGURE_Y = 196;
// The counter's top edge; everything below it hides the customers' legs.
inline constexpr double COUNTER_Y = 392;
// The rail the tickets hang from.
inline constexpr double RAIL_Y = 74;
// The host stands here behind the counter, which comes up to his waist, low
// enough that his hat clears the tickets on the rail; his origin is between
// his feet, hidden under it.
inline constexpr double HOST_X = 566;
inline constexpr double HOST_SCALE = 0.9;
inline constexpr double HOST_SINK = 34;

// The host's timeline: a sway on a loop, a nod into it, talk, a nod that
// holds, the leap of a win, the slump of a loss, and the way back.
std::shared_ptr<rt::SymbolDef> buildCravingsHost();
}  // namespace art::cravings

}  // namespace varovaZadi
