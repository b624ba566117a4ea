/*
 * Pins down the order of work inside one Stage::tick, and the tick in which something made or
 * moved during a tick first takes part. The tests put clips and sprites on a stage, let callbacks
 * write to local logs and counters, then tick and compare: between-tick callbacks, queued pointer
 * input, clip advances with their scripts, per-frame handlers, rendering, release. What a step
 * creates waits for the next tick, even if a later step of the same tick would have reached it.
 * The callbacks hold locals by reference, so these must outlive the ticks.
 */
#include <gtest/gtest.h>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolLibrary.h"
#include "TestSprites.h"

namespace rt {
namespace {

// Placed at the origin it covers 0 to 50 both ways, so the presses at (10, 10) and (5, 5) land on
// it.
std::shared_ptr<Sprite> clickable(double x, double y) { return testing::filledSprite("button", x, y, 50, 50); }

TEST(TickOrder, InputThenClipsThenFrameHandlersThenRenderThenRelease) {
  SymbolLibrary lib;
  lib.loadJson(R"({"symbols": {"two": {"frames": 2}}})", "tick-test");
  auto stage = std::make_shared<Stage>();
  std::vector<std::string> log;
  auto button = clickable(0, 0);
  stage->addChild(button);
  ClipPtr clip = lib.createClip("two");
  stage->addChild(clip);
  clip->addFrameScript(2, [&] { log.push_back("script 2"); });
  button->addEventListener(events::kMouseDown, [&](Event&) { log.push_back("press"); });
  auto off = std::make_shared<Sprite>();  // never on the stage, still heard every tick
  off->addEventListener(events::kEnterFrame, [&](Event&) { log.push_back("frame A"); });
  button->addEventListener(events::kEnterFrame, [&](Event&) { log.push_back("frame B"); });
  stage->addBetweenTicksCallback([&] { log.push_back("timers"); });
  stage->setRenderCallback([&](Stage&) { log.push_back("render"); });
  // Logs from its destructor, which makes the moment the stage lets go of it visible. Only the
  // unique_ptr moves into the stage, not the object, so the line appears once.
  struct Noisy {
    std::vector<std::string>* log = nullptr;
    ~Noisy() { log->push_back("released"); }
  };
  auto noisy = std::make_unique<Noisy>();
  noisy->log = &log;
  stage->deferRelease(std::move(noisy));

  // Called before the tick, yet the log has the press after the timers: the stage holds the press
  // until the tick's input step.
  stage->pointerDown(10, 10);
  stage->tick();
  EXPECT_EQ(log, (std::vector<std::string>{"timers", "press", "script 2", "frame A", "frame B", "render", "released"}));
}

TEST(TickOrder, ThingsMadeDuringATickJoinTheNext) {
  SymbolLibrary lib;
  lib.loadJson(R"({"symbols": {"three": {"frames": 3}}})", "tick-test");
  auto stage = std::make_shared<Stage>();
  auto host = std::make_shared<Sprite>();
  stage->addChild(host);
  ClipPtr made;
  int lateCalls = 0;
  // Runs in the step after clips have advanced. The guard on made keeps the second tick from
  // making another clip and another handler, which would spoil the counts.
  host->addEventListener(events::kEnterFrame, [&](Event&) {
    if (made) return;
    made = lib.createClip("three");
    stage->addChild(made);
    host->addEventListener(events::kEnterFrame, [&](Event&) { ++lateCalls; }, &lateCalls);
  }, host.get());
  stage->tick();
  EXPECT_EQ(made->currentFrame(), 1);
  EXPECT_EQ(lateCalls, 0);
  stage->tick();
  EXPECT_EQ(made->currentFrame(), 2);
  EXPECT_EQ(lateCalls, 1);

  // Made by a press, in the input step: the clip and the handler wait for the next tick as well.
  auto button = clickable(0, 0);
  stage->addChild(button);
  ClipPtr pressedInto;
  int handlerCalls = 0;
  button->addEventListener(events::kMouseDown, [&](Event&) {
    pressedInto = lib.createClip("three");
    stage->addChild(pressedInto);
    button->addEventListener(events::kEnterFrame, [&](Event&) { ++handlerCalls; });
  });
  // The press comes before the clip step, so the new clip is already on the stage when clips
  // advance, and it must still stay on frame 1.
  stage->pointerDown(5, 5);
  stage->tick();
  ASSERT_NE(pressedInto, nullptr);
  EXPECT_EQ(pressedInto->currentFrame(), 1);
  EXPECT_EQ(handlerCalls, 0);
  stage->tick();
  EXPECT_EQ(pressedInto->currentFrame(), 2);
  EXPECT_EQ(handlerCalls, 1);

  // A clip made by a frame script during the clip step waits for the next tick too.
  ClipPtr parent = lib.createClip("three");
  stage->addChild(parent);
  ClipPtr child;
  // The new parent stands on frame 1, so the next tick brings it to 2 and runs this script while
  // clips are being advanced.
  parent->addFrameScript(2, [&] {
    child = lib.createClip("three");
    parent->addChild(child);
  });
  stage->tick();
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(child->currentFrame(), 1);
  stage->tick();
  EXPECT_EQ(child->currentFrame(), 2);
}

// Whoever sends a clip somewhere during a tick, that tick draws the frame it
// was sent to and the clip plays on from the next tick.
TEST(TickOrder, AClipSentSomewhereDrawsThatFrameFirst) {
  enum class Sender { Press, Timer, FrameHandler, ParentScript, ChildScript };
  enum class Action { GotoLabel, PlayFromStop, PlayWhilePlaying, RedefineStopped, RedefinePlaying };
  struct Case {
    const char* name;
    Sender sender;
    bool targetIsChild;
    Action action;
    std::vector<int> drawn;  // the target's frame in the first two renders
  };
  const std::vector<Case> cases = {
      {"a press sends it", Sender::Press, true, Action::GotoLabel, {5, 6}},
      {"a press starts it", Sender::Press, true, Action::PlayFromStop, {3, 4}},
      {"play on a playing clip changes nothing", Sender::Press, true, Action::PlayWhilePlaying, {2, 3}},
      {"a press makes a stopped clip another", Sender::Press, true, Action::RedefineStopped, {1, 2}},
      {"a press makes a playing clip another", Sender::Press, true, Action::RedefinePlaying, {1, 2}},
      {"a timer sends it", Sender::Timer, true, Action::GotoLabel, {5, 6}},
      {"a per-frame handler sends it, after its advance", Sender::FrameHandler, true, Action::GotoLabel, {5, 6}},
      {"its parent's script sends it, before its advance", Sender::ParentScript, true, Action::GotoLabel, {5, 6}},
      {"its parent's script starts it", Sender::ParentScript, true, Action::PlayFromStop, {3, 4}},
      {"its own script sends it", Sender::ParentScript, false, Action::GotoLabel, {5, 6}},
      {"its child's script sends it, after its advance", Sender::ChildScript, false, Action::GotoLabel, {5, 6}},
  };
  SymbolLibrary lib;
  lib.loadJson(R"({"symbols": {"strip": {"frames": 10, "labels": {"go": 5}}, "other": {"frames": 10}}})",
               "tick-test");
  for (const Case& c : cases) {
    auto stage = std::make_shared<Stage>();
    ClipPtr parent = lib.createClip("strip");
    ClipPtr child = lib.createClip("strip");
    stage->addChild(parent);
    parent->addChild(child);
    auto button = clickable(0, 0);
    stage->addChild(button);
    Clip& target = c.targetIsChild ? *child : *parent;
    // Sets the target on frame 3 before any tick. Starting it must then draw 3 and 4, while the
    // other definition starts over at 1 and plays, giving 1 and 2.
    if (c.action == Action::PlayFromStop || c.action == Action::RedefineStopped) target.gotoAndStop(3);
    bool sent = false;
    auto send = [&] {
      // Timers and per-frame handlers run again in the second tick; without this guard they would
      // send the clip back to 5 and the second render would show 5, not 6.
      if (sent) return;
      sent = true;
      if (c.action == Action::GotoLabel) {
        target.gotoAndPlay("go");
      } else if (c.action == Action::RedefineStopped || c.action == Action::RedefinePlaying) {
        target.setDefinition(lib.findDefinition("other"), &lib);
      } else {
        target.play();
      }
    };
    switch (c.sender) {
      case Sender::Press:
        button->addEventListener(events::kMouseDown, [&](Event&) { send(); });
        stage->pointerDown(10, 10);
        break;
      case Sender::Timer: stage->addBetweenTicksCallback(send); break;
      case Sender::FrameHandler: button->addEventListener(events::kEnterFrame, [&](Event&) { send(); }); break;
      // Both clips start on frame 1, so a script on frame 2 runs in the first tick.
      case Sender::ParentScript: parent->addFrameScript(2, send); break;
      case Sender::ChildScript: child->addFrameScript(2, send); break;
    }
    std::vector<int> drawn;
    stage->setRenderCallback([&](Stage&) { drawn.push_back(target.currentFrame()); });
    stage->tick();
    stage->tick();
    EXPECT_EQ(drawn, c.drawn) << c.name;
  }
}

TEST(TickOrder, FrameHandlersAddAndRemoveFromInsideThemselves) {
  auto stage = std::make_shared<Stage>();
  auto a = std::make_shared<Sprite>();
  std::vector<int> calls;
  // Declared ahead of the handler that reads it: the capture is by reference, so the handler sees
  // the id assigned below.
  ListenerId idB = 0;
  a->addEventListener(events::kEnterFrame, [&](Event& e) {
    calls.push_back(1);
    EXPECT_EQ(e.currentTarget(), a.get());
    a->removeEventListener(idB);  // removed before its turn in this tick
  });
  idB = a->addEventListener(events::kEnterFrame, [&](Event&) { calls.push_back(2); });
  a->addEventListener(events::kEnterFrame, [&](Event&) {
    calls.push_back(3);
    a->removeEventListener(events::kEnterFrame, &calls);  // removes itself
  }, &calls);
  stage->tick();
  stage->tick();
  // First tick: 1 runs and removes 2, then 3 runs and removes itself by its tag. Second tick: 1 is
  // alone, and removing 2 again does nothing.
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 1}));
}

}  // namespace
}  // namespace rt
