#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clips/kitchen/KitchenArt.h"

// Where the build station's trays stand, in stage points of the 640 by 480
// layout. The first day's teacher points at the bun heel, the lettuce, the
// cheese and the top bun by these places, and the hanger ticket (down to y
// 281, from 142 points short of the right edge) and the display's buttons
// (the menu button from y 432 at the left, the red bar from x 348 at the
// bottom right) keep clear of them on every screen.
//
// The side tray and the cheese trays keep their distance from the left edge:
// the station adds the edge to their x. The side tray's own x at home is -40,
// so its bins stand at x 90 in it, 50 from the edge.
namespace varovaZadi::art::kitchen::build {

constexpr double SIDE_TRAY_HOME = -40;
// The size toppings, splats and patties take at the station, in the trays
// as on the burger.
constexpr double PIECE_SCALE = 0.93;
constexpr double BIN_X = 90;
constexpr double BIN_WIDTH = 84;
// The two bins the teacher points at, the same in every set-up.
constexpr double BUN_HEEL_Y = 395;
constexpr double LETTUCE_Y = 268;
// The rack ends above the display's menu button.
constexpr double RACK_BOTTOM = 432;

// One set-up of the side tray: its bins, each at its row's middle, and how
// tall a bin is. Five bins take roomy rows; more take slim ones.
struct Bin {
  std::string tag;
  double y;
};
struct SideTraySetup {
  std::string label;
  std::vector<Bin> bins;
  double binHeight;
  double rowPitch;
};
const std::vector<SideTraySetup>& sideTraySetups();

// The cheese trays, one under the other: the pile's top slice has its
// top-left corner on the tray's place.
constexpr double CHEESE_X = 106;
constexpr double CHEESE_Y = 360;
constexpr double CHEESE_PITCH = 38;

// The top-bun basket, centred on its place, clear of the hanger ticket.
constexpr double BUN_TOP_X = 436;
constexpr double BUN_TOP_Y = 262;
constexpr double BASKET_HALF_WIDTH = 54;

// The side tray `stack`, a cheese tray with its button and background, and
// the top-bun basket with its button.
std::shared_ptr<rt::SymbolDef> sideTray();
std::shared_ptr<rt::SymbolDef> cheeseTray(const std::string& tag);
Drawing cheeseTrayBack(const std::string& tag);
std::shared_ptr<rt::SymbolDef> bunTopTray();

}  // namespace varovaZadi::art::kitchen::build
