#pragma once

namespace rt {
class SymbolLibrary;
}

namespace varovaZadi {

// Registers the code-built symbols of the skee-ball game: its scene
// `minigameSkeeballMC` (the wall, the lane, the two columns of lights
// `lights_left` and `lights_right`, the holders `holeholder`, `backholder`
// and `frontholder`, the bounce burst `hitwall` and the press areas
// `power_btn` and `launch_btn`), the blender hole `minigame_skeeball_hole`
// with its 26 size frames, and the ball `minigame_skeeball_ball`. Repeated
// calls do nothing more.
void registerSkeeballSymbols(rt::SymbolLibrary& library);

namespace art::skeeball {
// A hole's size frames, from the widest (frame 1) to the narrowest; the game
// tests its catch against the same sizes the art draws.
inline constexpr int HOLE_FRAMES = 26;
inline constexpr double HOLE_SIZE_MAX = 150;
inline constexpr double HOLE_SIZE_MIN = 62;
constexpr double holeDiameter(int sizeFrame) {
  return HOLE_SIZE_MAX - (sizeFrame - 1) * (HOLE_SIZE_MAX - HOLE_SIZE_MIN) / (HOLE_FRAMES - 1);
}
// The ball's diameter at scale 1.
inline constexpr double BALL_DIAMETER = 75;
// The looks of a hole's blender contents; its label has a matching frame
// for each and the star's on STAR_LABEL.
inline constexpr int SWIRL_LOOKS = 6;
inline constexpr int STAR_LABEL = 7;
// The ball rests on frame 1 and rolls from frame 2 to BALL_LAST, round.
inline constexpr int BALL_LAST = 9;
// The bounce burst plays from frame 1 and stands empty on its last.
inline constexpr int HITWALL_LAST = 14;
// A hole's blinker rests empty on frame 1 and flashes from frame 2.
inline constexpr int BLINKER_LAST = 16;
// A light's frames: dark at rest, lit on frames 2 to 4 from "on", going dark
// from "off".
inline constexpr int LIGHT_ON = 2;
inline constexpr int LIGHT_LIT_LAST = 4;
inline constexpr int LIGHT_OFF = 5;
inline constexpr int LIGHT_LAST = 8;
}  // namespace art::skeeball

}  // namespace varovaZadi
