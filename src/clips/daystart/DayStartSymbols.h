#pragma once

#include <memory>

#include "runtime/display/SymbolDef.h"

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the clips that open a day: the street scene with the shop's
// day sign and the walking workers (`startDayMC`), and the two reveals of
// what the player has earned (`newcustomer_screen`, `newtopping_screen`).
// They use the customer figure and the kitchen's toppings, which this
// registers too. Repeated calls on one library do nothing more.
void registerDayStartSymbols(rt::SymbolLibrary& library);

namespace art::daystart {
// The street scene, its last frame a stop; the crossing customer reaches
// its mark just before the screen's "stand" frame.
inline constexpr int START_DAY_FRAMES = 120;
// Each reveal: the circle bounces in, holds, and the clip stops at the end.
inline constexpr int REVEAL_FRAMES = 96;
// The toppings a reveal can show: each is a frame of the picture's `inside`
// labelled with its tag.
inline constexpr const char* REVEALED_TOPPINGS[] = {"mayo",    "bacon",   "bbq",        "swiss",
                                                    "mushroom", "special", "pepperjack", "onionring"};

std::shared_ptr<rt::SymbolDef> buildStartDay();
// The worker walking in from the left, with `hair` on the head's centre.
std::shared_ptr<rt::SymbolDef> buildWalkingWorker(bool female);
std::shared_ptr<rt::SymbolDef> buildNewCustomerScreen();
void registerStartDayScripts(rt::SymbolLibrary& library);
std::shared_ptr<rt::SymbolDef> buildNewToppingScreen();
}  // namespace art::daystart

}  // namespace varovaZadi
