/*
 * Checks how pointer and key input reaches display objects: which object lies under a point, which
 * events follow from presses, moves and releases, and how dragging, button clips and text fields
 * respond. Hit tests ask the stage directly. The other tests feed input to the stage and call
 * tick() before they read the results. Many of them log each event as type, current object and
 * target, so one list shows both the order of events and the way they bubbled.
 */
#include <gtest/gtest.h>

#include "runtime/display/Shape.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "TestSprites.h"

namespace rt {
namespace {

// The corner given here becomes the sprite's position, so x() and y() start from it and local
// coordinates count from 0.
std::shared_ptr<Sprite> square(const std::string& name, double x, double y, double size = 100) {
  return testing::filledSprite(name, x, y, size, size);
}

// Keeps the stage and the log together. The recording listeners point back into this object, so it
// has to live until the last input has been handled.
struct PointerFixture {
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::vector<std::string> heard;
  // An entry such as "mouseUp stage<-a" means the stage heard an event aimed at a. The type
  // pointer is kept without copying the text, so it must outlive the listener; the event constants
  // do.
  void record(DisplayObject& o, const char* type) {
    o.addEventListener(type, [this, type](Event& e) {
      heard.push_back(std::string(type) + " " + e.currentTargetObject()->name() + "<-" + e.targetObject()->name());
    });
  }
  // The tick belongs to the click: the log is complete only after it.
  void clickAt(double x, double y) {
    stage->pointerDown(x, y);
    stage->pointerUp(x, y);
    stage->tick();
  }
};

TEST(PointerRouting, TableOfHitRules) {
  // The setup changes one thing about two overlapping squares, and expected is the name of
  // whatever the stage then finds at (50,50).
  struct Case {
    const char* name;
    std::function<void(Sprite& front, Sprite& back)> setup;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"topmost wins", [](Sprite&, Sprite&) {}, "front"},
      {"alpha 0 still hits (a fade cover blocks presses)", [](Sprite& f, Sprite&) { f.setAlpha(0); }, "front"},
      {"invisible never hits", [](Sprite& f, Sprite&) { f.setVisible(false); }, "back"},
      {"not mouse-enabled: the one below", [](Sprite& f, Sprite&) { f.setMouseEnabled(false); }, "back"},
      {"a mask elsewhere cuts the hit",
       [](Sprite& f, Sprite&) {
         // The mask reaches to (5,5), far short of the tested point, so front is cut away there
         // and the hit falls through to back.
         auto m = std::make_shared<Shape>();
         m->graphics().beginFill(0);
         m->graphics().drawRect(0, 0, 5, 5);
         f.setMask(m);
       },
       "back"},
      {"a mask covering the point lets it hit",
       [](Sprite& f, Sprite&) {
         auto m = std::make_shared<Shape>();
         // Large enough to contain the tested point, which shows that the previous case fails on
         // the mask's extent and not on having a mask.
         m->graphics().beginFill(0);
         m->graphics().drawRect(0, 0, 500, 500);
         f.setMask(m);
       },
       "front"},
      {"an explicit hit area replaces the drawing",
       [](Sprite& f, Sprite&) {
         // The point is (30,30) inside front, on its drawing but outside this 5 by 5 area. Since
         // the area takes the drawing's place, front is missed.
         auto area = std::make_shared<Sprite>();
         area->graphics().beginFill(0);
         area->graphics().drawRect(0, 0, 5, 5);
         area->setVisible(false);  // a hit area need not be shown
         f.setHitArea(area);
       },
       "back"},
      {"nothing but the stage", [](Sprite& f, Sprite& b) { f.setVisible(false); b.setVisible(false); }, "stage"},
  };
  for (const Case& c : cases) {
    // Built anew for each case because the setups leave flags, masks and hit areas behind. Back
    // covers 0..100 and front 20..120, so both contain (50,50).
    auto stage = std::make_shared<Stage>();
    stage->setName("stage");
    auto back = square("back", 0, 0);
    auto front = square("front", 20, 20);
    stage->addChild(back);
    stage->addChild(front);
    c.setup(*front, *back);
    EXPECT_EQ(stage->hitTarget({50, 50})->name(), c.expected) << c.name;
  }
}

TEST(PointerRouting, ChildrenFlagsAndNonInteractiveContent) {
  auto stage = std::make_shared<Stage>();
  auto button = std::make_shared<Sprite>();
  button->setName("button");
  auto face = std::make_shared<Shape>();  // shapes are never targets: the hit goes to the parent
  face->graphics().beginFill(0xff0000);
  face->graphics().drawCircle(50, 50, 40);
  auto label = std::make_shared<TextField>();  // labels let presses through to what they label
  label->setName("label");
  label->setBoxSize(60, 20);
  label->setPosition(20, 40);
  auto icon = square("icon", 70, 70, 20);
  button->addChild(face);
  button->addChild(label);
  button->addChild(icon);
  stage->addChild(button);

  // The circle has its centre at (50,50) and radius 40. This point is 35 away and inside; (5,5) is
  // about 64 away and outside, although it lies in the circle's bounding box for neither axis.
  EXPECT_EQ(stage->hitTarget({50, 15})->name(), "button");   // on the circle
  EXPECT_EQ(stage->hitTarget({30, 45})->name(), "button");   // on the label
  EXPECT_EQ(stage->hitTarget({75, 75})->name(), "icon");
  EXPECT_EQ(stage->hitTarget({5, 5}), stage.get());          // the circle's corner is empty
  // (75,75) is about 35 from the centre, so it lies on the face as well as on the icon. With the
  // children switched off the hit still counts, but for the button.
  button->setMouseChildren(false);
  EXPECT_EQ(stage->hitTarget({75, 75})->name(), "button");
  button->setMouseEnabled(false);  // and children off too: nothing here claims it
  EXPECT_EQ(stage->hitTarget({75, 75}), stage.get());
}

TEST(PointerEvents, ClickNeedsPressAndReleaseOnOneObjectAndReleaseReachesTheRoot) {
  PointerFixture f;
  f.stage->setName("stage");
  auto a = square("a", 0, 0), b = square("b", 200, 0);
  f.stage->addChild(a);
  f.stage->addChild(b);
  for (auto* o : {static_cast<DisplayObject*>(a.get()), static_cast<DisplayObject*>(b.get())}) {
    f.record(*o, events::kMouseDown);
    f.record(*o, events::kClick);
  }
  // The release is recorded on the stage alone, so each one gives a single entry whose target
  // shows where it was sent.
  f.record(*f.stage, events::kMouseUp);
  f.clickAt(50, 50);
  // The release is heard before the click that it completes.
  EXPECT_EQ(f.heard, (std::vector<std::string>{"mouseDown a<-a", "mouseUp stage<-a", "click a<-a"}));

  f.heard.clear();
  // Pressed on a and released over b: the release is aimed at b, and neither square gets a click.
  f.stage->pointerDown(50, 50);
  f.stage->pointerUp(250, 50);  // released on another object: no click
  f.stage->pointerDown(250, 50);
  f.stage->pointerUp(600, 400);  // released on nothing: sent to what was pressed, and no click
  // Here the press itself lands on the empty stage, so the release has no other object to go to.
  f.stage->pointerDown(600, 400);
  f.stage->pointerUp(600, 400);
  f.stage->tick();
  EXPECT_EQ(f.heard, (std::vector<std::string>{"mouseDown a<-a", "mouseUp stage<-b", "mouseDown b<-b",
                                               "mouseUp stage<-b", "mouseUp stage<-stage"}));
}

// A press handler that takes the pressed object away (a drawer panel refilled)
// must not leave the release to the stage alone: the containers that heard the
// press, the game's root among them, hear the release too, so drags end.
TEST(PointerEvents, AReleaseOverNothingFollowsWhatStandsOfThePressPath) {
  // Holds a reference to every level, so an object taken out of the tree by a handler stays alive
  // and can be put back or checked.
  struct Tree {
    std::shared_ptr<Sprite> root, drawer, panel, button;
  };
  struct Case {
    const char* name;
    std::function<void(Tree&)> onPress;
    std::vector<std::string> heard;
  };
  const std::vector<Case> cases = {
      {"the button stays", [](Tree&) {},
       {"mouseUp button<-button", "mouseUp panel<-button", "mouseUp drawer<-button", "mouseUp root<-button",
        "mouseUp stage<-button"}},
      {"the panel is refilled without it", [](Tree& t) { t.panel->removeChild(t.button.get()); },
       {"mouseUp panel<-panel", "mouseUp drawer<-panel", "mouseUp root<-panel", "mouseUp stage<-panel"}},
      {"the panel goes with it", [](Tree& t) { t.drawer->removeChild(t.panel.get()); },
       {"mouseUp drawer<-drawer", "mouseUp root<-drawer", "mouseUp stage<-drawer"}},
      {"the button stays, its parent goes",
       [](Tree& t) {
         // The button is taken out while the panel is detached, and then the panel returns. What
         // counts is the tree at the time of the release: the panel is the deepest object of the
         // press path that is still on the stage.
         t.drawer->removeChild(t.panel.get());
         t.panel->removeChild(t.button.get());
         t.drawer->addChild(t.panel);  // the panel is back, the button is not
       },
       {"mouseUp panel<-panel", "mouseUp drawer<-panel", "mouseUp root<-panel", "mouseUp stage<-panel"}},
      {"the whole root goes", [](Tree& t) { t.root->stage()->removeChild(t.root.get()); }, {"mouseUp stage<-stage"}},
  };
  for (const Case& c : cases) {
    PointerFixture f;
    f.stage->setName("stage");
    // Containers draw nothing themselves, so the button is the one thing that a press at (10,10)
    // can hit.
    auto container = [](const char* name) {
      auto s = std::make_shared<Sprite>();
      s->setName(name);
      return s;
    };
    Tree t{container("root"), container("drawer"), container("panel"), square("button", 0, 0, 50)};
    f.stage->addChild(t.root);
    t.root->addChild(t.drawer);
    t.drawer->addChild(t.panel);
    t.panel->addChild(t.button);
    // A braced list in a range-for needs one element type, and Stage and Sprite pointers differ,
    // hence the casts.
    for (DisplayObject* o : {static_cast<DisplayObject*>(f.stage.get()), static_cast<DisplayObject*>(t.root.get()),
                             static_cast<DisplayObject*>(t.drawer.get()), static_cast<DisplayObject*>(t.panel.get()),
                             static_cast<DisplayObject*>(t.button.get())}) {
      f.record(*o, events::kMouseUp);
      // No expected list contains a click, so recording it proves that a release over empty space
      // does not make one.
      f.record(*o, events::kClick);
    }
    // Runs in the middle of the press, after its path is known, and changes the tree before the
    // release arrives.
    t.button->addEventListener(events::kMouseDown, [&](Event&) { c.onPress(t); });
    f.stage->pointerDown(10, 10);
    f.stage->pointerUp(600, 400);
    f.stage->tick();
    EXPECT_EQ(f.heard, c.heard) << c.name;
  }
}

TEST(PointerEvents, OverOutAndRolls) {
  PointerFixture f;
  auto outer = square("outer", 0, 0, 200);
  auto inner = square("inner", 50, 50, 50);
  outer->addChild(inner);
  f.stage->addChild(outer);
  for (DisplayObject* o : {static_cast<DisplayObject*>(outer.get()), static_cast<DisplayObject*>(inner.get())}) {
    f.record(*o, events::kRollOver);
    f.record(*o, events::kRollOut);
  }
  // Recorded on inner alone: an outer entry here would mix with the rolls that the test is about.
  f.record(*inner, events::kMouseOut);
  f.stage->pointerMove(10, 10);
  f.stage->pointerMove(60, 60);   // into the child: outer is not rolled out
  // Back on outer, which was not left in the meantime: inner gets its mouseOut and rollOut, and
  // outer gets no second rollOver.
  f.stage->pointerMove(10, 10);
  f.stage->pointerMove(500, 400);
  f.stage->tick();
  EXPECT_EQ(f.heard, (std::vector<std::string>{
                         "rollOver outer<-outer", "rollOver inner<-inner", "mouseOut inner<-inner",
                         "rollOut inner<-inner", "rollOut outer<-outer"}));
  // The pointer ends up over inner, which has no button mode of its own; its parent's mode is
  // enough for the hand cursor.
  outer->setButtonMode(true);
  f.stage->pointerMove(60, 60);
  f.stage->tick();
  EXPECT_TRUE(f.stage->wantsHandCursor());
  // inner sits at x 50, so a pointer at 60 is 10 in its own coordinates.
  EXPECT_NEAR(inner->mouseX(), 10, 1e-9);
}

TEST(PointerEvents, WhatAHandlerChangesUnderThePointerIsPickedAfresh) {
  PointerFixture f;
  auto back = square("back", 0, 0);
  auto front = square("front", 0, 0);
  f.stage->addChild(back);
  f.stage->addChild(front);
  for (DisplayObject* o : {static_cast<DisplayObject*>(back.get()), static_cast<DisplayObject*>(front.get())}) {
    f.record(*o, events::kMouseOver);
    f.record(*o, events::kMouseDown);
  }
  // A move that is heard may change what lies under the pointer.
  const ListenerId hide = f.stage->addEventListener(events::kMouseMove, [&](Event&) { front->setVisible(false); });
  // The handler hides front while the move is being heard, so the rollover is worked out
  // afterwards and goes to back; front gets no entry.
  f.stage->pointerMove(10, 10);
  f.stage->tick();
  EXPECT_EQ(f.heard, (std::vector<std::string>{"mouseOver back<-back"}));
  // Left in place, it would hide front again on the next move and spoil the second half.
  f.stage->removeEventListener(hide);

  // So may the rollover of a press at a new point.
  f.heard.clear();
  front->setVisible(true);
  // Moves off both squares first, so that the press below arrives at a new point and has to roll
  // over front before it goes down.
  f.stage->pointerMove(500, 400);
  // Front has had its mouseOver when this hides it. The press then looks again at what lies there
  // and goes to back, not to the object it first rolled over.
  front->addEventListener(events::kRollOver, [&](Event&) { front->setVisible(false); });
  f.stage->pointerDown(20, 20);
  f.stage->tick();
  EXPECT_EQ(f.heard, (std::vector<std::string>{"mouseOver front<-front", "mouseDown back<-back"}));
}

TEST(PointerRouting, PicksThroughTurnedAndScaledParents) {
  auto stage = std::make_shared<Stage>();
  // A point (u,v) of the target goes to (10 + u, v/2) in outer, and from there to (300 - v, 120 +
  // 2u) on the stage: the quarter turn swaps the axes, and the two scales cancel out for v.
  auto outer = std::make_shared<Sprite>();
  outer->setPosition(300, 100);
  outer->setRotation(90);
  outer->setScale(2);
  auto inner = std::make_shared<Sprite>();
  inner->setPosition(10, 0);
  inner->setScaleY(0.5);
  auto target = square("target", 0, 0, 20);
  inner->addChild(target);
  outer->addChild(inner);
  stage->addChild(outer);
  // Through both parents the target covers x 280..300 and y 120..160.
  for (Point p : {Point{290, 130}, Point{282, 158}, Point{298, 122}})
    EXPECT_EQ(stage->hitTarget(p), target.get()) << p.x << "," << p.y;
  // Each point misses by 5 across a different edge: right, bottom, left, top.
  for (Point p : {Point{305, 130}, Point{290, 165}, Point{275, 130}, Point{290, 115}})
    EXPECT_EQ(stage->hitTarget(p), stage.get()) << p.x << "," << p.y;
  // Local (19,19) becomes (281,158), just inside the far corner, so picking must agree with
  // localToGlobal.
  EXPECT_EQ(stage->hitTarget(target->localToGlobal({19, 19})), target.get());
}

TEST(PointerEvents, ButtonClipsFollowThePointerByTheirStateLabels) {
  SymbolLibrary lib;
  // The stop on frame 1 holds a clip on "_up". Without it the ticks below would move both clips
  // through their frames, and the labels would say nothing about the pointer.
  lib.loadJson(R"({"symbols": {"mute": {"labels": {"_up": 1, "_over": 2, "_down": 3}, "scripts": {"1": "stop"},
      "shape": [{"rect": [0, 0, 50, 50], "fill": "#0a0"}]}}})", "buttons.json");
  auto stage = std::make_shared<Stage>();
  ClipPtr button = lib.createClip("mute");
  ClipPtr plain = lib.createClip("mute");  // the same clip without button mode stays put
  plain->setX(100);
  button->setButtonMode(true);
  stage->addChild(button);
  stage->addChild(plain);
  std::vector<std::string> seen;
  // Sends any of the three pointer actions at y 10, ticks, and notes both clips' labels, so each
  // entry reads button/plain.
  auto move = [&](double x, void (Stage::*action)(double, double)) {
    (stage.get()->*action)(x, 10);
    stage->tick();
    seen.push_back(button->currentLabel() + "/" + plain->currentLabel());
  };
  move(10, &Stage::pointerMove);
  move(10, &Stage::pointerDown);
  move(300, &Stage::pointerMove);  // dragged off while held
  move(10, &Stage::pointerMove);   // and back: pressed again
  move(10, &Stage::pointerUp);
  // The pointer is now on the plain clip, which spans x 100..150. It stays on "_up", while the
  // button goes back to its own "_up" because it was left.
  move(110, &Stage::pointerMove);
  EXPECT_EQ(seen, (std::vector<std::string>{"_over/_up", "_down/_up", "_up/_up", "_down/_up", "_over/_up", "_up/_up"}));
}

