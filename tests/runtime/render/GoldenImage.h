#pragma once

#include <cairo.h>

#include <string>

namespace rt::testing {

// Compares a rendered picture with tests/runtime/render/golden/NAME.png.
// A pixel differs when any channel is off by more than `tolerance`; the
// comparison fails when more than `maxOutliers` pixels differ. On failure
// the actual picture and a difference picture are written next to the test
// binary and named in the message. TOLVENNA_UPDATE_GOLDEN=1 rewrites the
// golden instead (look at it before committing it).
struct GoldenTolerance {
  int tolerance = 24;
  int maxOutliers = 40;
};

std::string compareWithGolden(cairo_surface_t* actual, const std::string& name, GoldenTolerance t = {});

}  // namespace rt::testing
