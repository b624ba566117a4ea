/*
 * Exercises clip playheads, frame scripts, children placed by a timeline, masks and code classes,
 * on clips built from one small JSON library. The fixture loads the library into a fresh
 * SymbolLibrary and makes a fresh Stage for each test. A clip moves in two ways: a tick steps a
 * playing clip on the stage by one frame, while a goto acts at once, on the stage or off it, and
 * runs the target frame's script before returning. Tests that need only gotos leave their clip off
 * the stage.
 */
#include <gtest/gtest.h>

#include "runtime/display/Stage.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/DebugOutput.h"

namespace rt {
namespace {

// A library of small clips written for these tests.
constexpr const char* kSymbols = R"({
  "symbols": {
    "dot": {"kind": "shape", "shape": [{"circle": [0, 0, 5], "fill": "#ff0000"}]},
    "counter": {
      "frames": 6,
      "labels": {"start": 1, "middle": 3, "end": 6},
      "scripts": {"4": "dispatch reachedFour", "6": "gotoAndStop middle"}
    },
    "looper": {"frames": 3},
    "holderClip": {
      "frames": 5,
      "children": [
        {"name": "holder", "symbol": "looper", "from": 2, "to": 4},
        {"name": "early", "symbol": "dot", "from": 1, "to": 2, "depth": 5},
        {"name": "late", "symbol": "dot", "from": 3, "to": 5, "depth": 5},
        {"name": "mover", "symbol": "dot", "x": 0, "tween": true, "keys": [{"frame": 5, "x": 40, "alpha": 0}]}
      ]
    },
    "outer": {
      "frames": 4,
      "children": [{"name": "inner", "symbol": "looper"}]
    },
    "stopper": {"frames": 3, "scripts": {"1": "stop"}},
    "window": {"children": [
      {"name": "view", "shape": [{"rect": [0, 0, 100, 100], "fill": "#0af"}]},
      {"name": "pane", "shape": [{"rect": [0, 0, 20, 20], "fill": "#000"}], "x": 10, "y": 10},
      {"name": "scene", "clip": {"shape": [{"rect": [0, 0, 100, 100], "fill": "#fa0"}]}, "mask": "pane"}
    ]}
  }
})";

class TimelineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<SymbolProblem> problems;
    lib.loadJson(kSymbols, "timeline-test", &problems);
    // A fatal failure here keeps the test body from running. The message is built only when the
    // check fails, so front() is not called on an empty list.
    ASSERT_TRUE(problems.empty()) << problems.front().toString();
  }
  ClipPtr onStage(const std::string& name) {
    ClipPtr c = lib.createClip(name);
    stage->addChild(c);
    return c;
  }
  // Records which frames' scripts ran, via code scripts on every frame.
  void recordScripts(Clip& c, std::vector<int>& ran) {
    // A code script takes the place of the frame's data script, so a recorded counter neither
    // dispatches at 4 nor jumps away from 6. The scripts keep a reference to ran, which must live
    // as long as they can run.
    for (int f = 1; f <= c.totalFrames(); ++f) c.addFrameScript(f, [&ran, f] { ran.push_back(f); });
  }

  SymbolLibrary lib;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
};

TEST_F(TimelineTest, PlaysLoopsAndReportsLabels) {
  ClipPtr c = onStage("looper");
  EXPECT_EQ(c->currentFrame(), 1);
  EXPECT_TRUE(c->isPlaying());
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    stage->tick();
    frames.push_back(c->currentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));

  ClipPtr k = lib.createClip("counter");
  k->gotoAndStop(2);
  EXPECT_EQ(k->currentLabel(), "start");  // the last label at or before
  EXPECT_EQ(k->currentFrameLabel(), "");
  k->gotoAndStop("middle");
  EXPECT_EQ(k->currentFrame(), 3);
  EXPECT_EQ(k->currentFrameLabel(), "middle");
  k->gotoAndStop(99);  // clamped
  EXPECT_EQ(k->currentFrame(), 3);  // frame 6's script sent it back to "middle"
}

