/*
 * Exercises the stage and some of what works with it: size and activation events, subtrees joining
 * and leaving, perspective, text measuring and typing, and a clock driven by ticks. The expected
 * values can be worked out by hand, since the text measure is a fixed width per character and time
 * advances by one frame's length per step.
 */
#include <gtest/gtest.h>

#include "runtime/display/HeadlessStage.h"
#include "runtime/display/Perspective.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/display/TextEngine.h"
#include "support/HeadlessTest.h"
#include "TestSprites.h"

namespace rt {
namespace {

TEST(Stage, SizeRateQualityAndApplicationEvents) {
  CapturedDebugOutput log;
  Stage stage(1024, 768);
  std::vector<std::string> heard;
  for (const char* type : {events::kResize, events::kActivate, events::kDeactivate}) {
    stage.addEventListener(type, [&heard](Event& e) { heard.push_back(e.type()); });
  }
  stage.setSize(1024, 768);  // unchanged: no event
  stage.setSize(1280, 800);
  stage.notifyDeactivate();
  stage.notifyActivate();
  EXPECT_EQ(heard, (std::vector<std::string>{"resize", "deactivate", "activate"}));
  EXPECT_EQ(stage.stageWidth(), 1280);

  for (double fps : {1.0, 24.0, 30.0, 45.0}) {
    stage.setFrameRate(fps);
    EXPECT_DOUBLE_EQ(stage.frameRate(), fps);
  }
  // After a rate of 0 the stage still reports 45, the last rate the loop set.
  stage.setFrameRate(0);
  EXPECT_DOUBLE_EQ(stage.frameRate(), 45);

  // Quality names match without regard to case and are reported in lower case; an unknown one is
  // refused and leaves the current one in force.
  EXPECT_TRUE(stage.setQuality("LOW"));
  EXPECT_EQ(stage.quality(), "low");
  EXPECT_TRUE(stage.setQuality("medium"));
  EXPECT_FALSE(stage.setQuality("ultra"));
  EXPECT_EQ(stage.quality(), "medium");
}

TEST(Stage, StageEventsReachWholeSubtreesJoiningAndLeaving) {
  auto stage = std::make_shared<Stage>();
  auto root = std::make_shared<Sprite>();
  auto child = std::make_shared<Sprite>();
  root->addChild(child);
  std::vector<std::string> heard;
  // The listeners go on before the subtree joins, so no event is missed. The exact list also rules
  // out bubbling: if the child's event reached the root, the root would be listed twice.
  for (auto* o : {root.get(), child.get()}) {
    o->addEventListener(events::kAddedToStage, [&heard, o, &root](Event&) {
      heard.push_back(o == root.get() ? "root on" : "child on");
    });
    o->addEventListener(events::kRemovedFromStage, [&heard, o, &root](Event&) {
      heard.push_back(o == root.get() ? "root off" : "child off");
    });
  }
  stage->addChild(root);
  EXPECT_TRUE(child->onStage());
  stage->removeChild(root);
  EXPECT_FALSE(child->onStage());
  EXPECT_EQ(heard, (std::vector<std::string>{"root on", "child on", "root off", "child off"}));
}

TEST(Perspective, ProjectsFromTheScreenWidth) {
  PerspectiveProjection p;
  p.screenWidth = 1024;
  EXPECT_NEAR(p.focalLength(), 983.5, 0.1);
  const auto atPlane = p.project(100, 200, 0);
  EXPECT_DOUBLE_EQ(atPlane.point.x, 100);
  EXPECT_DOUBLE_EQ(atPlane.scale, 1);
  // The scale is f / (f + z), a half at z = f, so a point 100 to the right of the centre at 440
  // moves in to 50. At z = -2f the formula would give -1, a mirrored image, and the result must be
  // 0 instead.
  const auto far = p.project(440 + 100, 320, p.focalLength());  // twice as far: half the size
  EXPECT_NEAR(far.scale, 0.5, 1e-12);
  EXPECT_NEAR(far.point.x, 490, 1e-9);
  EXPECT_DOUBLE_EQ(p.project(0, 0, -2 * p.focalLength()).scale, 0);  // behind the eye

  Sprite root;
  EXPECT_FALSE(root.perspectiveProjection().has_value());
  root.setPerspectiveProjection(p);
  EXPECT_EQ(root.perspectiveProjection()->projectionCenter, (Point{440, 320}));
}

TEST(TextField, EstimateAutoSizeAndTypingInCharacters) {
  TextField t;
  t.setFontSize(10);
  t.setBoxSize(200, 20);
  t.setText("abcd");
  EXPECT_NEAR(t.textWidth(), 4 * 5.5, 1e-9);  // the stand-in measure
  const auto box = t.charBoundaries(2);
  ASSERT_TRUE(box.has_value());
  EXPECT_NEAR(box->x, TextField::kGutter + 11, 1e-9);
  EXPECT_FALSE(t.charBoundaries(4).has_value());

  // The box now runs from 100 to 300, so its centre is 200 and must stay there when the width
  // shrinks.
  t.setPosition(100, 0);
  t.setAutoSize(TextAutoSize::Center);  // shrinks around its centre
  EXPECT_NEAR(t.boxWidth(), 22 + 2 * TextField::kGutter, 1e-9);
  EXPECT_NEAR(t.x() + t.boxWidth() / 2, 200, 1e-9);

  TextField name;
  name.setType(TextFieldType::Input);
  name.setMaxChars(3);
  name.setText("\xc3\xa9");  // one character, two bytes
  EXPECT_TRUE(name.typeCharacter('a'));
  EXPECT_TRUE(name.typeCharacter(0x4e2d));
  EXPECT_FALSE(name.typeCharacter('z'));  // the limit counts characters, not bytes
  EXPECT_EQ(name.length(), 3);
  // Character 8 is backspace. It removes one whole character, here the three bytes of 0x4e2d, and
  // not a single byte.
  EXPECT_TRUE(name.typeCharacter(8));
  EXPECT_EQ(name.text(), "\xc3\xa9" "a");
  EXPECT_FALSE(name.typeCharacter('\n'));  // single-line
  const uint64_t v = name.version();
  name.setText(name.text());
  EXPECT_EQ(name.version(), v);  // the same text changes nothing
}

TEST(HeadlessStage, ClockFollowsTheFrameRate) {
  HeadlessStage h;
  // Three ticks at the starting rate of 30 make 100 ms; whole steps of 33 would add up to 99. Two
  // ticks at one frame a second then add 2000.
  h.step(3);
  EXPECT_EQ(h.clock().millisSinceStart(), 100);
  h.stage().setFrameRate(1);
  h.step(2);
  EXPECT_EQ(h.clock().millisSinceStart(), 2100);
  EXPECT_EQ(h.stage().tickCount(), 5u);

  h.stage().setFrameRate(30);
  // Due every 100 ms, twice at most. The last ten ticks span 333 ms, room for three firings, yet
  // the repeat count allows one more.
  Timer t(h.timers(), 100, 2);
  int fired = 0;
  t.onTick([&] { ++fired; });
  t.start();
  h.step(2);
  EXPECT_EQ(fired, 0);
  h.step(1);  // 100 ms later, before the tick's input and clips
  EXPECT_EQ(fired, 1);
  h.step(10);
  EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace rt
