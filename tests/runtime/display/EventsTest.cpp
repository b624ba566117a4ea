/*
 * Checks event dispatch on sprites and on a plain dispatcher: the order of phases, who hears an
 * event, and what listeners may change while it is under way. Listeners append to a list of
 * strings, and each test compares that list with the exact expected order. The route is settled
 * when dispatch begins, so moving the target affects the next event and not the current one.
 * Listener changes follow a different rule: a removal counts at once, an addition from the next
 * dispatch.
 */
#include <gtest/gtest.h>

#include "runtime/display/Sprite.h"

namespace rt {
namespace {

// Three nested sprites, top over mid over leaf, with a shared log. Listeners made by listen() keep
// a pointer to this object, so it must stay in place and outlive every dispatch.
struct Chain {
  std::shared_ptr<Sprite> top = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> mid = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> leaf = std::make_shared<Sprite>();
  std::vector<std::string> heard;
  Chain() {
    top->setName("top");
    mid->setName("mid");
    leaf->setName("leaf");
    top->addChild(mid);
    mid->addChild(leaf);
  }
  // Entries carry the name, a ":capture" mark and the phase number, so "mid@3" is a bubbling
  // listener on mid.
  void listen(Sprite& s, bool capture) {
    s.addEventListener("ping", [this, &s, capture](Event& e) {
      heard.push_back(s.name() + (capture ? ":capture" : "") + "@" + std::to_string(static_cast<int>(e.phase())));
    }, nullptr, capture);
  }
};

TEST(Events, PhasesRunCaptureTargetBubble) {
  Chain c;
  // Six listeners are added but five are heard: the capture listener on leaf stays silent because
  // leaf is the target itself.
  for (Sprite* s : {c.top.get(), c.mid.get(), c.leaf.get()}) {
    c.listen(*s, true);
    c.listen(*s, false);
  }
  Event e("ping", true);
  c.leaf->dispatchEvent(e);
  EXPECT_EQ(c.heard, (std::vector<std::string>{"top:capture@1", "mid:capture@1", "leaf@2", "mid@3", "top@3"}));
  // The phase is reset once dispatch ends, while the target can still be read.
  EXPECT_EQ(e.phase(), EventPhase::None);
  EXPECT_EQ(e.target(), c.leaf.get());

  // Without bubbling the ancestors' capture listeners still run; what drops out is the way back
  // up.
  c.heard.clear();
  Event quiet("ping", false);
  c.leaf->dispatchEvent(quiet);
  EXPECT_EQ(c.heard, (std::vector<std::string>{"top:capture@1", "mid:capture@1", "leaf@2"}));
}

TEST(Events, PathIsFixedBeforeListenersRun) {
  Chain c;
  auto elsewhere = std::make_shared<Sprite>();
  // By the time this returns, leaf has left mid, yet mid must still hear the event because it was
  // on the path at the start.
  c.leaf->addEventListener("ping", [&](Event&) {
    // Moving the target mid-dispatch changes neither who hears this event...
    elsewhere->addChild(c.leaf);
    c.heard.push_back("leaf");
  });
  c.mid->addEventListener("ping", [&](Event& e) {
    c.heard.push_back(std::string("mid sees target ") + e.targetObject()->name());
  });
  elsewhere->addEventListener("ping", [&](Event&) { c.heard.push_back("elsewhere"); });
  Event e("ping", true);
  c.leaf->dispatchEvent(e);
  EXPECT_EQ(c.heard, (std::vector<std::string>{"leaf", "mid sees target leaf"}));
  c.heard.clear();
  Event again("ping", true);
  c.leaf->dispatchEvent(again);  // ...but the next one takes the new path
  EXPECT_EQ(c.heard, (std::vector<std::string>{"leaf", "elsewhere"}));
}

TEST(Events, ListenersChangedDuringDispatch) {
  Sprite s;
  std::vector<std::string> heard;
  // Declared ahead of the first listener, which captures it by reference: the real id is assigned
  // further down, before the first dispatch reads it.
  ListenerId second = 0;
  s.addEventListener("go", [&](Event&) {
    heard.push_back("first");
    s.removeEventListener(second);  // removed before its turn: not called
    s.addEventListener("go", [&](Event&) { heard.push_back("late"); });  // heard from the next dispatch
  });
  second = s.addEventListener("go", [&](Event&) { heard.push_back("second"); });
  s.dispatchEvent("go");
  EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
  heard.clear();
  // This dispatch adds another "late" listener, which is again too new to be heard, so "late"
  // appears once and not twice.
  s.dispatchEvent("go");
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST(Events, OwnerKeyedListenersAreUniqueAndRemovableByOwner) {
  EventDispatcher d;  // not a display object
  int owner = 0, calls = 0;
  const ListenerId id1 = d.addEventListener("tick", [&](Event&) { ++calls; }, &owner);
  // With the same type and owner the existing id comes back and the first handler stays. A
  // replaced handler would make the count 100, and two handlers 101.
  const ListenerId id2 = d.addEventListener("tick", [&](Event&) { calls += 100; }, &owner);
  EXPECT_EQ(id1, id2);
  d.addEventListener("other", [&](Event&) { ++calls; }, &owner);
  d.dispatchEvent("tick");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(d.removeEventListener("tick", &owner));
  EXPECT_FALSE(d.removeEventListener("tick", &owner));
  // Removing by type and owner leaves the owner's listeners for other types alone;
  // removeListenersOf then clears those too.
  EXPECT_TRUE(d.hasEventListener("other", &owner));
  d.removeListenersOf(&owner);
  EXPECT_FALSE(d.hasEventListener("other"));
}

TEST(Events, StopPropagationAndPriorities) {
  Chain c;
  std::vector<std::string> heard;
  c.leaf->addEventListener("ping", [&](Event& e) { heard.push_back("low"); e.stopPropagation(); }, nullptr, false, 0);
  // Added second but run first, as priority 5 comes before 0. The listener on mid is cut off by
  // stopPropagation in the other one.
  c.leaf->addEventListener("ping", [&](Event&) { heard.push_back("high"); }, nullptr, false, 5);
  c.mid->addEventListener("ping", [&](Event&) { heard.push_back("mid"); });
  Event e("ping", true);
  c.leaf->dispatchEvent(e);
  EXPECT_EQ(heard, (std::vector<std::string>{"high", "low"}));

  heard.clear();
  // Clears "high" and "low" but not the listener on mid, so its absence below shows that
  // stopImmediatePropagation ends bubbling as well as the rest of leaf's listeners.
  c.leaf->removeAllEventListeners();
  c.leaf->addEventListener("ping", [&](Event& ev) { heard.push_back("a"); ev.stopImmediatePropagation(); });
  c.leaf->addEventListener("ping", [&](Event&) { heard.push_back("b"); });
  Event e2("ping", true);
  c.leaf->dispatchEvent(e2);
  EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
}

TEST(Events, ReentrantDispatchCloneAndText) {
  Chain c;
  std::vector<std::string> heard;
  c.mid->addEventListener("outer", [&](Event& e) {
    heard.push_back("outer at " + e.currentTargetObject()->name());
    Event inner("inner", true);
    // Goes up through mid, which has no listener for it, to top, and finishes before the outer
    // listener continues.
    c.leaf->dispatchEvent(inner);
    // The outer event's routing survives the inner dispatch.
    heard.push_back("outer still at " + e.currentTargetObject()->name());
  });
  c.top->addEventListener("inner", [&](Event& e) { heard.push_back("inner from " + e.targetObject()->name()); });
  Event outer("outer", true, true);
  c.leaf->dispatchEvent(outer);
  EXPECT_EQ(heard, (std::vector<std::string>{"outer at mid", "inner from leaf", "outer still at mid"}));

  // The copy takes the type and flags but not the routing: outer has a target by now, its clone
  // has none.
  auto copy = outer.clone();
  EXPECT_EQ(copy->type(), "outer");
  EXPECT_TRUE(copy->bubbles());
  EXPECT_TRUE(copy->cancelable());
  EXPECT_EQ(copy->target(), nullptr);
  EXPECT_NE(outer.toString().find("type=\"outer\""), std::string::npos);

  PointerEvent pe("click", true, {3, 4});
  auto pc = pe.clone();
  // A clone must keep its derived type. ASSERT ends the test here on failure, since the next line
  // dereferences the pointer.
  ASSERT_NE(pc->as<PointerEvent>(), nullptr);
  EXPECT_DOUBLE_EQ(pc->as<PointerEvent>()->stageY(), 4);

  // Only cancelable events can have their default prevented.
  Sprite s;
  s.addEventListener("x", [](Event& e) { e.preventDefault(); });
  Event cancelable("x", false, true), fixed("x");
  // The return value is false when the default was prevented. The second event is not cancelable,
  // so the same listener has no effect on it.
  EXPECT_FALSE(s.dispatchEvent(cancelable));
  EXPECT_TRUE(s.dispatchEvent(fixed));
}

}  // namespace
}  // namespace rt
