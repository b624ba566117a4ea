#pragma once

#include <memory>
#include <string>

#include "runtime/display/SymbolDef.h"

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the parade's clips: the street (`paradeScreenMC`) and the seven
// floats (`parade_car_` + key), with the parade figure they seat. Repeated
// calls on one library do nothing more.
void registerParadeSymbols(rt::SymbolLibrary& library);

namespace art::parade {
inline constexpr const char* SCREEN = "paradeScreenMC";
inline constexpr const char* FLOAT_PREFIX = "parade_car_";
inline constexpr const char* FLOAT_KEYS[] = {"vantubrisko", "corvanti", "selvino", "kelvara",
                                             "morvessa",    "tolvenna", "quarrow"};
// The fade from its "fadeout" label to the last frame, where it stops.
inline constexpr int FADE_FRAMES = 24;
// A float stands with its front at its origin and its wheels on y 0, and
// reaches left by its length.
inline constexpr double FLOAT_DECK_Y = -46;
// The riders' size; they face right, the way the float goes.
inline constexpr double RIDER_SCALE = 0.25;

std::shared_ptr<rt::SymbolDef> buildParadeScreen();
std::shared_ptr<rt::SymbolDef> buildFloat(const std::string& key);
}  // namespace art::parade

}  // namespace varovaZadi
