/*
 * Checks, against real font metrics, how FittedText sizes a line of text to its field. The suite
 * starts one render system before its tests and deletes it after the last. Each case builds a
 * fresh field, wraps it in a FittedText with a smallest size, sets text through the wrapper and
 * reads size, width and position back from the field.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/display/TextField.h"
#include "runtime/render/RenderSystem.h"
#include "varovaZadi/utils/FittedText.h"

namespace {

using varovaZadi::FittedText;

// Measured with the game's own fonts: wide letters are what overflow.
class FittedTextTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    system_ = rt::RenderSystem::start(&error).release();
    ASSERT_NE(system_, nullptr) << error;
  }
  static void TearDownTestSuite() {
    delete system_;
    system_ = nullptr;
  }

  static std::shared_ptr<rt::TextField> field(double size, double width) {
    auto f = std::make_shared<rt::TextField>();
    rt::TextFormat format;
    format.font = "Archivo Black";
    format.size = size;
    format.bold = true;
    f->setFormat(format);
    f->setBoxSize(width, 36);
    f->setY(8);
    return f;
  }
  // The gutter is taken off both sides, so text must fit in less than the box width.
  static double room(const rt::TextField& f) { return f.boxWidth() - 2 * rt::TextField::kGutter; }
  static double middle(const rt::TextField& f) { return f.y() + f.textHeight() / 2; }

  static rt::RenderSystem* system_;
};

rt::RenderSystem* FittedTextTest::system_ = nullptr;

TEST_F(FittedTextTest, LongTextIsSetAsLargeAsFitsAndShortTextKeepsTheArtsSize) {
  struct Case {
    const char* text;
    double size;
    bool shrinks;
  };
  const Case cases[] = {
      {"Ann", 24, false},
      {"Empty Slot", 24, false},
      {"WWWWWWWWWWWWWWWW", 24, true},
      {"Mummy Mamma MWMW", 24, true},
      {"999,999,999,999 POINTS", 18, true},
      {"149,000 POINTS", 18, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto f = field(c.size, 224);
    FittedText fitted(f, 10);
    // Taken before setText, which may move the field to keep shrunken text centred on this height.
    const double designMiddle = middle(*f);
    fitted.setText(c.text);
    EXPECT_EQ(f->text(), c.text);
    EXPECT_LE(f->textWidth(), room(*f));
    if (!c.shrinks) {
      EXPECT_EQ(f->format().size, c.size);
      EXPECT_EQ(f->y(), 8);
      // Text left at full size may have room to spare, so the tightness check below would fail for
      // it.
      continue;
    }
    EXPECT_LT(f->format().size, c.size);
    EXPECT_GE(f->format().size, 10);
    EXPECT_NEAR(middle(*f), designMiddle, 0.5);
    // Not smaller than it needs to be: a point larger would not fit.
    const double fittedSize = f->format().size;
    // Set on the field directly, bypassing the fitting; it spoils the field, so it comes last.
    f->setFontSize(fittedSize + 1);
    EXPECT_GT(f->textWidth(), room(*f));
  }
}

TEST_F(FittedTextTest, NeverGoesBelowTheSmallestAndGrowsBackForShortText) {
  // Sixteen letters in 60 units leave under 4 each, so the 12-point floor decides the size.
  auto f = field(24, 60);
  FittedText fitted(f, 12);
  fitted.setText("WWWWWWWWWWWWWWWW");
  EXPECT_EQ(f->format().size, 12);
  // The field now stands at 12, so growing back to 24 needs the starting size remembered.
  fitted.setText("Bo");
  EXPECT_EQ(f->format().size, 24);
  EXPECT_EQ(f->y(), 8);
  FittedText none;
  none.setText("nothing to set");  // no field: nothing happens
}

}  // namespace
