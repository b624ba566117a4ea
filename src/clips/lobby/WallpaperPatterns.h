#pragma once

#include <cstdint>

#include "clips/lobby/LobbyArt.h"

// The wallpaper patterns: one drawing routine per kind, coloured by a row of
// the wallpaper table. Each draws one strip, WALL_STRIP_W wide, and repeats
// across it in steps that divide the strip's width, so strips laid side by
// side join without a seam.
namespace varovaZadi::art::lobby {

enum class WallKind {
  Pinstripe,
  Stripes,
  DoubleStripes,
  BandStripes,    // four colours in turn
  SunsetBands,    // level bands, top to bottom
  CandyStripes,   // slanted
  Checks,
  BigChecks,
  Gingham,
  Brick,
  BigBrick,
  Argyle,
  Swirl,
  Dots,
  Chips,
  Planks,
  PastelPlanks,
  Logs,
  GoldFrames,
  Panels,
  Zigzag,
  Leaves,
  Tiles,
  Subway,
  DiamondTiles,
  Triangles,
  Waves,
  BigWaves,
  Pepperoni,
  Rings,
  Waffle,
  Cheese,
  Drizzle,
  Boomerang,
  Lace,
  Damask,
  Stars,
  Night,
  Pennants,
  Tent,
  Trellis,
  Roses,
  Blossom,
  Berries,
  Wheat,
  Bubbles,
  Lemons,
  Scales,
  Clouds,
  Sponge,
};

// One wallpaper: its pattern and four colours (the ground first), and the
// trim and counter colour that goes with it.
struct WallTraits {
  int number;
  WallKind kind;
  uint32_t base, a, b, c;
  uint32_t trim;
};

const WallTraits& wallTraits(int number);
void drawWallPattern(Pen& pen, const WallTraits& t);

}  // namespace varovaZadi::art::lobby