TEST(Dragging, KeepsTheGrabOffsetStaysInBoundsAndFindsTheDropTarget) {
  auto stage = std::make_shared<Stage>();
  auto tray = square("tray", 300, 300, 100);
  auto layer = std::make_shared<Sprite>();
  layer->setScale(2);  // dragging works in the parent's space
  auto ticket = square("ticket", 10, 10, 20);
  layer->addChild(ticket);
  stage->addChild(tray);
  stage->addChild(layer);

  // With false the ticket keeps its distance from the pointer. The rectangle limits the ticket's x
  // and y in its parent's units, not in stage pixels.
  ticket->addEventListener(events::kMouseDown, [&](Event&) { ticket->startDrag(false, Rect{0, 0, 200, 160}); });
  // Listens on the stage because the release bubbles up to it whatever lies under the pointer.
  stage->addEventListener(events::kMouseUp, [&](Event&) { ticket->stopDrag(); });
  stage->pointerDown(30, 30);  // 10 units into the ticket, in the layer's units 5
  // (130,90) is (65,45) in the layer; less the grab offset of 5 this gives (60,40).
  stage->pointerMove(130, 90);
  stage->tick();
  EXPECT_DOUBLE_EQ(ticket->x(), 60);
  EXPECT_DOUBLE_EQ(ticket->y(), 40);
  EXPECT_EQ(stage->dragged(), ticket.get());

  // Unclamped, both coordinates would be 2000/2 - 5 = 995.
  stage->pointerMove(2000, 2000);  // clamped to the rectangle for its origin
  stage->tick();
  EXPECT_DOUBLE_EQ(ticket->x(), 200);
  EXPECT_DOUBLE_EQ(ticket->y(), 160);

  // The ticket comes to (170,160), which covers 340..380 by 320..360 on the stage. The pointer is
  // therefore on the ticket too, and the search for a drop target has to pass over it to find the
  // tray.
  stage->pointerMove(350, 350);  // over the tray; the ticket itself is not the target
  stage->pointerUp(350, 350);
  stage->tick();
  EXPECT_EQ(stage->dragged(), nullptr);
  EXPECT_EQ(ticket->dropTarget(), tray.get());
}