TEST_F(TimelineTest, GotoRunsOnlyTheTargetScript) {
  ClipPtr c = lib.createClip("counter");
  std::vector<int> ran;
  recordScripts(*c, ran);
  c->gotoAndStop(5);
  EXPECT_EQ(ran, (std::vector<int>{5}));
  // Steps from 5 to 4 and runs 4's script; the goto to start then passes over 3 and 2 without
  // running theirs, hence 5, 4, 1.
  c->prevFrame();
  c->gotoAndPlay("start");
  EXPECT_EQ(ran, (std::vector<int>{5, 4, 1}));
  EXPECT_TRUE(c->isPlaying());
}

TEST_F(TimelineTest, AGotoToTheShownFrameRunsItsScriptAgain) {
  // A figure stopped on a pose while its holder was empty, then filled and
  // sent to the same pose: the pose's key now reaches the new part.
  ClipPtr figure = lib.createClip("holderClip");
  figure->gotoAndStop(2);
  auto holder = figure->child<Clip>("holder");
  ASSERT_NE(holder, nullptr);
  ClipPtr part;
  // Added while frame 2 is already shown, so it first runs at the goto below. part is captured by
  // reference and is filled in by then.
  figure->addFrameScript(2, [&] {
    if (part) part->gotoAndStop(3);
  });
  part = lib.createClip("looper");
  part->stop();
  holder->addChild(part);
  figure->gotoAndStop(2);
  EXPECT_EQ(part->currentFrame(), 3);
  EXPECT_EQ(figure->child<Clip>("holder"), holder);  // timeline children are not made again
  EXPECT_EQ(part->parent(), holder.get());

  struct Case {
    const char* name;
    std::function<void(Clip&, std::vector<int>&)> act;
    std::vector<int> ran;
    int frame;
    bool playing;
  };
  const std::vector<Case> cases = {
      {"stopped, sent to the same frame", [](Clip& c, auto&) { c.gotoAndStop(5); c.gotoAndStop(5); }, {5, 5}, 5, false},
      {"stopped, played from the same frame", [](Clip& c, auto&) { c.gotoAndStop(5); c.gotoAndPlay(5); }, {5, 5}, 5, true},
      {"nextFrame at the last frame only stops", [](Clip& c, auto&) { c.gotoAndPlay(6); c.nextFrame(); }, {6}, 6, false},
      {"prevFrame at frame 1 only stops", [](Clip& c, auto&) { c.prevFrame(); }, {}, 1, false},
      {"a frame's own script stopping there runs once",
       [](Clip& c, std::vector<int>& ran) {
         // Replaces the recorder on frame 3. Its goto targets the frame whose script is running,
         // which stops the clip without running the script again; from outside, the same goto
         // would add a second 3.
         c.addFrameScript(3, [&c, &ran] { ran.push_back(3); c.gotoAndStop(3); });
         c.gotoAndPlay(3);
       },
       {3}, 3, false},
  };
  for (const Case& k : cases) {
    CapturedDebugOutput log;
    ClipPtr c = lib.createClip("counter");
    std::vector<int> ran;
    // Set up before act, so act's own script for frame 3 replaces the recorder. Frame 1 was
    // entered on creation, before there was a recorder, so ran holds only what act causes.
    recordScripts(*c, ran);
    k.act(*c, ran);
    EXPECT_EQ(ran, k.ran) << k.name;
    EXPECT_EQ(c->currentFrame(), k.frame) << k.name;
    EXPECT_EQ(c->isPlaying(), k.playing) << k.name;
    EXPECT_FALSE(log.contains("keep jumping")) << k.name;
  }
}

