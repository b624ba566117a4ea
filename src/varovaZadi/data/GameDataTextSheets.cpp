#include <cmath>
#include <string>

#include "runtime/display/Bitmap.h"
#include "varovaZadi/data/GameData.h"

namespace varovaZadi {

namespace {

// How the pictures are shown: the sheets are painted larger than they
// appear, so they stay crisp when the stage is scaled up.
constexpr double kShownScale = 0.625;

// Callers pass ranks and percentages; anything else (negative, fractional,
// not a number) is drawn as the whole number at or below it, 0 at least.
std::string decimalDigits(double number) {
  if (!std::isfinite(number) || number < 0) return "0";
  constexpr double kLargest = 999'999'999'999'999.0;
  return std::to_string(static_cast<long long>(std::floor(std::min(number, kLargest))));
}

}  // namespace

void GameData::loadTextSheets() {
  rankLargeSheet = DigitSheet::libraryBitmap("ranktext_large");
  rankSmallSheet = DigitSheet::libraryBitmap("ranktext_small");
  qualitySheet = DigitSheet::libraryBitmap("qualitytext");
  rankLargeWidths = DigitSheet::RANK_LARGE_WIDTHS;
  rankSmallWidths = DigitSheet::RANK_SMALL_WIDTHS;
  qualityWidths = DigitSheet::QUALITY_WIDTHS;
}

std::shared_ptr<rt::Bitmap> GameData::getTextSheet(const std::string& which, double number, bool usePercent) const {
  const rt::BitmapData* sheet = qualitySheet.get();
  const DigitSheet::Widths* widths = &qualityWidths;
  if (which == "large") {
    sheet = rankLargeSheet.get();
    widths = &rankLargeWidths;
  } else if (which == "small") {
    sheet = rankSmallSheet.get();
    widths = &rankSmallWidths;
  }

  const std::string digits = decimalDigits(number);
  const auto widthOf = [widths](size_t glyph) { return (*widths)[glyph]; };
  const int percentWidth = usePercent ? widthOf(DigitSheet::PERCENT) : 0;
  int total = percentWidth;
  for (char d : digits) total += widthOf(static_cast<size_t>(d - '0'));
  const int height = sheet ? sheet->height() : 0;
  auto canvas = std::make_shared<rt::BitmapData>(total, height, true, 0);

  if (sheet) {
    const auto startOf = [&](size_t glyph) {
      int x = 0;
      for (size_t i = 0; i < glyph; ++i) x += widthOf(i);
      return x;
    };
    double x = 0;
    const double h = static_cast<double>(height);
    for (char d : digits) {
      const auto glyph = static_cast<size_t>(d - '0');
      canvas->copyPixels(*sheet, {static_cast<double>(startOf(glyph)), 0, static_cast<double>(widthOf(glyph)), h},
                         {x, 0}, true);
      x += widthOf(glyph);
    }
    if (percentWidth > 0)
      canvas->copyPixels(*sheet, {static_cast<double>(sheet->width() - percentWidth), 0,
                                  static_cast<double>(percentWidth), h},
                         {x, 0}, true);
  }

  auto picture = std::make_shared<rt::Bitmap>(canvas, true);
  picture->setScale(kShownScale);
  return picture;
}

}  // namespace varovaZadi
