#pragma once

#include "runtime/display/StageFit.h"

// How far past the 640-point stage a window may show, and how far the art
// reaches to cover it, in stage points. The game widens its screens by the
// first; backdrops are drawn out to the second, so no window ever sees past
// a drawing's edge.
namespace varovaZadi::art::stage {

inline constexpr double WIDTH = rt::StageFit::kStageWidth;
// The widest margin a window shows on each side of the stage. The fit
// rounds it outward to whole points, so the widest window sees from -137
// to 777.
inline constexpr double MAX_MARGIN = rt::StageFit::kMaxScreenOffset;

// The margin rounded up to whole tens of points, so backdrops end on round
// numbers a little past anything shown.
constexpr double upToTens(double points) {
  const double tens = static_cast<double>(static_cast<long>(points / 10)) * 10;
  return tens < points ? tens + 10 : tens;
}
inline constexpr double DRAWN_MARGIN = upToTens(MAX_MARGIN);

// The edges backdrops are drawn to: -140 and 780.
inline constexpr double DRAWN_LEFT = -DRAWN_MARGIN;
inline constexpr double DRAWN_RIGHT = WIDTH + DRAWN_MARGIN;

}  // namespace varovaZadi::art::stage
