#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageFit.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/Image.h"
#include "runtime/window/GameRunner.h"
#include "runtime/window/ScriptRunner.h"

namespace rt {
namespace {

// A 16:9 stage with the design stage fitted into it and one button at
// design points (300..340, 220..260), as the game lays itself out.
struct Scene {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>(1280, 720);
  std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
  std::vector<Point> clicks;
  int presses = 0;

  Scene() {
    const StageFit fit = StageFit::forScreen(1280, 720);
    auto resizer = std::make_shared<Sprite>();
    resizer->setName("resizer");
    resizer->setScale(fit.scale);
    resizer->setX(fit.leftOffset);
    stage->addChild(resizer);
    button->setName("okBtn");
    button->graphics().beginFill(0x00aa00);
    button->graphics().drawRect(0, 0, 40, 40);
    button->graphics().endFill();
    button->setPosition(300, 220);
    resizer->addChild(button);
    button->addEventListener(events::kClick, [this](Event&) { clicks.push_back(stage->pointer()); });
    button->addEventListener(events::kMouseDown, [this](Event&) { ++presses; });
  }

  ScriptRunner::Status play(const std::string& text, std::string* error, int maxTicks = 100,
                            ScriptRunner::Screenshot shot = nullptr) {
    std::string parseError;
    auto script = InputScript::parse(text, &parseError);
    EXPECT_TRUE(script) << parseError;
    ScriptRunner runner(std::move(*script), *stage, std::move(shot));
    for (int i = 0; i < maxTicks && runner.beforeTick() == ScriptRunner::Status::Running; ++i) stage->tick();
    *error = runner.error();
    return runner.status();
  }
};

TEST(ScriptRunner, ClicksInDesignPointsAndOnNamedObjects) {
  Scene s;
  std::string error;
  // (320, 240) in design points is the middle of the 1280x720 screen.
  EXPECT_EQ(s.play("click 320 240\nclick-on okBtn\nclick-on resizer.okBtn\n", &error),
            ScriptRunner::Status::Finished)
      << error;
  ASSERT_EQ(s.clicks.size(), 3u);
  EXPECT_DOUBLE_EQ(s.clicks[0].x, 640);
  EXPECT_DOUBLE_EQ(s.clicks[0].y, 360);
  EXPECT_DOUBLE_EQ(s.clicks[1].x, 160 + 320 * 1.5);
  EXPECT_DOUBLE_EQ(s.clicks[1].y, 240 * 1.5);
  // A click elsewhere reaches nothing.
  EXPECT_EQ(s.play("click 10 10\n", &error), ScriptRunner::Status::Finished);
  EXPECT_EQ(s.clicks.size(), 3u);
}

TEST(ScriptRunner, AMissingObjectFailsTheStepByLineAndName) {
  Scene s;
  std::string error;
  EXPECT_EQ(s.play("wait 2\nclick-on nothere\nclick 320 240\n", &error), ScriptRunner::Status::Failed);
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_NE(error.find("\"nothere\""), std::string::npos) << error;
  EXPECT_TRUE(s.clicks.empty());  // nothing after the failed step ran
  s.button->setVisible(false);
  EXPECT_EQ(s.play("drag okBtn 10 10\n", &error), ScriptRunner::Status::Failed);
}

TEST(ScriptRunner, WaitsForObjectsToAppearWithinALimit) {
  Scene s;
  s.button->setVisible(false);
  int ticks = 0;
  s.stage->addEventListener(events::kEnterFrame, [&](Event&) {
    if (++ticks == 3) s.button->setVisible(true);
  });
  std::string error;
  EXPECT_EQ(s.play("wait-for okBtn 10\nclick-on okBtn\n", &error), ScriptRunner::Status::Finished) << error;
  EXPECT_EQ(s.clicks.size(), 1u);
  s.button->setVisible(false);
  ticks = 100;
  EXPECT_EQ(s.play("wait-for okBtn 4\n", &error), ScriptRunner::Status::Failed);
  EXPECT_NE(error.find("not visible after 4 ticks"), std::string::npos) << error;
}

TEST(ScriptRunner, DragsPressesAndQuits) {
  Scene s;
  Point dropped;
  s.button->addEventListener(events::kMouseDown, [&](Event&) { s.button->startDrag(); });
  s.stage->addEventListener(events::kMouseUp, [&](Event&) {
    s.button->stopDrag();
    dropped = {s.button->x(), s.button->y()};
  });
  std::vector<std::string> shots;
  auto shot = [&](const std::string& file, std::string*) {
    shots.push_back(file);
    return true;
  };
  std::string error;
  EXPECT_EQ(s.play("drag okBtn 100 100\nscreenshot a.png\nquit\nclick-on okBtn\n", &error, 100, shot),
            ScriptRunner::Status::Quit)
      << error;
  // The grab was at the button's centre (design 320, 240): it moved by the drag.
  EXPECT_NEAR(dropped.x, 300 + (100 - 320), 1e-6);
  EXPECT_NEAR(dropped.y, 220 + (100 - 240), 1e-6);
  EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
  EXPECT_EQ(s.presses, 1);
}

class GameRunnerTest : public ::testing::Test {
 protected:
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("tolvenna-runner-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string file(const std::string& name, const std::string& text = "") {
    const auto p = dir_ / name;
    if (!text.empty()) std::ofstream(p) << text;
    return p.string();
  }
  static GameRunner::Setup greenStage(int* ticks) {
    return [ticks](Stage& stage, RenderSystem&) -> std::shared_ptr<void> {
      auto s = std::make_shared<Shape>();
      s->setName("patch");
      s->graphics().beginFill(0x00ff00);
      s->graphics().drawRect(0, 0, stage.stageWidth(), stage.stageHeight());
      s->graphics().endFill();
      stage.addChild(s);
      stage.addEventListener(events::kEnterFrame, [ticks](Event&) { ++*ticks; });
      return s;
    };
  }
};

TEST_F(GameRunnerTest, HeadlessRunsTheTicksAndWritesTheLastFrame) {
  std::string error;
  const std::string shot = file("out.png");
  auto options = AppOptions::parse({"--headless", "--frames", "5", "--size", "64x48", "--screenshot", shot}, &error);
  ASSERT_TRUE(options) << error;
  int ticks = 0;
  EXPECT_EQ(GameRunner(*options).run(greenStage(&ticks)), 0);
  EXPECT_EQ(ticks, 5);
  auto image = loadPngFile(shot, &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 64);
  EXPECT_EQ(image->pixel(10, 10), 0xff00ff00u);
}

TEST_F(GameRunnerTest, AFailingScriptStepMakesTheRunFail) {
  std::string error;
  CapturedDebugOutput log;
  const std::string script = file("s.txt", "wait 2\nclick-on missingThing\n");
  auto options = AppOptions::parse({"--headless", "--script", script}, &error);
  ASSERT_TRUE(options);
  int ticks = 0;
  EXPECT_EQ(GameRunner(*options).run(greenStage(&ticks)), 1);
  EXPECT_EQ(ticks, 2);
  // An unreadable script stops the run before it starts.
  auto missing = AppOptions::parse({"--headless", "--script", file("none.txt")}, &error);
  EXPECT_EQ(GameRunner(*missing).run(greenStage(&ticks)), 2);
  // An unwritable screenshot is a failure too.
  auto badShot = AppOptions::parse({"--headless", "--screenshot", (dir_ / "no/such/dir/x.png").string()}, &error);
  EXPECT_EQ(GameRunner(*badShot).run(greenStage(&ticks)), 1);
}

}  // namespace
}  // namespace rt
