#pragma once

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the code-built symbols of the bread blast: its scene
// `minigameBlastMC` (a meadow under a wide sky, drawn in field units), the
// flying-bread clip `FlyingBreadProp`, the flat breads and shadows, the hit
// and shot icons, the splashes, the flash of a shot, the goal panel and the
// two companions. Repeated calls do nothing more.
void registerBlastSymbols(rt::SymbolLibrary& library);

namespace art::blast {
// The scene's own units per stage point: everything in it but the holders of
// the flat pictures counts in these.
inline constexpr double FIELD_SCALE = 1.6;
// The companions' frames: walking in from "walk", standing from WALK_END,
// laughing from "laugh" and back to standing.
inline constexpr int WALK = 1;
inline constexpr int WALK_END = 24;
inline constexpr int LAUGH = 25;
inline constexpr int LAUGH_END = 60;
// The goal panel: hidden on frame 1, in view from "show", gone on its last.
inline constexpr int PANEL_SHOW = 2;
inline constexpr int PANEL_END = 86;
inline constexpr int SPLASH_END = 12;
inline constexpr int FLASH = 2;
inline constexpr int FLASH_END = 6;
}  // namespace art::blast

}  // namespace varovaZadi
