/*
 * Builds buttons from label, size and width settings and checks their geometry, arrow, events,
 * enabled state and removal. A replacement text engine with fixed character sizes lets the
 * expected widths and positions be worked out by hand; it is installed before a button is made
 * because the label's width feeds into the button's. Pointer tests add the button to the overlay,
 * press or click stage coordinates, then look at an overlay listener or the links opened.
 */
#include <cmath>

#include "MenuFixture.h"
#include "api/assets/SmartButton.h"
#include "api/data/MenuButtonData.h"
#include "api/events/MenuButtonEvent.h"
#include "runtime/display/TextEngine.h"
#include "runtime/display/TextField.h"

namespace menutest {
namespace {

// Six points a character, so a text of ten characters is 60 points wide.
class SixPointText : public rt::TextEngine {
 public:
  rt::Point measure(const rt::TextField& f) override { return {6.0 * f.length(), 14}; }
  // Boxes start 2 points down, which the arrow test adds to the label's own y. An index outside
  // the text gives no box: in a ten-character label, index 9 starts at 54 and index 10 gives
  // nothing.
  std::optional<rt::Rect> charBox(const rt::TextField& f, int index) override {
    if (index < 0 || index >= f.length()) return std::nullopt;
    return rt::Rect{6.0 * index, 2, 6, 14};
  }
};

class SmartButtonTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    rt::setTextEngine(std::make_shared<SixPointText>());
  }
  void TearDown() override {
    // The engine is installed through a free function, not held by the fixture, so it is taken
    // away here lest later tests measure with it.
    rt::setTextEngine(nullptr);
    MenuTest::TearDown();
  }
  static api::SmartButtonPtr make(const std::string& label, const std::string& size, double fixedWidth = 0,
                                  bool isRed = false, bool isRaised = false) {
    api::SmartButton::Settings s;
    s.label = label;
    s.size = size;
    s.eventLabel = "clickIt";
    s.fixedWidth = fixedWidth;
    s.isRed = isRed;
    s.isRaised = isRaised;
    return api::SmartButton::make(s);
  }
};

// Sixty points of text need an inner width of 78, and widths round up to whole slices: 78 / 16
// gives 5 slices, so 80 points, made of two caps and 3 middles. A fixed width rounds up the same
// way, 180 to 12 slices or 192 points, while 0 or -1 lets the label decide unless the button is
// raised. The right cap starts at slice * (middles + 1).
TEST_F(SmartButtonTest, WidthsComeInWholeSlices) {
  const std::string sixty = "0123456789";  // 60 points
  const struct {
    std::string label;
    std::string size;
    double fixedWidth;
    bool isRed, isRaised;
    double width;
    int middles;
    double rightCapX;
  } cases[] = {
      {sixty, "small", 0, false, false, 80, 3, 64},   // inner 78
      {sixty, "large", 0, false, false, 92, 2, 69},   // inner 78, 4 slices of 23
      {sixty, "small", -1, false, false, 80, 3, 64},  // a definition's "fit"
      {"x", "small", 80, false, false, 80, 3, 64},
      {"x", "small", 112, false, false, 112, 5, 96},
      {"x", "small", 180, false, false, 192, 10, 176},  // the scoreboard's submit button
      {"x", "small", 125, false, false, 128, 6, 112},   // the start-of-day strip
      {"x", "large", 184, false, false, 184, 6, 161},
      {"x", "large", 120, false, false, 138, 4, 115},
      {"x", "large", 0, false, true, 184, 6, 161},      // raised: 184 whatever was asked
      {sixty, "large", 0, true, false, 92, 4, 80},      // red: large label width, 16-point skin slices
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label + " " + c.size + " " + std::to_string(c.fixedWidth));
    auto b = make(c.label, c.size, c.fixedWidth, c.isRed, c.isRaised);
    EXPECT_DOUBLE_EQ(b->buttonWidth(), c.width);
    EXPECT_DOUBLE_EQ(b->labelField()->boxWidth(), c.width);
    EXPECT_EQ(b->middleSlices(), c.middles);
    ASSERT_EQ(b->skinParts().size(), 3u);
    // A red button has 16-point skin slices even when large: 92 points less two caps leaves 60,
    // which takes 4 middles.
    const double slice = c.isRed || c.size == "small" ? 16 : 23;
    EXPECT_DOUBLE_EQ(b->skinParts()[0]->x(), 0);
    // The middle starts one point early and is two points wider than its slices, so it overlaps
    // each cap by a point.
    EXPECT_DOUBLE_EQ(b->skinParts()[1]->x(), slice - 1);
    EXPECT_NEAR(b->skinParts()[1]->width(), slice * c.middles + 2, 1e-6);
    EXPECT_DOUBLE_EQ(b->skinParts()[2]->x(), c.rightCapX);
    EXPECT_DOUBLE_EQ(b->labelField()->y(), 3);
  }
}

