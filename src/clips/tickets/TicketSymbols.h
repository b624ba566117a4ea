#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Graphics.h"
#include "runtime/display/SymbolDef.h"

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the order ticket `ticketMC` and its cook clock `ticketClockMC`.
// Repeated calls on one library do nothing more.
void registerTicketSymbols(rt::SymbolLibrary& library);

namespace art {

// The order items in the order of the ticket lines' frames: frame k + 1 of
// a line shows orderItemTags()[k].
const std::vector<std::string>& orderItemTags();
// An order item seen from the side as it lies in a burger, about 52 by 16
// points around the origin: buns, patty, toppings and sauces. Unknown tags
// draw nothing.
std::shared_ptr<const rt::VectorContent> orderItemDrawing(const std::string& tag);
// The word the ticket writes beside an item ("" for the patty, whose line
// shows its cook clock instead).
std::string orderItemWord(const std::string& tag);

// The cook clock: a dial of `radius` around the origin with the children
// `color` (the coloured face, placed at its top-left), `masker` (an empty
// drawing surface at the same corner), `gray` (frames 2 to 4: the share
// already past), `colorbar` (frames 2, 4 and 6: the window of that level)
// and `clockhand` (pointing up, turned by code).
std::shared_ptr<rt::SymbolDef> buildTicketClock(const std::string& name, double radius);
std::shared_ptr<rt::SymbolDef> buildTicket();

}  // namespace art

}  // namespace varovaZadi
