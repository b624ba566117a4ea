#pragma once

#include <memory>

namespace rt {
class SymbolLibrary;
struct SymbolDef;
}

namespace varovaZadi {

// Registers the code-built symbols of the slot machine game: its scene
// `minigameSlotsMC` with the critic's booth (`quilloorder`, its burger in
// `inside` and its mask `quillomask`), the three reels `spinner0` to
// `spinner2` of seven topping cells each with their masks, and the stop
// buttons `btn_0` to `btn_2`. Repeated calls do nothing more.
void registerSlotsSymbols(rt::SymbolLibrary& library);

namespace art::slots {
// Where the scene's parts stand, in the game's points. A reel's cell j lies
// 155 points right of the reel's origin; the window shows the cell at x 380.
inline constexpr double WINDOW_X = 380;
inline constexpr double CELL_SPACING = 155;
inline constexpr double CELL_W = 146;
inline constexpr double CELL_H = 90;
inline constexpr double ROW_Y[] = {150, 257, 364};
inline constexpr double BUTTON_X = 548;
inline constexpr int CELLS = 7;
// The critic stands in his booth at this size, his figure's top-left (its
// own origin) put here in his seat, which stands where his feet are.
inline constexpr double CRITIC_SCALE = 0.95;
inline constexpr double CRITIC_X = -70 * CRITIC_SCALE;
inline constexpr double CRITIC_Y = -314 * CRITIC_SCALE;
// The burger he ordered is shown this many times larger than on a ticket.
inline constexpr double ORDER_SCALE = 1.6;
// The booth slides in over these frames when it is played.
inline constexpr int ORDER_FRAMES = 18;

// The scene itself, for a test that swaps it out and back.
std::shared_ptr<rt::SymbolDef> buildScene();
}  // namespace art::slots

}  // namespace varovaZadi
