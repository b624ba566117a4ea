/*
 * Checks the number pictures that GameData builds by copying digit columns from three sheets:
 * their widths and scale, the source of each pixel, odd input, and who owns the canvas. The
 * DigitSheetArt tests check the sheet images themselves, because the copying works from fixed
 * widths and would cut or misplace digits if the art did not match them. The last test writes a
 * PNG for a person and is skipped unless an environment variable names a directory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Sprite.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Random.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/DigitSheet.h"
#include "varovaZadi/data/GameData.h"

namespace {

using varovaZadi::DigitSheet;

class TextSheetTest : public ::testing::Test {
 protected:
  // stores and random must stay declared above game, which is built from them: members are
  // constructed in the order of declaration.
  rt::MemoryStoreProvider stores;
  rt::ScriptedRandom random;
  varovaZadi::GameModule game{stores, random};
  varovaZadi::GameData data;
};

// Every pixel of the picture comes, column run by column run, from these
// (sheet x, width) rectangles of the sheet, laid left to right.
void expectCopiedFrom(const rt::BitmapData& sheet, const rt::BitmapData& canvas,
                      const std::vector<std::pair<int, int>>& runs) {
  // Running left edge on the canvas. For 12 on the large sheet the runs {89, 50} and {139, 87}
  // fill canvas x 0 to 49 and 50 to 136.
  int at = 0;
  for (const auto& [from, width] : runs) {
    for (int y = 0; y < sheet.height(); ++y)
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(canvas.getPixel32(at + x, y), sheet.getPixel32(from + x, y))
            << "canvas (" << at + x << ", " << y << ") from sheet x " << from + x;
    at += width;
  }
  EXPECT_EQ(at, canvas.width());
}

TEST_F(TextSheetTest, CanvasWidthsFollowTheGlyphWidths) {
  struct Case {
    const char* which;
    double number;
    bool usePercent;
    int canvasWidth;
  };
  const Case cases[] = {
      {"large", 12, false, 137},   {"quality", 85, true, 122}, {"quality", 100, true, 148},
      {"large", 0, false, 89},     {"small", 0, false, 80},    {"small", 65, false, 158},
      {"large", 12, true, 137},    // the rank sheets' percent entry is 0
      {"medium", 7, false, 39},    // any other name is the quality sheet
      {"quality", 85, false, 79},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.which) + " " + std::to_string(c.number));
    auto picture = data.getTextSheet(c.which, c.number, c.usePercent);
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->bitmapData(), nullptr);
    EXPECT_EQ(picture->bitmapData()->width(), c.canvasWidth);
    EXPECT_DOUBLE_EQ(picture->width(), c.canvasWidth * 0.625);
    EXPECT_DOUBLE_EQ(picture->scaleY(), 0.625);
    EXPECT_TRUE(picture->smoothing());
  }
  EXPECT_DOUBLE_EQ(data.getTextSheet("large", 12)->width(), 85.625);
  EXPECT_DOUBLE_EQ(data.getTextSheet("quality", 85, true)->width(), 76.25);
  EXPECT_DOUBLE_EQ(data.getTextSheet("quality", 100, true)->width(), 92.5);
}

TEST_F(TextSheetTest, DigitsAndPercentAreCopiedFromTheirPlaceOnTheSheet) {
  ASSERT_NE(data.rankLargeSheet, nullptr);
  ASSERT_NE(data.qualitySheet, nullptr);
  auto rank = data.getTextSheet("large", 12);
  EXPECT_EQ(rank->bitmapData()->height(), data.rankLargeSheet->height());
  expectCopiedFrom(*data.rankLargeSheet, *rank->bitmapData(), {{89, 50}, {139, 87}});

  auto quality = data.getTextSheet("quality", 85, true);
  expectCopiedFrom(*data.qualitySheet, *quality->bitmapData(),
                   {{300, 40}, {181, 39}, {data.qualitySheet->width() - 43, 43}});

  auto slot = data.getTextSheet("small", 907);
  expectCopiedFrom(*data.rankSmallSheet, *slot->bitmapData(), {{660, 77}, {0, 80}, {505, 77}});
}

// The fraction is cut off, not rounded, so 12.9 has the 61 columns of 12.
TEST_F(TextSheetTest, NumbersNoCallerPassesStillDrawAWholeNumber) {
  const std::pair<double, int> cases[] = {
      {-3, 41},                                       // as 0
      {std::numeric_limits<double>::quiet_NaN(), 41},  // as 0
      {12.9, 23 + 38},                                // as 12
  };
  for (const auto& [number, width] : cases) EXPECT_EQ(data.getTextSheet("quality", number)->bitmapData()->width(), width);
}

// A caller may dispose of the canvas it was given, so two requests for the same number must not
// share one.
TEST_F(TextSheetTest, EachPictureHasACanvasOfItsOwn) {
  auto first = data.getTextSheet("large", 3);
  auto second = data.getTextSheet("large", 3);
  ASSERT_NE(first->bitmapData(), second->bitmapData());
  first->bitmapData()->dispose();
  EXPECT_EQ(second->bitmapData()->width(), 81);
  // The sheet itself is untouched by the caller's disposal.
  EXPECT_EQ(data.getTextSheet("large", 3)->bitmapData()->width(), 81);
}

// The art: each glyph fills its own column, reaching close to both of its
// edges, so the fixed widths space the digits evenly.
TEST(DigitSheetArt, EveryGlyphFillsItsColumn) {
  const std::pair<const char*, DigitSheet::Widths> sheets[] = {{"ranktext_large", DigitSheet::RANK_LARGE_WIDTHS},
                                                               {"ranktext_small", DigitSheet::RANK_SMALL_WIDTHS},
                                                               {"qualitytext", DigitSheet::QUALITY_WIDTHS}};
  for (const auto& [name, widths] : sheets) {
    SCOPED_TRACE(name);
    auto sheet = DigitSheet::libraryBitmap(name);
    ASSERT_NE(sheet, nullptr);
    int total = 0;
    for (int w : widths) total += w;
    ASSERT_EQ(sheet->width(), total);

    // A column counts as inked when some pixel's alpha, the top byte of the 32-bit value, is above
    // 8 of 255, so a very faint edge does not pass for ink.
    const auto inked = [&](int x) {
      for (int y = 0; y < sheet->height(); ++y)
        if ((sheet->getPixel32(x, y) >> 24) > 8) return true;
      return false;
    };
    int left = 0;
    for (size_t glyph = 0; glyph < widths.size(); ++glyph) {
      const int width = widths[glyph];
      // A width of 0 means the sheet has no such glyph, as with percent on the rank sheets;
      // looking for ink there would fail.
      if (width == 0) continue;
      // The percent sign is placed from the right end of the sheet, where the copy test takes it
      // from too. The assertion above makes total equal to the sheet width.
      if (glyph == DigitSheet::PERCENT) left = total - width;
      int first = -1, last = -1;
      for (int x = left; x < left + width; ++x)
        if (inked(x)) {
          if (first < 0) first = x;
          last = x;
        }
      SCOPED_TRACE("glyph " + std::to_string(glyph));
      ASSERT_GE(first, 0);
      EXPECT_LE(first - left, 3);
      EXPECT_LE(left + width - 1 - last, 3);
      left += width;
    }
  }
}

TEST(DigitSheetArt, UnknownSheetNamesAreMissing) {
  rt::CapturedDebugOutput log;
  EXPECT_EQ(DigitSheet::libraryBitmap("ranktext_huge"), nullptr);
  EXPECT_TRUE(log.contains("ranktext_huge"));
}

// With TOLVENNA_SHOT_DIR set, draws the three sheets and a few numbers as
// the screens place them, for a person to look at.
TEST_F(TextSheetTest, SheetForALook) {
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "set TOLVENNA_SHOT_DIR to write the sheet";
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  auto page = std::make_shared<rt::Sprite>();
  double y = 10;
  for (const auto& sheet : {data.rankLargeSheet, data.rankSmallSheet, data.qualitySheet}) {
    auto copy = std::make_shared<rt::BitmapData>(sheet->width(), sheet->height(), true, 0);
    copy->copyPixels(*sheet, sheet->rect(), {0, 0});
    auto shown = std::make_shared<rt::Bitmap>(copy, true);
    shown->setPosition(10, y);
    page->addChild(shown);
    y += sheet->height() + 10;
  }
  // Centred on an anchor, the way the screens place them.
  double anchor = 80;
  for (const auto& picture : {data.getTextSheet("large", 12), data.getTextSheet("small", 47),
                              data.getTextSheet("quality", 85, true), data.getTextSheet("quality", 100, true)}) {
    // The shown width already includes the 0.625 scale, so half of it centres the picture: 12 is
    // 85.625 wide and starts at 80 - 42.8125 = 37.1875.
    picture->setPosition(anchor - picture->width() / 2, y);
    page->addChild(picture);
    anchor += 160;
  }
  // Made only now because the height depends on y, which has moved past the three sheets; the 90
  // extra rows hold the line of numbers.
  rt::FrameSurface frame(870, static_cast<int>(y + 90));
  frame.render(*page, system->renderer(), 0xfff3dc);
  ASSERT_TRUE(frame.writePng(std::string(dir) + "/digit_sheets.png", &error)) << error;
}

}  // namespace
