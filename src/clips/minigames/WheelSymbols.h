#pragma once

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the code-built symbols of the sauce wheel game: its scene
// `minigameWheelMC` with the wheel of twenty sauces, the power meter, the
// falling squirt, the spin button, the two workers and the host character.
// Repeated calls do nothing more.
void registerWheelSymbols(rt::SymbolLibrary& library);

namespace art::wheel {
// Where the scene's parts stand, in the game's points. The wheel turns about
// its centre; the pointer sits under it, where the squirt starts falling.
inline constexpr double WHEEL_X = 320;
inline constexpr double WHEEL_Y = 186;
inline constexpr double WHEEL_RADIUS = 128;
inline constexpr double METER_X = 500;
inline constexpr double METER_BOTTOM_Y = 396;
inline constexpr double METER_STEP = 35;
inline constexpr int SAUCES = 20;
// A light's frames: dark at rest, lit on frames 2 to 4 from "on", going dark
// from "off".
inline constexpr int LIGHT_ON = 2;
inline constexpr int LIGHT_LIT_LAST = 4;
inline constexpr int LIGHT_OFF = 5;
inline constexpr int LIGHT_LAST = 8;
}  // namespace art::wheel

}  // namespace varovaZadi