TEST_F(TimelineTest, ScriptsRunOnPlayingIntoAFrameAndGotoInScriptActsInSameTick) {
  ClipPtr c = onStage("counter");
  int fours = 0;
  c->addEventListener("reachedFour", [&](Event&) { ++fours; });
  stage->tick();  // 2
  stage->tick();  // 3
  stage->tick();  // 4: dispatches
  EXPECT_EQ(fours, 1);
  stage->tick();  // 5
  stage->tick();  // 6: its script goes to "middle" (3) and stops, within this tick
  EXPECT_EQ(c->currentFrame(), 3);
  EXPECT_FALSE(c->isPlaying());
  stage->tick();
  EXPECT_EQ(c->currentFrame(), 3);
}

TEST_F(TimelineTest, NewClipHasRunFrameOneScript) {
  ClipPtr c = lib.createClip("stopper");
  EXPECT_FALSE(c->isPlaying());
  stage->addChild(c);
  stage->tick();
  EXPECT_EQ(c->currentFrame(), 1);
}

TEST_F(TimelineTest, MissingLabelIsReportedAndChangesNothing) {
  CapturedDebugOutput log;
  ClipPtr c = lib.createClip("counter");
  c->gotoAndStop(2);
  // A failed goto returns false without starting the clip: frame 2 and the stopped state both
  // remain.
  EXPECT_FALSE(c->gotoAndPlay("nowhere"));
  EXPECT_EQ(c->currentFrame(), 2);
  EXPECT_FALSE(c->isPlaying());
  EXPECT_TRUE(log.contains("nowhere"));
}

TEST_F(TimelineTest, SpansKeepIdentityAndAreRemovedWhenTheyEnd) {
  ClipPtr c = lib.createClip("holderClip");
  c->stop();
  EXPECT_EQ(c->getChildByName("holder"), nullptr);
  ASSERT_NE(c->getChildByName("early"), nullptr);

  c->gotoAndStop(2);
  auto holder = c->child<Clip>("holder");
  ASSERT_NE(holder, nullptr);
  // Held here so that the object can still be asked for its parent once the timeline has dropped
  // it.
  auto early = c->getChildByName("early");
  auto extra = std::make_shared<Sprite>();
  holder->addChild(extra);  // code puts something into the holder

  c->gotoAndStop(3);
  EXPECT_EQ(c->child<Clip>("holder"), holder);  // the same object, contents kept
  EXPECT_EQ(holder->numChildren(), 1);
  EXPECT_EQ(c->getChildByName("early"), nullptr);  // its span ended
  EXPECT_EQ(early->parent(), nullptr);
  auto late = c->getChildByName("late");
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(c->getChildIndex(late.get()), c->numChildren() - 1);  // stacked by depth

  c->gotoAndStop(5);
  EXPECT_EQ(c->getChildByName("holder"), nullptr);
  c->gotoAndStop(2);  // the span begins again: a fresh object
  auto again = c->child<Clip>("holder");
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, holder);
  // extra stayed in the old holder; nothing carries over into the object of a new span.
  EXPECT_EQ(again->numChildren(), 0);
}

TEST_F(TimelineTest, TweensMoveTimelineChildrenUntilCodeTakesOver) {
  ClipPtr c = lib.createClip("holderClip");
  auto mover = c->getChildByName("mover");
  c->gotoAndStop(3);
  // Frame 3 is halfway from frame 1 to the key at 5: x is half of 40, alpha half of the way from 1
  // to 0.
  EXPECT_DOUBLE_EQ(mover->x(), 20);
  EXPECT_DOUBLE_EQ(mover->alpha(), 0.5);
  mover->setY(7);  // code moves it: the timeline lets go
  c->gotoAndStop(5);
  // Setting only y released the whole child: x stays at 20, where the tween would have brought 40.
  EXPECT_DOUBLE_EQ(mover->x(), 20);
  EXPECT_DOUBLE_EQ(mover->y(), 7);

  ClipPtr other = lib.createClip("holderClip");
  auto taken = other->getChildByName("mover");
  other->removeChild(taken);  // taken off its timeline and put back: now code's
  other->addChild(taken);
  other->gotoAndStop(3);
  EXPECT_DOUBLE_EQ(taken->x(), 0);
}