TEST_F(SmartButtonTest, ArrowOnlyOverTheLastCharacterOfALargeButton) {
  auto large = make("Continue >", "large");
  ASSERT_TRUE(large->arrow());
  // The ">" is character 9 of the label: its box starts 54 points in.
  EXPECT_DOUBLE_EQ(large->arrow()->x(), 54);
  EXPECT_DOUBLE_EQ(large->arrow()->y(), 3 + 2);
  // The arrow comes directly after the label in child order, so it is drawn over the character it
  // covers.
  EXPECT_EQ(large->getChildIndex(large->arrow().get()), large->getChildIndex(large->labelField().get()) + 1);
  EXPECT_FALSE(make("CONTINUE >", "small")->arrow());
  EXPECT_FALSE(make("Continue", "large")->arrow());
}

TEST_F(SmartButtonTest, PressSendsABubblingEventAsThePointerGoesDown) {
  auto b = make("GO", "small");
  b->setPosition(100, 100);
  overlay->addChild(b);
  std::vector<std::string> heard;
  overlay->addEventListener("clickIt", [&](rt::Event& e) {
    EXPECT_NE(dynamic_cast<api::MenuButtonEvent*>(&e), nullptr);
    EXPECT_TRUE(e.bubbles());
    heard.push_back(e.type());
  });
  stage.driver().pressAt({110, 110});
  EXPECT_EQ(heard.size(), 1u) << "sent before any release";
  stage.driver().releaseAt({110, 110});
  EXPECT_EQ(heard.size(), 1u);

  b->disable();
  stage.driver().clickAt({110, 110});
  EXPECT_EQ(heard.size(), 1u) << "a disabled button sends nothing";
  EXPECT_TRUE(b->buttonMode()) << "but keeps its hand cursor";
}

TEST_F(SmartButtonTest, CustomAndLinkButtons) {
  api::SmartButton::Settings s;
  s.label = "ODD";
  s.size = "small";
  s.clickType = "custom";
  bool called = false;
  s.customClickHandler = [&] { called = true; };
  auto custom = api::SmartButton::make(s, api.get());
  s.clickType = "link";
  s.linkURL = "https://example.com/x";
  auto link = api::SmartButton::make(s, api.get());
  custom->setPosition(10, 10);
  link->setPosition(10, 200);
  overlay->addChild(custom);
  overlay->addChild(link);
  stage.driver().clickAt({15, 15});
  EXPECT_FALSE(called);
  stage.driver().clickAt({15, 205});
  ASSERT_EQ(links.opened().size(), 1u);
  EXPECT_EQ(links.opened()[0], "https://example.com/x");
}

// The labels differ so that the late button has an arrow to check, at frame 2 while disabled and 1
// once enabled. Between the two buttons only the label format and the skin frames are compared,
// not the widths.
TEST_F(SmartButtonTest, EnabledAfterStartingDisabledLooksAsBuiltEnabled) {
  auto built = make("READY", "large");
  api::SmartButton::Settings s;
  s.label = "READY >";
  s.size = "large";
  s.disabledAtStart = true;
  auto late = api::SmartButton::make(s);
  EXPECT_FALSE(late->isEnabled());
  EXPECT_EQ(late->labelField()->format().color, api::QuarrowAPI::BUTTON_FONT_DISABLED_COLOR);
  EXPECT_EQ(late->skinParts()[0]->currentLabel(), "disabled");
  EXPECT_EQ(late->arrow()->currentFrame(), 2);
  late->enable();
  EXPECT_TRUE(late->isEnabled());
  EXPECT_EQ(late->labelField()->format(), built->labelField()->format());
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(late->skinParts()[i]->currentFrame(), built->skinParts()[i]->currentFrame());
  }
  EXPECT_EQ(late->arrow()->currentFrame(), 1);
  auto red = make("QUIT", "small", 0, true);
  EXPECT_EQ(red->labelField()->format().color, api::QuarrowAPI::RED_BUTTON_FONT_COLOR);
}

TEST_F(SmartButtonTest, DestroyTakesItOutAndStopsListening) {
  auto b = make("GO", "small");
  b->setPosition(100, 100);
  overlay->addChild(b);
  int heard = 0;
  overlay->addEventListener("clickIt", [&](rt::Event&) { ++heard; });
  b->destroy();
  EXPECT_EQ(b->parent(), nullptr);
  EXPECT_EQ(b->numChildren(), 0);
  // The event goes straight to the button, since without a parent it is out of reach of a press on
  // the stage.
  b->dispatchEvent(rt::events::kMouseDown, false);
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace menutest
