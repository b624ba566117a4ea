#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/render/FontLibrary.h"
#include "runtime/render/TextLayout.h"
#include "runtime/render/TextLayoutCache.h"
#include "runtime/display/TextField.h"

namespace rt {
namespace {

class TextLayoutTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    fonts_ = FontLibrary::load(FontLibrary::defaultFontDir(), &error).release();
    ASSERT_NE(fonts_, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete fonts_;
    fonts_ = nullptr;
  }
  static FontLibrary* fonts_;
};
FontLibrary* TextLayoutTest::fonts_ = nullptr;

TEST_F(TextLayoutTest, GameFacesResolveToThemselvesAndNothingElseSneaksIn) {
  EXPECT_EQ(fonts_->resolvedFamily("Archivo Black Regular"), "Archivo Black");
  EXPECT_EQ(fonts_->resolvedFamily("Liberation Sans"), "Liberation Sans");
  EXPECT_EQ(fonts_->resolvedFamily("Liberation Sans", true), "Liberation Sans");
  EXPECT_TRUE(fonts_->provides("Archivo Black Regular"));
  EXPECT_TRUE(fonts_->provides("Liberation Sans"));
  // Only the game's own faces are loaded: an unknown family falls back to
  // one of them, and provides() says so.
  EXPECT_FALSE(fonts_->provides("DejaVu Sans"));
  EXPECT_EQ(fonts_->resolvedFamily("DejaVu Sans"), "Liberation Sans");
}

struct Style {
  TextFormat format;
  TextBox box{400, 100, false, false};
};

Style style(double size, const char* family = "Liberation Sans") {
  Style s;
  s.format.font = family;
  s.format.size = size;
  return s;
}



TEST_F(TextLayoutTest, SizesAreAbsoluteStagePointsAndSpacingAddsUp) {
  TextLayout small(*fonts_, "Continue", style(20).format, style(20).box);
  TextLayout large(*fonts_, "Continue", style(40).format, style(40).box);
  EXPECT_NEAR(large.textWidth(), 2 * small.textWidth(), 0.5);
  // Liberation Sans lines are about 1.15 em high.
  EXPECT_NEAR(small.textHeight(), 23, 1.5);
  Style spaced = style(20);
  spaced.format.letterSpacing = 3;
  TextLayout wide(*fonts_, "Continue", spaced.format, spaced.box);
  // Spacing goes between characters: seven gaps in eight letters.
  EXPECT_NEAR(wide.textWidth() - small.textWidth(), 7 * 3, 0.5);
}

TEST_F(TextLayoutTest, TextIsNeverReadAsMarkup) {
  TextLayout plain(*fonts_, "<b>Bo</b> & co", style(20).format, style(20).box);
  TextLayout bare(*fonts_, "Bo & co", style(20).format, style(20).box);
  EXPECT_EQ(plain.characterCount(), 14);
  EXPECT_GT(plain.textWidth(), bare.textWidth() + 20);
  // Bytes that are not UTF-8 (a damaged save) are shown, not refused.
  TextLayout broken(*fonts_, std::string("Ab\xff\xfe"), style(20).format, style(20).box);
  EXPECT_GT(broken.textWidth(), 0);
}

TEST_F(TextLayoutTest, CharacterBoxesFollowAlignment) {
  Style s = style(20, "Archivo Black Regular");
  s.box.width = 300;
  TextLayout left(*fonts_, "Play >", s.format, s.box);
  Rect last;
  ASSERT_TRUE(left.charBox(5, &last));
  EXPECT_NEAR(last.x + last.width, TextLayout::kGutter + left.textWidth(), 0.5);
  EXPECT_GT(last.width, 5);
  EXPECT_FALSE(left.charBox(6, &last));
  EXPECT_FALSE(left.charBox(-1, &last));
  s.format.align = TextAlignment::Center;
  TextLayout centred(*fonts_, "Play >", s.format, s.box);
  Rect first;
  ASSERT_TRUE(centred.charBox(0, &first));
  EXPECT_NEAR(first.x, (300 - centred.textWidth()) / 2, 0.5);
  s.format.align = TextAlignment::Right;
  TextLayout right(*fonts_, "Play >", s.format, s.box);
  ASSERT_TRUE(right.charBox(5, &last));
  EXPECT_NEAR(last.x + last.width, 300 - TextLayout::kGutter, 0.5);
}

TEST_F(TextLayoutTest, LineBreaksAlwaysBreakAndWrappingFollowsTheBox) {
  Style s = style(16);
  s.box.width = 120;
  TextLayout one(*fonts_, "A customer", s.format, s.box);
  const std::string text = "A customer with a very long name\nand a second line";
  TextLayout unwrapped(*fonts_, text, s.format, s.box);
  TextLayout carriage(*fonts_, "A customer\rsecond", s.format, s.box);
  TextLayout windows(*fonts_, "A customer\r\nsecond", s.format, s.box);
  s.box.wordWrap = true;
  TextLayout wrapped(*fonts_, text, s.format, s.box);
  EXPECT_NEAR(unwrapped.textHeight(), 2 * one.textHeight(), 1);
  EXPECT_NEAR(carriage.textHeight(), 2 * one.textHeight(), 1);
  EXPECT_NEAR(windows.textHeight(), 2 * one.textHeight(), 1);
  EXPECT_GT(unwrapped.textWidth(), 120);
  EXPECT_GT(wrapped.textHeight(), 3 * one.textHeight());
  EXPECT_LE(wrapped.textWidth(), 120 - 2 * TextLayout::kGutter);
}

// A screen's labels go with the screen: their layouts must not wait for the
// cache to fill before they are let go, or every day grows the heap.
TEST_F(TextLayoutTest, LayoutsOfFieldsThatAreGoneAreLetGoWithoutFillingTheCache) {
  TextLayoutCache cache(*fonts_);
  auto kept = std::make_shared<TextField>();
  kept->setText("kept");
  cache.layoutFor(*kept);
  // Only measured, as in a run that draws nothing: the growth lets them go.
  for (int i = 0; i < 200; ++i) {
    auto gone = std::make_shared<TextField>();
    gone->setText("label " + std::to_string(i));
    cache.layoutFor(*gone);
  }
  EXPECT_LE(cache.size(), 1 + TextLayoutCache::kSweepAfterGrowth);
  // Drawn, as every frame looks the same fields up: the lookups do.
  auto last = std::make_shared<TextField>();
  cache.layoutFor(*last);
  last.reset();
  for (uint64_t i = 0; i < TextLayoutCache::kSweepEvery; ++i) cache.layoutFor(*kept);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.layoutFor(*kept).characterCount(), 4);
}

// A full cache keeps its newest half; labels dropped after that still go
// with the growth, not only at the next trim.
TEST_F(TextLayoutTest, AfterACacheFillsTheLabelsOfGoneFieldsStillGoWithTheGrowth) {
  TextLayoutCache cache(*fonts_);
  std::vector<std::shared_ptr<TextField>> shown;
  for (size_t i = 0; i <= TextLayoutCache::kMaxEntries; ++i) {
    shown.push_back(std::make_shared<TextField>());
    shown.back()->setText("a");
    cache.layoutFor(*shown.back());
  }
  const size_t left = cache.size();
  ASSERT_LE(left, TextLayoutCache::kMaxEntries / 2 + 1);
  for (int i = 0; i < 200; ++i) {
    auto gone = std::make_shared<TextField>();
    gone->setText("b");
    cache.layoutFor(*gone);
  }
  EXPECT_LE(cache.size(), left + TextLayoutCache::kSweepAfterGrowth);
}

TEST(FontLibraryLoad, MissingFolderIsReported) {
  std::string error;
  EXPECT_EQ(FontLibrary::load("/nonexistent/fonts", &error), nullptr);
  EXPECT_NE(error.find("/nonexistent/fonts"), std::string::npos);
}

}  // namespace
}  // namespace rt