TEST_F(TimelineTest, NestedClipsKeepTheirOwnPlayheads) {
  ClipPtr o = onStage("outer");
  auto inner = o->child<Clip>("inner");
  ASSERT_NE(inner, nullptr);
  // Puts inner on its last frame, so one tick must loop it to 1 while the stopped outer clip stays
  // where it is.
  inner->gotoAndPlay(3);
  o->stop();
  stage->tick();
  EXPECT_EQ(o->currentFrame(), 1);
  EXPECT_EQ(inner->currentFrame(), 1);  // looped on its own
  o->gotoAndPlay(3);
  stage->tick();
  EXPECT_EQ(o->currentFrame(), 4);
  EXPECT_EQ(inner->currentFrame(), 2);
}

TEST_F(TimelineTest, TimelineMasksLimitWhatShowsAndWhatHits) {
  ClipPtr w = onStage("window");
  auto scene = w->getChildByName("scene");
  auto pane = w->getChildByName("pane");
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->mask(), pane);
  EXPECT_TRUE(pane->isMask());
  // pane is 20 wide and high and placed at (10, 10), so it lets scene through from 10 to 30 both
  // ways.
  EXPECT_EQ(stage->hitTarget({15, 15}), scene.get());  // inside the pane
  EXPECT_EQ(stage->hitTarget({50, 50}), w.get());      // outside it: the view below, the clip's own child
  EXPECT_DOUBLE_EQ(w->width(), 100);
}

TEST_F(TimelineTest, OffStageClipsDoNotAdvance) {
  ClipPtr c = lib.createClip("looper");
  stage->tick();
  EXPECT_EQ(c->currentFrame(), 1);
}

// Adds its frame script in constructed, so a clip made by the library has it before its first
// tick. The script stops the clip on frame 2, so further ticks do not count again.
class Wink : public Clip {
 public:
  void constructed() override {
    addFrameScript(2, [this] { ++winks; stop(); });
  }
  int winks = 0;
};

TEST_F(TimelineTest, RegisteredClassesAndFrameScripts) {
  lib.registerClass<Wink>("looper");
  lib.registerFrameScript("counter", "end", [](Clip& c) { c.props().set("ended", true); });
  auto w = std::dynamic_pointer_cast<Wink>(onStage("looper"));
  ASSERT_NE(w, nullptr);
  stage->tick();
  stage->tick();
  EXPECT_EQ(w->winks, 1);
  EXPECT_EQ(w->currentFrame(), 2);

  lib.registerClass<Wink>("codeOnly");  // a class needs no data definition
  EXPECT_TRUE(lib.has("codeOnly"));
  EXPECT_NE(lib.createAs<Wink>("codeOnly"), nullptr);

  ClipPtr k = lib.createClip("counter");
  k->gotoAndStop("end");  // the code script replaces the data one (which would go to "middle")
  EXPECT_EQ(k->currentFrame(), 6);
  EXPECT_TRUE(k->props().flag("ended"));
}

TEST_F(TimelineTest, ScriptsThatJumpForeverAreCutOff) {
  CapturedDebugOutput log;
  ClipPtr c = lib.createClip("looper");
  // The two scripts send the clip to each other's frame, so the goto below returns only because
  // the chain is cut. They hold c by reference: a copy of the pointer inside the clip's own script
  // would keep the clip alive for good.
  c->addFrameScript(2, [&] { c->gotoAndStop(3); });
  c->addFrameScript(3, [&] { c->gotoAndStop(2); });
  c->gotoAndStop(2);
  EXPECT_TRUE(log.contains("keep jumping"));
}

}  // namespace
}  // namespace rt
