#include <array>

#include "clips/lobby/WallpaperPatterns.h"

// Every wallpaper of the catalogue, by number: the pattern its name calls
// for and its colours.
namespace varovaZadi::art::lobby {

namespace {

using K = WallKind;

constexpr WallTraits WALLS[] = {
    {1, K::Pinstripe, 0xfff0d4, 0xf0d9b0, 0xe7c998, 0xffffff, 0xb4652e},        // Starter Wall
    {2, K::Brick, 0xe9d2b4, 0xc4553a, 0xb04630, 0xd66a4c, 0x8a4b24},            // Pizzeria Brick
    {3, K::Stripes, 0xfff3c4, 0xffd55c, 0xf5bf3a, 0xffffff, 0xe8473b},          // Sunny Stripes
    {4, K::Checks, 0xfff0d4, 0xf3dcb4, 0xe8c996, 0xffffff, 0xb4652e},           // Cream Checks
    {5, K::Panels, 0xe2513f, 0xf0695a, 0xb83a2c, 0xffd0c0, 0xfff0d4},           // Tomato Red
    {6, K::Subway, 0x9ed36a, 0xb7e08a, 0x7fb84e, 0xffffff, 0x557a24},           // Pickle Green
    {7, K::Argyle, 0xfff1c9, 0xf5c300, 0xe3ad00, 0xb4652e, 0x8a4b24},           // Mustard Diamonds
    {8, K::Gingham, 0xffffff, 0x6fb7e8, 0x3f8fd0, 0xffffff, 0x2e6fa8},          // Blue Gingham
    {9, K::Swirl, 0xffc27a, 0xff9a3c, 0xfff0d4, 0xe07a1c, 0xa04a12},            // Orange Swirl
    {10, K::Dots, 0xfffaf0, 0xe8473b, 0xc73028, 0xffffff, 0xc73028},            // Polka Dots
    {11, K::Planks, 0xb4652e, 0xc47a3e, 0x8a4b24, 0x6e3a1a, 0x5a2f14},          // Wood Panels
    {12, K::GoldFrames, 0x7a1f2b, 0xffd23f, 0xc9a22a, 0x952a38, 0xc9a22a},      // Gold Trim
    {13, K::Bubbles, 0xffb3d1, 0xffd6e7, 0xff8fbd, 0xffffff, 0xe0548f},         // Bubblegum Pink
    {14, K::Zigzag, 0xf4ffd9, 0xa6e04a, 0x7fc22a, 0xffffff, 0x5a9a1c},          // Lime Zigzag
    {15, K::DoubleStripes, 0xe6d4f2, 0x9b59b6, 0xb98bd0, 0xffffff, 0x6c3483},   // Grape Stripes
    {16, K::Leaves, 0x2aa79b, 0x6fcf3a, 0x3f9a2a, 0xa8e86a, 0x1f6e66},          // Tropical Leaves
    {17, K::Tiles, 0xffffff, 0x8fd8d2, 0x6cc4bd, 0xe8473b, 0x2a8a84},           // Diner Tiles
    {18, K::BandStripes, 0xe8473b, 0xffd23f, 0x6fcf3a, 0x4aa3df, 0xc73028},     // Fiesta Stripes
    {19, K::BigChecks, 0xc9a27a, 0x8a5a36, 0x6e4424, 0xe0c4a0, 0x5a3522},       // Cocoa Checks
    {20, K::Waves, 0xc8f2e6, 0x8fe0cc, 0x5fc9b0, 0xffffff, 0x2f8f7a},           // Seafoam Waves
    {21, K::Sponge, 0xffd9bc, 0xffc9a3, 0xffe6d2, 0xffffff, 0xd9875a},          // Plain Peach
    {22, K::Pinstripe, 0xfff0d4, 0xf0d9b0, 0xe7c998, 0xffffff, 0xb4652e},       // (no row: as the first)
    {23, K::Pepperoni, 0xffe08a, 0xc0392b, 0x8e2a1e, 0x6fa83a, 0xb4652e},       // Pepperoni Pattern
    {24, K::Boomerang, 0x7fd6cf, 0xff8a5c, 0xffd23f, 0x2f4f7a, 0x2f4f7a},       // Retro Boomerang
    {25, K::Lace, 0xcdb4e6, 0xf3e9fb, 0xb394d6, 0xffffff, 0x7d5ba6},            // Lavender Lace
    {26, K::Chips, 0xe8b872, 0x6a3a1a, 0xc98f4a, 0xf6d39a, 0x8a4b24},           // Cookie Crumble
    {27, K::DiamondTiles, 0xf3d3a3, 0xc98a4a, 0xb0733a, 0xfff0d4, 0x7a4a24},    // Toffee Tiles
    {28, K::Stars, 0x5b3a8c, 0xffd23f, 0xfff2b0, 0x7a56b0, 0xffd23f},           // Magic Stars
    {29, K::Rings, 0x8a5a36, 0xe0a040, 0xfff0b0, 0x6e4424, 0x4a2a16},           // Onion Rings
    {30, K::Waffle, 0xf2b555, 0xd9952e, 0xffd27a, 0xb8751c, 0x8a4b24},          // Waffle Grid
    {31, K::Logs, 0x8a5a36, 0xb07a48, 0x6e4424, 0xd9a46a, 0x4a2a16},            // Log Cabin
    {32, K::Triangles, 0xfff0c2, 0xf2b84b, 0x6fcf3a, 0xe8473b, 0xb4652e},       // Taco Tiles
    {33, K::PastelPlanks, 0xbfe9f2, 0xffd6e0, 0xfff2b0, 0xc8f0c8, 0x5aa0b4},    // Beach Hut
    {34, K::Pennants, 0x2c3e66, 0xe8473b, 0xffd23f, 0xffffff, 0xe8473b},        // Team Pennants
    {35, K::Cheese, 0xffd23f, 0xf0b820, 0xffe680, 0xffffff, 0xd99a00},          // Cheese Wheel
    {36, K::Tent, 0xffffff, 0xe8473b, 0xffd23f, 0xc73028, 0xc73028},            // Circus Tent
    {37, K::Trellis, 0xd8f3ef, 0x3fb3a6, 0x2a8a80, 0xffffff, 0x2a8a80},         // Teal Trellis
    {38, K::Roses, 0xfff3ea, 0xe8476a, 0x6fa83a, 0xffb3c1, 0xb03050},           // Rose Garden
    {39, K::Drizzle, 0xfff2dc, 0xc8781c, 0xe59a3a, 0xffe4b8, 0x8a4b24},         // Syrup Drizzle
    {40, K::Scales, 0xffc9a8, 0xffb08a, 0xffe2d0, 0xffffff, 0xd97a4a},          // Peachy Keen
    {41, K::Lemons, 0xfff8c4, 0xffe14a, 0xfffbe0, 0x9acd32, 0xd9b400},          // Lemon Drop
    {42, K::Chips, 0xbff0d4, 0x5a3522, 0x8fd8b4, 0xe6fff0, 0x3f9a6a},           // Mint Chip
    {43, K::Berries, 0xffeef2, 0xd42a5a, 0x4a5fc9, 0x6fa83a, 0xa02050},         // Berry Patch
    {44, K::Clouds, 0x8fd0f5, 0xffffff, 0xd9f0ff, 0x6ec6f0, 0x3f8fc0},          // Sky Blue
    {45, K::CandyStripes, 0xffffff, 0xe8473b, 0xffb3b3, 0x6fcf3a, 0xc73028},    // Candy Cane
    {46, K::Swirl, 0x4a2f6a, 0x7a4fa0, 0xff9a3c, 0x6a4590, 0xff9a3c},           // Spooky Swirl
    {47, K::BigBrick, 0xdcc6a6, 0xa8432e, 0x8e3424, 0x5a9a3a, 0x2c5a2a},        // Ballpark Brick
    {48, K::SunsetBands, 0xffcf6a, 0xff9a5a, 0xf2667a, 0xb05aa8, 0x8a3a7a},     // Sunset Stripes
    {49, K::Blossom, 0xfff4f0, 0xffb7c9, 0x8a5a46, 0xffe1a8, 0xd9708f},         // Cherry Blossom
    {50, K::Wheat, 0xf5d98a, 0xd9a53a, 0xb8861c, 0xffeab0, 0x8a5a16},           // Harvest Gold
    {51, K::Night, 0x1f2a5a, 0xfff2b0, 0xffd23f, 0x2f3f7a, 0xffd23f},           // Starry Night
    {52, K::Damask, 0x8c1c2c, 0xd9a53a, 0xa8283a, 0xf2c66a, 0xd9a53a},          // Royal Damask
    {53, K::BigWaves, 0x2f6fb8, 0x4a9ae0, 0x8fd0f5, 0xffffff, 0x1f4f8a},        // Ocean Waves
};

static_assert(std::size(WALLS) == WALLPAPER_FRAMES);

}  // namespace

const WallTraits& wallTraits(int number) {
  if (number < 1 || number > WALLPAPER_FRAMES) return WALLS[0];
  return WALLS[number - 1];
}

WallLook wallLook(int number) {
  const WallTraits& t = wallTraits(number);
  return {t.base, t.a, t.trim};
}

Drawing wallStrip(int number) {
  Pen pen;
  drawWallPattern(pen, wallTraits(number));
  return pen.done();
}

}  // namespace varovaZadi::art::lobby
