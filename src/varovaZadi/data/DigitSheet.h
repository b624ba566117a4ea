#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Geometry.h"

namespace varovaZadi {

// The painted digit sheets the game draws a few numbers from (ranks, the
// day's quality): one bitmap per sheet holding the digits 0 to 9 side by side
// from x = 0 with no gaps, and on the quality sheet a percent sign at the
// right end. Each glyph fills exactly its width in the sheet's widths list;
// the sheets are painted by code in the game's style (chunky rounded strokes,
// a bold dark outline, a warm gradient with a glossy streak and a soft drop
// shadow), once per run, and shared.
class DigitSheet {
 public:
  // Widths in sheet pixels of the digits 0 to 9, then of the percent sign
  // (0 on sheets without one).
  using Widths = std::array<int, 11>;
  static constexpr int PERCENT = 10;

  static const Widths RANK_LARGE_WIDTHS;
  static const Widths RANK_SMALL_WIDTHS;
  static const Widths QUALITY_WIDTHS;

  // The library bitmap of that name ("ranktext_large", "ranktext_small",
  // "qualitytext"); null, and logged, for any other name.
  static std::shared_ptr<const rt::BitmapData> libraryBitmap(const std::string& name);

  // A glyph's drawing: centre lines of round-ended strokes in a unit box
  // (x to the right, y down), each with a thickness relative to the sheet's.
  struct Stroke {
    std::vector<rt::Point> points;
    double weight = 1;
  };
  using Glyph = std::vector<Stroke>;
  // Digits 0 to 9, and PERCENT for the percent sign.
  static Glyph glyph(int which);

  struct Style {
    int height;
    double strokeRadius;  // half the thickness of a weight-1 stroke
    double outline;       // width of the dark rim around every stroke
    double shadowOffset;  // the drop shadow's step right and down
    uint32_t topColour, bottomColour, outlineColour;
  };

  // Paints a sheet: each glyph within its own column of `widths`.
  static std::shared_ptr<rt::BitmapData> paint(const Widths& widths, const Style& style);
};

}  // namespace varovaZadi
