#pragma once

// Where the grill station's pieces stand, in stage points of the 640 by 480
// layout, and how big a patty is drawn. The art draws the grease spots, the
// raw pile and the timer tabs by these places, and
// the game drops patties and tabs by the same ones.
namespace varovaZadi::art::kitchen::grill {

// The grid of slots: the top-left of slot (0, 0), and the steps across and
// down to the next.
constexpr int COLUMNS = 3;
constexpr int ROWS = 4;
constexpr double GRID_X = 140;
constexpr double GRID_Y = 107;
constexpr double PITCH_X = 115;
constexpr double PITCH_Y = 79;

// A patty's box at full size.
constexpr double PATTY_WIDTH = 103;
constexpr double PATTY_HEIGHT = 55;

// The top patty of the raw pile, where a raw patty let go flies back to.
constexpr double RAW_TOP_X = 11;
constexpr double RAW_TOP_Y = 291;

// The timer tabs' top-left corners, by the timer's type 2, 4 and 6.
constexpr double TAB_Y = 210;
constexpr double TAB_X_2 = 22;
constexpr double TAB_X_4 = 63;
constexpr double TAB_X_6 = 104;

}  // namespace varovaZadi::art::kitchen::grill
