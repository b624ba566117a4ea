#include <gtest/gtest.h>

#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolLibrary.h"
#include "TestSprites.h"

// The game's own patterns of tearing things down from inside their handlers.
// These run clean under AddressSanitizer only if nothing touches freed memory.

namespace rt {
namespace {

std::shared_ptr<Sprite> pad(double x, double y) { return testing::filledSprite("pad", x, y, 40, 40); }

// A menu screen holding its frame; the frame holds the button that closes it.
struct Menu {
  std::shared_ptr<Sprite> frame = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> button = pad(0, 0);
  int closed = 0;
  explicit Menu(Stage& stage) {
    frame->addChild(button);
    stage.addChild(frame);
    button->addEventListener(events::kClick, [this](Event& e) { close(e); }, this);
    button->addEventListener(events::kMouseUp, [this](Event&) { ++closed; }, this);
  }
  void close(Event& e) {
    button->removeListenersOf(this);
    frame->removeFromParent();
    frame.reset();
    button.reset();  // the last references to the object whose listener is running
    ++closed;
    EXPECT_EQ(e.type(), events::kClick);  // the event itself outlives them
  }
};

TEST(Lifetime, ButtonPressRemovesItsOwnMenuFrame) {
  auto stage = std::make_shared<Stage>();
  Menu menu(*stage);
  int stageHeard = 0;
  stage->addEventListener(events::kClick, [&](Event&) { ++stageHeard; });
  stage->pointerDown(10, 10);
  stage->pointerUp(10, 10);
  stage->tick();
  EXPECT_EQ(menu.closed, 2);  // the release, then the click
  EXPECT_EQ(stageHeard, 1);   // the click still bubbles along the path fixed before it began
  EXPECT_EQ(stage->numChildren(), 0);
  stage->pointerMove(12, 12);  // the pointer was over the freed button
  stage->tick();
}

// A day loop running on a per-frame handler; the last frame of the day
// destroys the loop itself, handler, display and all.
struct DayLoop {
  std::shared_ptr<Sprite> view = std::make_shared<Sprite>();
  std::unique_ptr<DayLoop>* self;
  int* frames;
  DayLoop(Stage& stage, std::unique_ptr<DayLoop>* owner, int* counter) : self(owner), frames(counter) {
    stage.addChild(view);
    view->addEventListener(events::kEnterFrame, [this](Event&) { onFrame(); }, this);
  }
  ~DayLoop() {
    view->removeListenersOf(this);
    view->removeFromParent();
  }
  void onFrame() {
    if (++*frames == 3) self->reset();  // deletes `this` while its handler runs
  }
};

TEST(Lifetime, PerFrameHandlerDestroysTheLoopRunningIt) {
  auto stage = std::make_shared<Stage>();
  int frames = 0;
  std::unique_ptr<DayLoop> loop;
  loop = std::make_unique<DayLoop>(*stage, &loop, &frames);
  for (int i = 0; i < 5; ++i) stage->tick();
  EXPECT_EQ(loop, nullptr);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(stage->numChildren(), 0);
}

TEST(Lifetime, ContainerDroppedByARemovedHandlerOfItsChild) {
  auto holder = std::make_shared<Sprite>();
  auto kid = pad(0, 0);
  holder->addChild(kid);
  std::weak_ptr<Sprite> watch = holder;
  kid->addEventListener(events::kRemoved, [&](Event&) { holder.reset(); });
  Sprite* raw = holder.get();  // no other reference keeps it alive while its children leave
  raw->removeChildren();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(kid->parent(), nullptr);
}

TEST(Lifetime, ChildrenOutlivingTheirStage) {
  auto root = pad(0, 0);
  {
    auto stage = std::make_shared<Stage>();
    stage->addChild(root);
  }
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(root->stage(), nullptr);
  EXPECT_FALSE(root->removeFromParent());
}

TEST(Lifetime, DispatcherDestroyedByItsOwnListener) {
  auto owner = std::make_unique<EventDispatcher>();
  int later = 0;
  owner->addEventListener("quit", [&](Event&) { owner.reset(); });
  owner->addEventListener("quit", [&](Event&) { ++later; });
  owner->dispatchEvent("quit");
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(later, 0);  // the rest of a destroyed dispatcher's listeners are skipped
}

TEST(Lifetime, DeferredReleaseKeepsAnObjectUntilTheTickEnds) {
  auto stage = std::make_shared<Stage>();
  auto doomed = pad(0, 0);
  std::weak_ptr<Sprite> watch = doomed;
  stage->addChild(doomed);
  bool aliveAtLaterHandler = false;
  doomed->addEventListener(events::kEnterFrame, [&](Event&) {
    doomed->removeFromParent();
    stage->deferRelease(std::move(doomed));
  });
  auto later = std::make_shared<Sprite>();
  later->addEventListener(events::kEnterFrame, [&](Event&) { aliveAtLaterHandler = !watch.expired(); });
  stage->tick();
  EXPECT_TRUE(aliveAtLaterHandler);
  EXPECT_TRUE(watch.expired());
}

TEST(Lifetime, ClipsDestroyedByFrameScriptsDuringTheClipStep) {
  SymbolLibrary lib;
  lib.loadJson(R"({"symbols": {"blink": {"frames": 2}, "pair": {"frames": 2,
      "children": [{"name": "a", "symbol": "blink"}, {"name": "b", "symbol": "blink"}]}}})", "lifetime-test");
  auto stage = std::make_shared<Stage>();
  ClipPtr pair = lib.createClip("pair");
  stage->addChild(pair);
  auto a = pair->child<Clip>("a");
  auto b = pair->child<Clip>("b");
  // On frame 2 the parent removes itself and its sibling-to-be-advanced: later clips of the step are skipped.
  pair->addFrameScript(2, [&] {
    pair->removeFromParent();
    pair.reset();
  });
  a->addFrameScript(2, [&] { ADD_FAILURE() << "a clip taken off the stage must not advance"; });
  std::weak_ptr<Clip> watchA = a, watchB = b;
  a.reset();
  b.reset();
  stage->tick();
  EXPECT_TRUE(watchA.expired());
  EXPECT_TRUE(watchB.expired());

  // A clip whose own frame script drops the last reference to it.
  ClipPtr self = lib.createClip("blink");
  stage->addChild(self);
  std::weak_ptr<Clip> watch = self;
  self->addFrameScript(2, [&] {
    stage->removeChild(self);
    self.reset();
  });
  stage->tick();
  EXPECT_TRUE(watch.expired());
}

TEST(Lifetime, ObjectsFreedWhilePressedDraggedFocusedOrMasked) {
  auto stage = std::make_shared<Stage>();
  auto thing = pad(0, 0);
  auto mask = pad(0, 0);
  thing->setMask(mask);
  stage->addChild(thing);
  thing->addEventListener(events::kMouseDown, [&](Event&) {
    thing->startDrag();
    stage->setFocus(thing.get());
    thing->removeFromParent();
    thing.reset();
  });
  stage->pointerDown(5, 5);
  stage->pointerMove(30, 30);
  stage->pointerUp(30, 30);
  stage->keyDown(65);
  stage->tick();
  EXPECT_EQ(stage->dragged(), nullptr);
  EXPECT_EQ(stage->focus(), nullptr);
  EXPECT_FALSE(mask->isMask());
}

}  // namespace
}  // namespace rt
