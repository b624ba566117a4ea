#pragma once

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the hallway game's clip `minigameHallwayMC`: the backdrop in
// several looks, four doors that open, the room behind them and its mask,
// the holders of the customers before and behind the doors, the marker
// arrow, the head shot's frame and the name, the dark cover and eight pairs
// of glowing eyes. Repeated calls do nothing more.
void registerHallwaySymbols(rt::SymbolLibrary& library);

namespace art::hallway {
// Where a customer figure goes in its holder, which stands at the door's x
// on the floor line: the figure's own origin is its top-left.
inline constexpr double FIGURE_SCALE = 0.5;
inline constexpr double FIGURE_X = -35;
inline constexpr double FIGURE_Y = -157;
// The head-only figure in its frame.
inline constexpr double HEADSHOT_SCALE = 0.62;
inline constexpr double HEADSHOT_X = -44;
inline constexpr double HEADSHOT_Y = -70;
// The floor line the doors and figures stand on.
inline constexpr double FLOOR_Y = 340;
// Frames the door takes to swing open from its "open".
inline constexpr int DOOR_OPEN_FRAMES = 10;
inline constexpr int LOOKS = 4;
}  // namespace art::hallway

}  // namespace varovaZadi