TEST(Keyboard, FocusTypingLimitsAndAllowedCharacters) {
  auto stage = std::make_shared<Stage>();
  auto field = std::make_shared<TextField>();
  field->setType(TextFieldType::Input);
  field->setBoxSize(100, 20);
  field->setMaxChars(5);
  field->setRestrict("A-Za-z ");
  stage->addChild(field);
  int changes = 0, keys = 0;
  field->addEventListener(events::kChange, [&](Event&) { ++changes; });
  // Adds up key codes instead of counting, so the total of 8 shows that Backspace was the one key
  // heard and that typed text sends no key-down.
  field->addEventListener(events::kKeyDown, [&](Event& e) { keys += e.as<KeyEvent>()->keyCode(); });

  // Must come before the typing, since text and keys go to the object with the focus.
  stage->pointerDown(10, 10);  // a press on the field gives it the focus
  stage->textInput("Ab3c de!f");
  stage->keyDown(8);
  stage->tick();
  EXPECT_EQ(stage->focus(), field.get());
  EXPECT_EQ(field->text(), "Abc ");  // 3 and ! refused, then 5 characters reached, then a Backspace
  // One change for the whole typed string and one for the Backspace, not one per character.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(keys, 8);

  struct Case {
    const char* restrict;
    uint32_t c;
    bool allowed;
  };
  // An empty rule allows everything, a leading ^ excludes what follows, a ^ later on takes
  // characters back out of a range, and a backslash makes the hyphen literal. The last case is an
  // accented letter, which A-Z does not cover.
  for (const Case& c : std::vector<Case>{{"", '#', true}, {"0-9", '5', true}, {"0-9", 'a', false},
                                          {"^0-9", 'a', true}, {"^0-9", '5', false}, {"a-z^q", 'q', false},
                                          {"\\-", '-', true}, {"A-Z", 0xe9, false}}) {
    // The field is reused, so each rule has to replace the one before it completely.
    field->setRestrict(c.restrict);
    EXPECT_EQ(field->allows(c.c), c.allowed) << c.restrict << " " << c.c;
  }
}

}  // namespace
}  // namespace rt
