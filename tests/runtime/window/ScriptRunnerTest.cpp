/*
 * Plays short scripts against a small real stage and checks what the stage and the runner then
 * hold. Control alternates: beforeTick performs the steps that are due and says whether to go on,
 * then the stage ticks and handles the input. Steps such as expect and dump finish without a tick
 * of their own, while a click takes two. Positions in scripts are design points but the stage's
 * pointer is in screen pixels, so checks on clicks and drops convert between them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageFit.h"
#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/Image.h"
#include "runtime/display/TextField.h"
#include "runtime/window/ScriptRunner.h"
#include "runtime/window/StoredValue.h"

namespace rt {
namespace {

// A 16:9 stage with the design stage fitted into it and one button at
// design points (300..340, 220..260), as the game lays itself out.
struct Scene {
  std::shared_ptr<Stage> stage;
  std::shared_ptr<Sprite> resizer = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> button = std::make_shared<Sprite>();
  std::vector<Point> clicks;
  // Counts mouse-downs apart from clicks, so a test can show that a refused step did not even
  // press.
  int presses = 0;

  explicit Scene(int width = 1280, int height = 720) : stage(std::make_shared<Stage>(width, height)) {
    const StageFit fit = StageFit::forScreen(width, height);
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
    // The listeners hold this, so a Scene has to stay where it was built: a copy or a move would
    // leave them writing to the old one.
    button->addEventListener(events::kClick, [this](Event&) { clicks.push_back(stage->pointer()); });
    button->addEventListener(events::kMouseDown, [this](Event&) { ++presses; });
  }

  // Wraps the screenshot callback in otherwise default options, so a script played this way has no
  // store reader set.
  ScriptRunner::Status play(const std::string& text, std::string* error, int maxTicks = 100,
                            ScriptRunner::Screenshot shot = nullptr) {
    ScriptRunner::Options options;
    options.screenshot = std::move(shot);
    return play(text, error, std::move(options), maxTicks);
  }
  // Plays a script against the scene's stage with a new runner. The stage, the clicks and the
  // presses carry over from earlier calls, while the error, dump and warnings are replaced.
  // Options come by value, so the caller's copy can be used again.
  ScriptRunner::Status play(const std::string& text, std::string* error, ScriptRunner::Options options,
                            int maxTicks = 100) {
    std::string parseError;
    auto script = InputScript::parse(text, &parseError);
    EXPECT_TRUE(script) << parseError;
    ScriptRunner runner(std::move(*script), *stage, std::move(options));
    // The runner goes first and the stage ticks only while it reports Running, so no tick follows
    // the step that ends or fails the script. maxTicks bounds a script that would otherwise wait
    // too long.
    for (int i = 0; i < maxTicks && runner.beforeTick() == ScriptRunner::Status::Running; ++i) stage->tick();
    runner.finish();
    *error = runner.error();
    failureDump = runner.failureDump();
    warnings = runner.warnings();
    return runner.status();
  }
  std::string failureDump;
  std::vector<std::string> warnings;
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
  // A design stage 640 by 480 fills the height of 720 at a scale of 1.5, which leaves (1280 - 960)
  // / 2 = 160 pixels on its left. The button's middle is at 300 + 20 = 320 across and 220 + 20 =
  // 240 down, so these clicks hit the same pixel as the first.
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
  // A hidden object cannot be dragged, even though it is still in the tree.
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
  // Puts the counter past 3, so the listener does not show the button again and the wait has to
  // run out.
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
  // The pointer goes from 240 to 100, so the button goes from 220 to 80; across, it goes from 300
  // to 80 in the same way.
  EXPECT_NEAR(dropped.y, 220 + (100 - 240), 1e-6);
  EXPECT_EQ(shots, std::vector<std::string>{"a.png"});
  // The one press is the drag's: quit ended the script before its click-on.
  EXPECT_EQ(s.presses, 1);
}

TEST(ScriptRunner, ExpectationsFailTheScriptWithWhatWasFoundAndTheTree) {
  Scene s;
  auto title = std::make_shared<TextField>();
  title->setName("title");
  title->setText("Day 1");
  s.stage->addChild(title);
  std::string error;
  // No object is called nothing, and an object that does not exist meets hidden.
  EXPECT_EQ(s.play("expect okBtn visible\nexpect nothing hidden\nexpect title =\"Day 1\"\n", &error),
            ScriptRunner::Status::Finished)
      << error;
  EXPECT_TRUE(s.failureDump.empty());
  EXPECT_EQ(s.play("wait 1\nexpect title =\"Day 2\"\nclick-on okBtn\n", &error), ScriptRunner::Status::Failed);
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_NE(error.find("shows \"Day 1\""), std::string::npos) << error;
  EXPECT_TRUE(s.clicks.empty());
  const auto tree = nlohmann::json::parse(s.failureDump, nullptr, false);
  ASSERT_FALSE(tree.is_discarded()) << s.failureDump;
  EXPECT_NE(s.failureDump.find("\"resizer.okBtn\""), std::string::npos);
  // A path that names two objects fails at once, even when waited for.
  auto twin = std::make_shared<Sprite>();
  twin->setName("okBtn");
  s.stage->addChild(twin);
  EXPECT_EQ(s.play("wait-for okBtn 50\n", &error, 100), ScriptRunner::Status::Failed);
  EXPECT_NE(error.find("names 2 shown objects"), std::string::npos) << error;
  // The one tick is from the wait 1 above: the expectations took none, and the wait with two
  // matches failed before its first tick instead of using its 50.
  EXPECT_EQ(s.stage->tickCount(), 1u);
}

TEST(ScriptRunner, StoredValuesAreComparedAsTheirText) {
  Scene s;
  MemoryStoreProvider stores;
  LocalStore& slot = stores.open("slot_2");
  slot.set("day", 1);
  slot.set("cash", 12.5);
  slot.set("playername", "Lo Ret");
  slot.set("tutorial", true);
  slot.set("hats", StoreValue::List{StoreValue("cap"), StoreValue(2)});
  ScriptRunner::Options options;
  options.readStore = [&stores](const std::string& store, const std::string& key, std::string* why) {
    return readStoredValue(stores, store, key, why);
  };
  std::string error;
  // Both sides are compared as text: the number 1 becomes 1, the flag becomes true and the list
  // becomes JSON without spaces, so a script needs no types.
  EXPECT_EQ(s.play("expect-store slot_2 day 1\nexpect-store slot_2 cash 12.5\n"
                   "expect-store slot_2 playername \"Lo Ret\"\nexpect-store slot_2 tutorial true\n"
                   "expect-store slot_2 hats \"[\\\"cap\\\",2]\"\n",  // JSON in a quoted word
                   &error, options),
            ScriptRunner::Status::Finished)
      << error;
  // Each pair is a step and a part of its message. Nothing was written to slot_3, and it reads as
  // a store without the key.
  const std::pair<const char*, const char*> failing[] = {
      {"expect-store slot_2 day 2\n", "keeps day = 1, not 2"},
      {"expect-store slot_2 rank 1\n", "keeps no \"rank\""},
      {"expect-store slot_3 day 1\n", "keeps no \"day\""},
  };
  for (const auto& [line, fragment] : failing) {
    EXPECT_EQ(s.play(line, &error, options), ScriptRunner::Status::Failed) << line;
    EXPECT_NE(error.find(fragment), std::string::npos) << error;
  }
  // A value of a megabyte is quoted only as far as a reader would look.
  slot.set("playername", std::string(1 << 20, 'Z'));
  EXPECT_EQ(s.play("expect-store slot_2 playername Ann\n", &error, options), ScriptRunner::Status::Failed);
  EXPECT_NE(error.find("keeps playername = ZZZ"), std::string::npos) << error.substr(0, 200);
  // The stored text is 1 << 20 characters, so a message under 400 shows that it was cut.
  EXPECT_LT(error.size(), 400u);
  EXPECT_EQ(s.play("expect-store slot_2 day 1\n", &error), ScriptRunner::Status::Failed);
  EXPECT_NE(error.find("no stores"), std::string::npos) << error;
}

TEST(ScriptRunner, TypesIntoTheFocusedFieldAndPressesKeys) {
  Scene s;
  auto field = std::make_shared<TextField>();
  field->setName("name_txt");
  field->setType(TextFieldType::Input);
  field->setBoxSize(200, 30);
  s.stage->addChild(field);
  std::vector<int> keysDown;
  s.stage->addEventListener(events::kKeyDown, [&](Event& e) { keysDown.push_back(static_cast<KeyEvent&>(e).keyCode()); });
  std::string error;
  EXPECT_EQ(s.play("click-on name_txt\ntype \"Pim Lee\"\nkey Backspace\nkey Enter\n", &error),
            ScriptRunner::Status::Finished)
      << error;
  EXPECT_EQ(field->text(), "Pim Le");
  // Typed text sends no key-down events; the two here come from the key steps.
  EXPECT_EQ(keysDown, (std::vector<int>{keys::kBackspace, keys::kEnter}));
}

TEST(ScriptRunner, TraceEchoesEachStepWithTheTickItFinishedOn) {
  Scene s;
  std::ostringstream trace, out;
  ScriptRunner::Options options;
  options.trace = &trace;
  options.output = &out;
  std::string error;
  // The wait takes ticks 1 and 2, the click needs ticks 3 and 4 for its press and release, and the
  // last two steps need no tick.
  EXPECT_EQ(s.play("wait 2\nclick-on okBtn\nexpect okBtn visible\ndump\n", &error, options),
            ScriptRunner::Status::Finished)
      << error;
  // The click's release is handled by the fourth tick.
  EXPECT_EQ(trace.str(),
            "tick 2: line 1: wait 2\n"
            "tick 4: line 2: click-on okBtn\n"
            "tick 4: line 3: expect okBtn visible\n"
            "tick 4: line 4: dump\n");
  EXPECT_FALSE(nlohmann::json::parse(out.str(), nullptr, false).is_discarded());
}

TEST(ScriptRunner, AClickThatWouldLandElsewhereWarnsOrFailsWhenStrict) {
  Scene s;
  auto cover = std::make_shared<Sprite>();
  cover->setName("cover");
  cover->graphics().beginFill(0);
  // The cover is a child of the stage itself, added after the resizer, so it lies over the button
  // and fills all 1280 by 720 pixels.
  cover->graphics().drawRect(0, 0, 1280, 720);
  cover->graphics().endFill();
  s.stage->addChild(cover);
  std::string error;
  EXPECT_EQ(s.play("click-on okBtn\n", &error), ScriptRunner::Status::Finished) << error;
  ASSERT_EQ(s.warnings.size(), 1u);
  EXPECT_NE(s.warnings[0].find("would land on \"cover\""), std::string::npos) << s.warnings[0];
  EXPECT_TRUE(s.clicks.empty());  // the cover took it, as it would a player's
  ScriptRunner::Options strict;
  strict.strict = true;
  EXPECT_EQ(s.play("click-on okBtn\n", &error, strict), ScriptRunner::Status::Failed);
  EXPECT_NE(error.find("would land on \"cover\""), std::string::npos) << error;
  EXPECT_EQ(s.presses, 0);
}

// A bot's run: lines come one at a time, each answered with a JSON line, a
// line that cannot be read is answered and skipped, and the end of the input
// ends the run as quit does.
TEST(ScriptRunner, ALiveRunAnswersEachLineAsItComes) {
  Scene s;
  const std::vector<std::string> lines{"wait 2", "", "bogus 1", "click-on okBtn", "dump", "expect okBtn hidden"};
  size_t read = 0;
  std::ostringstream answers;
  ScriptRunner::Options options;
  options.output = &answers;
  options.live = [&](std::string* line) {
    if (read == lines.size()) return false;
    *line = lines[read++];
    return true;
  };
  ScriptRunner runner(InputScript(), *s.stage, std::move(options));
  // Each tick asks for at most what it plays: nothing is read ahead.
  std::vector<size_t> readBeforeTick;
  for (int i = 0; i < 20 && runner.beforeTick() == ScriptRunner::Status::Running; ++i) {
    // Taken after beforeTick, so it counts what this tick needed: 1 for wait 2, still 1 on its
    // second tick, then the blank, bogus and click-on lines bring it to 4, where it stays for the
    // release. The fifth beforeTick reads dump and the failing expect, and no tick follows.
    readBeforeTick.push_back(read);
    s.stage->tick();
  }
  runner.finish();
  // The failure is the last expect's; the unreadable line was answered with an error and the run
  // went on.
  EXPECT_EQ(runner.status(), ScriptRunner::Status::Failed);
  EXPECT_EQ(readBeforeTick, (std::vector<size_t>{1, 1, 4, 4}));
  std::vector<nlohmann::json> got;
  std::istringstream in(answers.str());
  for (std::string line; std::getline(in, line);) got.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(got.size(), 5u) << answers.str();
  EXPECT_EQ(got[0], (nlohmann::json{{"line", 1}, {"tick", 2}, {"ok", true}}));
  EXPECT_EQ(got[1]["line"], 3);
  EXPECT_NE(got[1]["error"].get<std::string>().find("unknown step \"bogus\""), std::string::npos) << got[1];
  EXPECT_EQ(got[2], (nlohmann::json{{"line", 4}, {"tick", 4}, {"ok", true}}));
  EXPECT_EQ(s.clicks.size(), 1u);
  EXPECT_EQ(got[3]["line"], 5);
  EXPECT_EQ(got[3]["dump"]["children"][0]["name"], "resizer");
  EXPECT_EQ(got[4]["line"], 6);
  EXPECT_NE(got[4]["error"].get<std::string>().find("expected \"okBtn\" hidden"), std::string::npos) << got[4];

  // Without the failing line the end of the input ends the run as quit does.
  std::ostringstream quiet;
  ScriptRunner::Options untilEnd;
  untilEnd.output = &quiet;
  bool given = false;
  untilEnd.live = [&](std::string* line) {
    *line = "wait 1";
    // exchange gives back the old flag: false on the first call, so a line is given, and true
    // after that, which reports the end of the input.
    return !std::exchange(given, true);
  };
  ScriptRunner ending(InputScript(), *s.stage, std::move(untilEnd));
  for (int i = 0; i < 20 && ending.beforeTick() == ScriptRunner::Status::Running; ++i) s.stage->tick();
  EXPECT_EQ(ending.status(), ScriptRunner::Status::Quit);
  EXPECT_NE(quiet.str().find("\"ok\":true"), std::string::npos) << quiet.str();
}

// A drop onto a named object lands on it whatever the window's size, and
// an offset moves it by design points.
TEST(ScriptRunner, DragsOntoAnObjectAtAnyWindowSize) {
  for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1920, 1080}}) {
    Scene s(width, height);
    auto tray = std::make_shared<Sprite>();
    tray->setName("tray");
    tray->graphics().beginFill(0x0000aa);
    tray->graphics().drawRect(0, 0, 100, 60);
    tray->graphics().endFill();
    tray->setPosition(500, 400);
    s.resizer->addChild(tray);
    std::vector<Point> drops;
    s.stage->addEventListener(events::kMouseUp, [&](Event&) { drops.push_back(s.stage->pointer()); });
    std::string error;
    EXPECT_EQ(s.play("drag okBtn onto tray\ndrag okBtn onto tray -40 20\n", &error), ScriptRunner::Status::Finished)
        << error;
    ASSERT_EQ(drops.size(), 2u);
    const StageFit fit = s.stage->contentFit();
    // The tray's middle is 500 + 50 = 550 and 400 + 30 = 430 in design points; the offset of -40
    // and 20 makes that 510 and 450. Converting the pointer back gives the same numbers at both
    // window sizes.
    EXPECT_NEAR(fit.toStageX(drops[0].x), 550, 1e-6) << width;
    EXPECT_NEAR(fit.toStageY(drops[0].y), 430, 1e-6) << width;
    EXPECT_NEAR(fit.toStageX(drops[1].x), 510, 1e-6) << width;
    EXPECT_NEAR(fit.toStageY(drops[1].y), 450, 1e-6) << width;
  }
  Scene s;
  std::string error;
  EXPECT_EQ(s.play("drag okBtn onto nothere\n", &error), ScriptRunner::Status::Failed);
  EXPECT_NE(error.find("nowhere to drop"), std::string::npos) << error;
  // The missing target is found before the press, so the button is not left held.
  EXPECT_EQ(s.presses, 0);
}

// A stack's lower cards show only their edges: the press goes to the middle
// of what shows, says so, and is no failure even when strict.
TEST(ScriptRunner, ACoveredMiddleIsPressedOnTheUncoveredPart) {
  Scene s;
  auto cover = std::make_shared<Sprite>();
  cover->setName("cover");
  cover->graphics().beginFill(0);
  cover->graphics().drawRect(0, 0, 40, 30);  // all but the button's lowest 10 points
  cover->graphics().endFill();
  cover->setPosition(300, 220);
  // Added after the button and at the same place, so it lies in front of it and takes the pointer
  // there.
  s.resizer->addChild(cover);
  std::ostringstream trace;
  ScriptRunner::Options options;
  options.strict = true;
  options.trace = &trace;
  std::string error;
  EXPECT_EQ(s.play("click-on okBtn\n", &error, options), ScriptRunner::Status::Finished) << error;
  ASSERT_EQ(s.clicks.size(), 1u);
  const StageFit fit = s.stage->contentFit();
  EXPECT_NEAR(fit.toStageX(s.clicks[0].x), 320, 1);
  // The cover hides 220 to 250 of the button's 220 to 260, so 250 to 260 still shows and its
  // middle is 255; across, the whole 300 to 340 shows there, which gives 320.
  EXPECT_NEAR(fit.toStageY(s.clicks[0].y), 255, 1);
  EXPECT_TRUE(s.warnings.empty());
  EXPECT_NE(trace.str().find("its middle is under \"resizer.cover\": pressed its uncovered part"), std::string::npos)
      << trace.str();
}

}  // namespace
}  // namespace rt
