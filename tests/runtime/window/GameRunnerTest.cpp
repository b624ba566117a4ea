/*
 * Runs whole headless games inside the test process, from parsed options to exit code, and
 * inspects what they leave behind: a PNG, a stats report, captured standard output. A test parses
 * options, hands the runner a setup callback that fills the stage, and compares the returned code.
 * The code is 0 for a good run, 1 when a step or an output file fails, and 2 when the script
 * cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/Image.h"
#include "runtime/platform/Platform.h"
#include "runtime/window/GameRunner.h"

namespace rt {
namespace {

class GameRunnerTest : public ::testing::Test {
 protected:
  // Building the name here works because GoogleTest constructs the fixture while its test is
  // running, when current_test_info() is set. The test's name keeps the tests of this fixture out
  // of each other's folders, which TearDown deletes whole.
  std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                               ("tolvenna-runner-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
  void SetUp() override { std::filesystem::create_directories(dir_); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Writes the file only when there is text for it; with none it just gives the path, which serves
  // for output files and for a script that must not exist.
  std::string file(const std::string& name, const std::string& text = "") {
    const auto p = dir_ / name;
    if (!text.empty()) std::ofstream(p) << text;
    return p.string();
  }
  // The counter is the caller's and must outlive the run, since the listener holds the bare
  // pointer. It is not reset, so a second run with the same counter goes on counting from the
  // first.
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
  // Both ticks belong to wait 2; the failing click-on is found before a third tick runs. This is
  // checked before the later runs, which share the counter.
  EXPECT_EQ(ticks, 2);
  // An unreadable script stops the run before it starts.
  auto missing = AppOptions::parse({"--headless", "--script", file("none.txt")}, &error);
  EXPECT_EQ(GameRunner(*missing).run(greenStage(&ticks)), 2);
  // An unwritable screenshot is a failure too.
  auto badShot = AppOptions::parse({"--headless", "--screenshot", (dir_ / "no/such/dir/x.png").string()}, &error);
  EXPECT_EQ(GameRunner(*badShot).run(greenStage(&ticks)), 1);
}

TEST_F(GameRunnerTest, StatsDrawEveryFrameAndReportEachCost) {
  std::string error;
  const std::string stats = file("stats.json");
  auto options = AppOptions::parse({"--headless", "--frames", "6", "--size", "320x240", "--stats", stats}, &error);
  ASSERT_TRUE(options) << error;
  int ticks = 0;
  ASSERT_EQ(GameRunner(*options).run(greenStage(&ticks)), 0);
  std::ifstream in(stats);
  // With exceptions turned off, bad JSON gives a discarded value, which the next line turns into a
  // test failure.
  const auto report = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(report.is_discarded());
  EXPECT_EQ(report["ticks"], 6);
  EXPECT_EQ(report["frames"], 6);
  EXPECT_EQ(report["size"]["width"], 320);
  EXPECT_EQ(report["headless"], true);
  for (const char* cost : {"updateMs", "renderMs"}) {
    for (const char* figure : {"median", "p95", "p99", "worst"}) {
      ASSERT_TRUE(report[cost][figure].is_number()) << cost << " " << figure;
      EXPECT_GE(report[cost][figure].get<double>(), 0);
    }
    EXPECT_LE(report[cost]["median"].get<double>(), report[cost]["worst"].get<double>());
  }
  EXPECT_GT(report["renderMs"]["worst"].get<double>(), 0);
  EXPECT_TRUE(report["framesOver33ms"].is_number_integer());
  EXPECT_GT(report["peakResidentMB"].get<double>(), 1);
  EXPECT_GT(report["firstFrameMs"].get<double>(), 0);
  // A folder is not a file to write them to.
  auto bad = AppOptions::parse({"--headless", "--stats", dir_.string()}, &error);
  EXPECT_EQ(GameRunner(*bad).run(greenStage(&ticks)), 1);
}

TEST_F(GameRunnerTest, TheTraceFollowsStepsAndSoundsAndStoresAreRead) {
  TestPlatform platform;
  platform.addSound("beep.wav", 100);
  platform.addSound("tune", 1000);
  platform.stores.open("slot_1").set("day", 3);
  std::string error;
  const std::string script = file("s.txt", "wait 1\nexpect-store slot_1 day 3\nwait 2\n");
  auto options = AppOptions::parse({"--headless", "--trace", "--script", script}, &error);
  ASSERT_TRUE(options) << error;
  auto setup = [&platform](Stage& stage, RenderSystem&) -> std::shared_ptr<void> {
    auto ticks = std::make_shared<int>(0);
    stage.addEventListener(events::kEnterFrame, [&platform, ticks](Event&) {
      Mixer& mixer = platform.services().mixer;
      if (++*ticks == 1) mixer.play(platform.sounds.find("beep.wav"));
      if (*ticks == 2) {
        // Starting a loop at volume 0 and raising it at once gives two trace lines for tick 2, one
        // for the silent start and one when it becomes audible.
        auto tune = mixer.play(platform.sounds.find("tune"), {.loops = PlayOptions::kForever, .volume = 0});
        tune->setVolume(0.5);
      }
    });
    return ticks;
  };
  ::testing::internal::CaptureStdout();
  const int code = GameRunner(*options, &platform.services()).run(setup);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  // In tick 1 the sound comes before the steps finished on it. wait 1 ends on tick 1, expect-store
  // takes no tick and shares it, and wait 2 ends on 1 + 2 = 3.
  EXPECT_EQ(out,
            "tick 1: sound beep.wav\n"
            "tick 1: line 1: wait 1\n"
            "tick 1: line 2: expect-store slot_1 day 3\n"
            "tick 2: loop tune starts silent\n"
            "tick 2: music tune comes in\n"
            "tick 3: line 3: wait 2\n");
}

}  // namespace
}  // namespace rt
