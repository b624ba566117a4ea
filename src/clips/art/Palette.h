#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

// The game's colours by what they are for, shared by every screen so that a
// bun, a shirt or a button is the same colour wherever it is drawn. Colours
// are 0xRRGGBB. Add a colour here once a second drawing needs it; a shade
// only one drawing uses may stay a literal there.
namespace varovaZadi::art::palette {

// --- Outlines -------------------------------------------------------------
// The warm dark brown every outline, eye and line of ink is drawn in.
inline constexpr uint32_t INK = 0x3b2314;
// Outline widths, in the drawing's own units: a figure's parts, the fine
// lines inside them, and big shapes that are seen from afar (buttons, panels).
inline constexpr double LINE = 4;
inline constexpr double LINE_FINE = 2.5;
inline constexpr double LINE_BOLD = 6;
inline constexpr uint32_t WHITE = 0xffffff;
// The near-black brown of the iris and of dimmed backdrops.
inline constexpr uint32_t NIGHT = 0x1a0f08;
// The shadow a figure casts on the floor, drawn see-through (alpha about 0.12).
inline constexpr uint32_t GROUND_SHADOW = 0x000000;

// --- Faces and people -----------------------------------------------------
// Skin tones from the fairest to the deepest.
inline constexpr uint32_t SKIN_PORCELAIN = 0xffe4d2;
inline constexpr uint32_t SKIN_PALE = 0xffdcb8;
inline constexpr uint32_t SKIN_PEACH = 0xffcf9e;  // the workers
inline constexpr uint32_t SKIN_SAND = 0xf1b98a;
inline constexpr uint32_t SKIN_HONEY = 0xe2a676;
inline constexpr uint32_t SKIN_TAN = 0xc68a5a;
inline constexpr uint32_t SKIN_BRONZE = 0xb27446;
inline constexpr uint32_t SKIN_BROWN = 0x8d5a3a;
inline constexpr uint32_t SKIN_DEEP = 0x5e3a24;
inline constexpr uint32_t SKIN_TONES[] = {SKIN_PORCELAIN, SKIN_PALE,   SKIN_PEACH, SKIN_SAND, SKIN_HONEY,
                                          SKIN_TAN,       SKIN_BRONZE, SKIN_BROWN, SKIN_DEEP};
inline constexpr uint32_t CHEEK = 0xff8f8f;  // blush, drawn see-through
inline constexpr uint32_t NOSE_RUDDY = 0xf2a07a;
inline constexpr uint32_t LIPS = 0xd83a4a;   // lipstick
inline constexpr uint32_t MOUTH_INSIDE = 0x7a2630;
inline constexpr uint32_t TONGUE = 0xff7b86;
inline constexpr uint32_t TEAR = 0x8fd3ff;   // tears and drops of sweat
inline constexpr uint32_t BUBBLE_GUM = 0xff8fc4;

inline constexpr uint32_t HAIR_BLACK = 0x222222;
inline constexpr uint32_t HAIR_DARK_BROWN = 0x3b2314;
inline constexpr uint32_t HAIR_COFFEE = 0x5a3622;
inline constexpr uint32_t HAIR_BROWN = 0x7a4a24;
inline constexpr uint32_t HAIR_AUBURN = 0xc2562b;
inline constexpr uint32_t HAIR_GINGER = 0xe2732d;
inline constexpr uint32_t HAIR_BLONDE = 0xffd23f;
inline constexpr uint32_t HAIR_PLATINUM = 0xf6e7b6;
inline constexpr uint32_t HAIR_GREY = 0xc9c4bc;
inline constexpr uint32_t HAIR_WHITE = 0xf3f0ea;
inline constexpr uint32_t HAIR_PINK = 0xff7eb6;
inline constexpr uint32_t HAIR_COLOURS[] = {HAIR_BLACK, HAIR_DARK_BROWN, HAIR_COFFEE,   HAIR_BROWN, HAIR_AUBURN, HAIR_GINGER,
                                            HAIR_BLONDE, HAIR_PLATINUM,  HAIR_GREY,     HAIR_WHITE, HAIR_PINK};

// Clothes. The first eighteen are named after the colours of the customers'
// photos; the people wear them.
inline constexpr uint32_t CLOTH_LIME = 0x8cc63f;
inline constexpr uint32_t CLOTH_PURPLE = 0x8e5cc9;
inline constexpr uint32_t CLOTH_YELLOW_ORANGE = 0xf7a823;
inline constexpr uint32_t CLOTH_SEAFOAM = 0x5fd3b5;
inline constexpr uint32_t CLOTH_EMERALD = 0x2fa866;
inline constexpr uint32_t CLOTH_LIGHT_RED = 0xf2665a;
inline constexpr uint32_t CLOTH_MID_RED = 0xd9413a;
inline constexpr uint32_t CLOTH_DEEP_RED = 0x9e1f2c;
inline constexpr uint32_t CLOTH_SKY_BLUE = 0x6cc4f0;
inline constexpr uint32_t CLOTH_PINK = 0xf27ab0;
inline constexpr uint32_t CLOTH_QUARROW = 0x2bb3b3;  // a teal
inline constexpr uint32_t CLOTH_BROWN = 0x8a5a36;
inline constexpr uint32_t CLOTH_YELLOW = 0xf7d53c;
inline constexpr uint32_t CLOTH_BLUE_PURPLE = 0x6a62d6;
inline constexpr uint32_t CLOTH_DUSTY_BLUE = 0x6f93b8;
inline constexpr uint32_t CLOTH_FIRE = 0xf26a1b;
inline constexpr uint32_t CLOTH_MID_BLUE = 0x3b7fd9;
inline constexpr uint32_t CLOTH_FOREST = 0x2e7d4a;
inline constexpr uint32_t CLOTH_RED = 0xe8473b;     // scarves, bow ties, headphones
inline constexpr uint32_t CLOTH_NAVY = 0x2d3a66;
inline constexpr uint32_t CLOTH_DENIM = 0x4b5a8c;
inline constexpr uint32_t CLOTH_KHAKI = 0xc9a66b;
inline constexpr uint32_t CLOTH_TAUPE = 0x9a8878;
inline constexpr uint32_t CLOTH_CHARCOAL = 0x3d3a40;
inline constexpr uint32_t CLOTH_BLACK = 0x2b2220;   // a black belt, an eye patch
inline constexpr uint32_t CLOTH_SHADE = 0xd9d4cc;   // the folds of white cloth: gloves, a chef's hat
inline constexpr uint32_t STRAW = 0xf0d27a;
inline constexpr uint32_t PEARL = 0xfffaf0;
inline constexpr uint32_t FLOWER_PINK = 0xff6b8a;
inline constexpr uint32_t GEM_BLUE = 0x6fd0ff;
inline constexpr uint32_t LENS_DARK = 0x2d2a33;    // sunglasses
inline constexpr uint32_t BRASS = 0x8a6a3a;        // old spectacles, goggles' rims
inline constexpr uint32_t GILT = 0xc9a227;         // a monocle's rim and chain
inline constexpr uint32_t SHOES = 0x5a3522;        // brown leather
inline constexpr uint32_t SHOE_BLACK = 0x2e2a2a;
inline constexpr uint32_t SHOE_RED = 0xd8322e;
inline constexpr uint32_t SHOE_WHITE = 0xf4f1ec;

// The shop's uniform.
inline constexpr uint32_t UNIFORM_SHIRT = 0xe8473b;
inline constexpr uint32_t UNIFORM_CAP_BRIM = 0xc73028;
inline constexpr uint32_t APRON = 0xfff6e6;
inline constexpr uint32_t NAME_TAG = 0xffe2b8;
inline constexpr uint32_t TROUSERS = CLOTH_DENIM;
inline constexpr uint32_t SUIT_GREY = 0x6b6f7a;
inline constexpr uint32_t SHIRT_BLUE = 0x4aa3df;
inline constexpr uint32_t SHIRT_PURPLE = 0x9b59b6;

// Award seals: bronze, silver and gold.
inline constexpr uint32_t MEDAL_BRONZE = 0xc8834a;
inline constexpr uint32_t MEDAL_SILVER = 0xc9ced6;
inline constexpr uint32_t MEDAL_GOLD = 0xf2c230;

// --- The shop -------------------------------------------------------------
inline constexpr uint32_t SHOP_RED = 0xe8473b;        // awnings, signs, red buttons
inline constexpr uint32_t SHOP_RED_LIGHT = 0xf2665b;  // a red panel's inner face
inline constexpr uint32_t SHOP_RED_DARK = 0xc73028;
inline constexpr uint32_t SHOP_RED_DEEP = 0xa02a22;   // the drop shadow under red
inline constexpr uint32_t CREAM = 0xfff0d4;           // cards, panels, walls
inline constexpr uint32_t CREAM_LIGHT = 0xfff6e6;
inline constexpr uint32_t CREAM_DIM = 0xf3e6cf;       // a choice not taken, a plate's well
inline constexpr uint32_t PAPER_YELLOW = 0xffe9a8;    // caption boxes, notes
inline constexpr uint32_t CARD_SHADOW = 0xd9b98a;     // the tan drop under cream cards
inline constexpr uint32_t PANEL_SHADOW = 0xa3521f;    // the soft shadow of big panels, drawn see-through
inline constexpr uint32_t CAPTION_BROWN = 0x8a4b24;   // captions and labels on cream
inline constexpr uint32_t WALL_WARM = 0xffe1c2;       // a room's wall
inline constexpr uint32_t WALL_TILE = 0xffe1a8;
inline constexpr uint32_t WALL_TILE_DARK = 0xffd48a;
inline constexpr uint32_t PAGE_ORANGE = 0xffd27a;     // the comic's and the loading screen's page
inline constexpr uint32_t PAGE_DOTS = 0xffe3a3;
inline constexpr uint32_t GLASS = 0x9fe0ff;           // window panes
inline constexpr uint32_t GOLD = 0xffd23f;            // stars, coins, badges, the sun
inline constexpr uint32_t GOLD_PALE = 0xfff2b0;       // a glow around gold

// Wood and metal.
inline constexpr uint32_t WOOD = 0xb4652e;          // doors, crates
inline constexpr uint32_t WOOD_LIGHT = 0xc98f5a;    // floors, counters
inline constexpr uint32_t WOOD_DARK = 0x8a4b24;
inline constexpr uint32_t FLOOR_TAN = 0xd9b98a;
inline constexpr uint32_t METAL_LIGHT = 0xd6dde6;   // steel walls, the kitchen's tiles
inline constexpr uint32_t METAL = 0x9aa1ab;
inline constexpr uint32_t GRILL = 0x55585e;
inline constexpr uint32_t GRILL_DARK = 0x2f3136;
inline constexpr uint32_t STEAM = 0xffffff;

// --- Outdoors -------------------------------------------------------------
inline constexpr uint32_t SKY_TOP = 0x6ec6f0;
inline constexpr uint32_t SKY_BOTTOM = 0xd9f3ff;
inline constexpr uint32_t SUNSET_TOP = 0xffb35c;
inline constexpr uint32_t SUNSET_BOTTOM = 0xffe1a8;
inline constexpr uint32_t CLOUD = 0xffffff;
inline constexpr uint32_t CLOUD_EDGE = 0x8fb8d8;   // a cloud's outline instead of ink
inline constexpr uint32_t SUN = 0xffd23f;
inline constexpr uint32_t GRASS = 0x8fd35a;
inline constexpr uint32_t GRASS_DARK = 0x6dbb45;
inline constexpr uint32_t GRASS_EDGE = 0x3f7a2a;   // hills' outline instead of ink
inline constexpr uint32_t PAVEMENT = 0xe6c79a;
inline constexpr uint32_t PAVEMENT_LINE = 0xc9a574;

// --- Food -----------------------------------------------------------------
inline constexpr uint32_t BUN = 0xf2a93b;         // the crown's top
inline constexpr uint32_t BUN_HEEL = 0xe8a94a;
inline constexpr uint32_t BUN_CRUMB = 0xffe0a0;   // the cut face of a bun
inline constexpr uint32_t SESAME = 0xfff3d0;
// A patty from raw to charred; the ramp runs in that order, so a cook time
// as a share of the full one can pick its colour with rampAt.
inline constexpr uint32_t PATTY_RAW = 0xf2a0a0;
inline constexpr uint32_t PATTY_RARE = 0xd66f6a;
inline constexpr uint32_t PATTY_MEDIUM = 0xa85a3c;
inline constexpr uint32_t PATTY_WELL_DONE = 0x7a3e1c;
inline constexpr uint32_t PATTY_BURNT = 0x4a2612;
inline constexpr uint32_t PATTY_CHARRED = 0x2a1a12;
inline constexpr uint32_t PATTY_DONENESS[] = {PATTY_RAW,       PATTY_RARE,  PATTY_MEDIUM,
                                              PATTY_WELL_DONE, PATTY_BURNT, PATTY_CHARRED};
inline constexpr uint32_t GRILL_MARK = 0x3a2014;
// The patty of a burger drawn as a sign or badge rather than as food.
inline constexpr uint32_t EMBLEM_PATTY = 0x8a4b24;
inline constexpr uint32_t CHEESE = 0xffd23f;       // the plain yellow slice
inline constexpr uint32_t SWISS = 0xfff0a8;
inline constexpr uint32_t PEPPERJACK = 0xfff4d6;
inline constexpr uint32_t PEPPER_FLECK = 0xe8473b;
inline constexpr uint32_t LETTUCE = 0x6fcf3a;
inline constexpr uint32_t LETTUCE_DARK = 0x3f9a2a;
inline constexpr uint32_t TOMATO = 0xe8473b;
inline constexpr uint32_t TOMATO_SEEDS = 0xffb08a;
inline constexpr uint32_t ONION = 0xfff0b0;
inline constexpr uint32_t ONION_RING = 0xe0a040;   // the fried batter
inline constexpr uint32_t PICKLE = 0x7fa83a;
inline constexpr uint32_t PICKLE_DARK = 0x557a24;
inline constexpr uint32_t MUSHROOM = 0xb08a6a;
inline constexpr uint32_t BACON = 0xc0503a;
inline constexpr uint32_t BACON_FAT = 0xf6c6a8;
inline constexpr uint32_t KETCHUP = 0xd42a1e;
inline constexpr uint32_t MUSTARD = 0xf5c300;
inline constexpr uint32_t MAYO = 0xfff8e6;
inline constexpr uint32_t BBQ_SAUCE = 0x6a2a14;
inline constexpr uint32_t SPECIAL_SAUCE = 0xf28c5a;
inline constexpr uint32_t COLA = 0x5a2a16;
inline constexpr uint32_t COFFEE = 0x7a4a24;
inline constexpr uint32_t PLATE = 0xffffff;
inline constexpr uint32_t PLATE_WELL = 0xf3e6cf;

// --- Reading and feelings -----------------------------------------------
inline constexpr uint32_t NEWSPRINT = 0xf4f1ea;
// The little signs over a customer's head: hearts, a raincloud, anger.
inline constexpr uint32_t HEART = 0xff3f66;
inline constexpr uint32_t RAIN_CLOUD = 0x9aa3b5;
inline constexpr uint32_t RAIN = 0x5aa6e8;
inline constexpr uint32_t ANGER = 0xff3b2f;
inline constexpr uint32_t MUSIC_NOTE = 0x7a3fd1;

// --- Buttons and signs ----------------------------------------------------
inline constexpr uint32_t UI_GREEN = 0x6fcf3a;   // go, yes, play
inline constexpr uint32_t UI_BLUE = 0x4aa3df;    // no, more, neutral choices
inline constexpr uint32_t UI_ORANGE = 0xf28c28;  // the main call to act
inline constexpr uint32_t UI_RED = 0xe8473b;     // back, erase, close
inline constexpr uint32_t UI_PURPLE = 0x9b59b6;  // badges, developer buttons
inline constexpr uint32_t UI_YELLOW = 0xffd23f;  // what is chosen, lit
inline constexpr uint32_t UI_GREY = 0xb9b2a8;    // what is off or not yet to be had

// --- Awards ---------------------------------------------------------------
// A customer's award seals, and the blue ribbon of the food critic.
inline constexpr uint32_t SEAL_BRONZE = 0xd98a4a;
inline constexpr uint32_t SEAL_SILVER = 0xcfd8e2;
inline constexpr uint32_t SEAL_GOLD = GOLD;
inline constexpr uint32_t RIBBON_BLUE = 0x3a7fd8;
// The prize tickets that good service earns.
inline constexpr uint32_t PRIZE_TICKET = 0xff9a3c;

// --- Mixing ---------------------------------------------------------------
// `a` moved towards `b` by `t` (0: a, 1: b), channel by channel.
constexpr uint32_t mix(uint32_t a, uint32_t b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const double ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
    out |= static_cast<uint32_t>(ca + (cb - ca) * t + 0.5) << shift;
  }
  return out;
}
// A shadow tone of a colour (`amount` of the way to black) and a highlight
// (of the way to white): the darker base under a button, the shine on top.
constexpr uint32_t darker(uint32_t c, double amount = 0.3) { return mix(c, 0x000000, amount); }
constexpr uint32_t lighter(uint32_t c, double amount = 0.4) { return mix(c, 0xffffff, amount); }
// The colour at `t` (0..1) along evenly spaced stops, blended between the two nearest.
constexpr uint32_t rampAt(std::span<const uint32_t> stops, double t) {
  if (stops.empty()) return 0;
  if (stops.size() == 1 || !(t > 0)) return stops.front();
  const double at = std::min(t, 1.0) * static_cast<double>(stops.size() - 1);
  const size_t i = std::min(static_cast<size_t>(at), stops.size() - 2);
  return mix(stops[i], stops[i + 1], at - static_cast<double>(i));
}

}  // namespace varovaZadi::art::palette

namespace varovaZadi::art {
// The outline conventions every drawing in the kit defaults to.
using palette::INK;
using palette::LINE;
}  // namespace varovaZadi::art
