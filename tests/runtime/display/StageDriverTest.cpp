/*
 * Builds one small display tree on a headless stage and questions the stage driver about it: which
 * object a path names, whether a condition holds, how long a wait took, where a drag ends and what
 * the dump lists. The fixture makes the tree afresh for a test, which then hides, moves, covers or
 * marks parts of it. Indexes such as ok[2] or children[4] follow from the order in which SetUp
 * adds children, so inserting an object in the middle shifts them. The coordinates are simple
 * enough to work out presses and covers by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "runtime/display/Clip.h"
#include "runtime/display/HeadlessStage.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "support/HeadlessTest.h"
#include "TestSprites.h"

namespace rt {
namespace {

using testing::filledSprite;

// An unnamed root, as the game's is, holding:
//   menu               ok, ok (a decoy that takes no presses),
//                      (unnamed <slotCard>) > new_btn, slot2 <slotCard> > new_btn,
//                      title (a text field), btn <sample_button>
//   shelf (hidden)     new_btn, later
class StageDriverTest : public HeadlessTest {
 protected:
  // The order of the addChild calls is relied on below: under the menu ok is 0, the decoy 1, the
  // unnamed card 2, slot2 3, the title 4 and the button 5; under the root the menu is 0 and the
  // shelf 1.
  void SetUp() override {
    library.loadFile(SymbolLibrary::assetDirectory() + "/symbols/runtime_samples.json");
    auto root = std::make_shared<Sprite>();
    headless.stage().addChild(root);
    menu = filledSprite("menu", 0, 0, 400, 300);
    root->addChild(menu);
    ok = filledSprite("ok", 100, 100, 40, 20);
    decoy = filledSprite("ok", 0, 0, 10, 10);
    // The decoy stays shown, so it still counts when a path asks for ok, even though it takes no
    // press.
    decoy->setMouseEnabled(false);
    menu->addChild(ok);
    menu->addChild(decoy);
    auto card = std::make_shared<Sprite>();
    card->setSymbolName("slotCard");
    first = filledSprite("new_btn", 200, 10, 30, 30);
    card->addChild(first);
    menu->addChild(card);
    auto slot2 = std::make_shared<Sprite>();
    slot2->setName("slot2");
    slot2->setSymbolName("slotCard");
    second = filledSprite("new_btn", 200, 60, 30, 30);
    slot2->addChild(second);
    menu->addChild(slot2);
    title = std::make_shared<TextField>();
    title->setName("title");
    title->setText("Day 1");
    menu->addChild(title);
    button = library.createClip("sample_button");
    // A fatal failure in SetUp makes googletest skip the test body, so no test goes on to use a
    // null button.
    ASSERT_NE(button, nullptr);
    button->setName("btn");
    button->setPosition(300, 200);
    menu->addChild(button);
    shelf = filledSprite("shelf", 0, 0, 10, 10);
    // Hiding the shelf alone is enough: its two children are not hidden themselves, yet they must
    // count as unseen until the shelf is shown.
    shelf->setVisible(false);
    hiddenBtn = filledSprite("new_btn", 0, 0, 5, 5);
    later = filledSprite("later", 0, 0, 5, 5);
    shelf->addChild(hiddenBtn);
    shelf->addChild(later);
    root->addChild(shelf);
  }

  SymbolLibrary library;
  std::shared_ptr<Sprite> menu, ok, decoy, first, second, shelf, hiddenBtn, later;
  std::shared_ptr<TextField> title;
  ClipPtr button;
};

TEST_F(StageDriverTest, PathsDescendThroughUnnamedLinksAndSeeOnlyWhatIsShown) {
  struct Case {
    const char* path;
    DisplayObject* expected;
    const char* error;  // a fragment of the failure, when nothing is expected
  };
  // A row holds either the object its path must give or a piece of the reason for failing. Two
  // sprites named ok are shown, so index 2 gives the decoy and index 3 fails. Both cards carry the
  // symbol slotCard and hold a new_btn, so there the index picks from two matches in tree order.
  const Case cases[] = {
      {"menu", menu.get(), nullptr},
      {"slot2.new_btn", second.get(), nullptr},             // a grandchild, found by descent
      {"menu.slot2.new_btn", second.get(), nullptr},
      {"<slotCard>.new_btn[1]", first.get(), nullptr},       // the unnamed card, by its symbol
      {"<sample_button>", button.get(), nullptr},
      {"btn.label", button->findByPath("label").get(), nullptr},
      {"ok[2]", decoy.get(), nullptr},                       // tree order: the decoy is added second
      {"later", nullptr, "no shown object \"later\""},       // under a hidden ancestor
      {"shelf.new_btn", nullptr, "no shown object"},
      {"ok[3]", nullptr, "only 2 shown objects match"},
      {"new_btn", nullptr, "names 2 shown objects"},          // the hidden third one does not count
      {"<slotCard>", nullptr, "names 2 shown objects"},
      {"menu.nothing", nullptr, "no shown object"},
      {"a..b", nullptr, "bad path"},
      {"menu.", nullptr, "bad path"},
      {"[2]", nullptr, "bad path"},
      {"ok[0]", nullptr, "bad path"},
      {"ok[x]", nullptr, "bad path"},
      {"<>", nullptr, "bad path"},
      {"<slotCard", nullptr, "bad path"},
      {"menu]", nullptr, "bad path"},
  };
  for (const Case& c : cases) {
    const PathMatch m = headless.driver().resolve(c.path);
    // The object is compared in failing rows too: an error message that came with a guessed object
    // would not pass.
    EXPECT_EQ(m.object.get(), c.expected) << c.path << ": " << m.error;
    if (c.error) {
      EXPECT_NE(m.error.find(c.error), std::string::npos) << c.path << ": " << m.error;
    }
  }
}

TEST_F(StageDriverTest, AnAmbiguousPathListsEachCandidateByAPathThatNamesIt) {
  const PathMatch m = headless.driver().resolve("new_btn");
  ASSERT_TRUE(m.ambiguous);
  // The unnamed card shows as its symbol; as that alone matches both cards, an index makes it one.
  EXPECT_NE(m.error.find("\n  menu.<slotCard>.new_btn[1]\n"), std::string::npos) << m.error;
  // The line breaks on both sides belong to the match, so this also fails if slot2's path gains an
  // index. It needs none, as the name slot2 already tells the two cards apart.
  EXPECT_NE(m.error.find("\n  menu.slot2.new_btn\n"), std::string::npos) << m.error;
  EXPECT_NE(m.error.find("[N]"), std::string::npos);
  // A round trip: the path written for a candidate must resolve to that same object, or the list
  // would be no help in choosing one.
  for (const auto& candidate : m.matches) {
    EXPECT_EQ(headless.driver().resolve(StagePath::of(*candidate)).object, candidate);
  }
  // With two matches find gives null and click refuses; neither settles for the first in tree
  // order.
  EXPECT_EQ(headless.find("new_btn"), nullptr);
  EXPECT_FALSE(headless.click("ok"));
  EXPECT_TRUE(headless.log().contains("names 2 shown objects"));
}

TEST_F(StageDriverTest, ConditionsSayWhatTheyFoundAndWhichAnswersNoWaitCanChange) {
  // Leaves the clip stopped on the label over, so "@over" and "stopped" hold while "@down" and
  // "playing" do not.
  button->gotoAndStop("over");
  struct Case {
    const char* path;
    const char* condition;
    bool holds;
    bool settled;
    const char* detail;
  };
  // A settled answer is one that more ticks cannot change. Two shown sprites named ok settle
  // "visible" as false, since the path names no single object, while "hidden" stays open because
  // both may yet disappear. A well-formed path that matches nothing shown, such as ok[3], already
  // counts as hidden.
  const Case cases[] = {
      {"slot2.new_btn", "visible", true, false, ""},
      {"later", "visible", false, false, "no shown object"},
      {"later", "hidden", true, false, ""},
      {"ok[3]", "hidden", true, false, ""},
      {"ok", "hidden", false, false, "names 2"},
      {"ok", "visible", false, true, "names 2"},
      {"a..b", "hidden", false, true, "bad path"},
      {"btn", "@over", true, false, ""},
      {"btn", "@down", false, false, "label \"over\""},
      {"menu", "@over", false, true, "no clip"},
      {"btn", "stopped", true, false, ""},
      {"btn", "playing", false, false, "stopped at frame"},
      {"menu", "stopped", false, true, "no clip"},
      {"title", "=Day 1", true, false, ""},
      {"title", "=Day 2", false, false, "shows \"Day 1\""},
      {"menu", "=Day 1", false, true, "no text field"},
  };
  for (const Case& c : cases) {
    auto condition = StageCondition::parse(c.condition, nullptr);
    // Fatal, because the condition is dereferenced right after.
    ASSERT_TRUE(condition) << c.condition;
    const ConditionCheck r = headless.driver().check(c.path, *condition);
    EXPECT_EQ(r.holds, c.holds) << c.path << " " << c.condition << ": " << r.detail;
    EXPECT_EQ(r.settled, c.settled) << c.path << " " << c.condition;
    EXPECT_NE(r.detail.find(c.detail), std::string::npos) << c.path << " " << c.condition << ": " << r.detail;
  }
  // An unknown word must be refused with a reason that lists words which would be accepted.
  std::string why;
  EXPECT_FALSE(StageCondition::parse("shown", &why));
  EXPECT_NE(why.find("visible, hidden"), std::string::npos);
}

// A clip's frame holds state that no label names: the three tests read it,
// and a frame asked of what is no clip is an answer no wait can change.
TEST_F(StageDriverTest, FrameConditionsReadAClipsFrameWithoutLabels) {
  // The sample button has three frames, so stopping on 2 leaves a frame on either side for the
  // comparisons to miss.
  button->gotoAndStop(2);
  struct Case {
    const char* condition;
    bool holds;
    bool settled;
  };
  const Case cases[] = {
      {"frame=2", true, false},  {"frame=3", false, false},  {"frame>=2", true, false}, {"frame>=3", false, false},
      {"frame<=2", true, false}, {"frame<=1", false, false},
  };
  for (const Case& c : cases) {
    auto condition = StageCondition::parse(c.condition, nullptr);
    ASSERT_TRUE(condition) << c.condition;
    EXPECT_EQ(condition->text(), c.condition);
    const ConditionCheck r = headless.driver().check("btn", *condition);
    EXPECT_EQ(r.holds, c.holds) << c.condition << ": " << r.detail;
    EXPECT_EQ(r.settled, c.settled) << c.condition;
    // A comparison that fails must report the frame it found, not just the one asked for.
    if (!r.holds) {
      EXPECT_NE(r.detail.find("at frame 2"), std::string::npos) << r.detail;
    }
  }
  const ConditionCheck notClip = headless.driver().check("menu", *StageCondition::parse("frame=1", nullptr));
  EXPECT_TRUE(notClip.settled);
  EXPECT_NE(notClip.detail.find("no clip"), std::string::npos) << notClip.detail;
  // Refused in turn: a missing number, a frame below 1, a value that is no number, a comparison
  // the format does not have and a misspelt word.
  for (const char* bad : {"frame=", "frame=0", "frame>=x", "frame<2", "frames=1"}) {
    std::string why;
    EXPECT_FALSE(StageCondition::parse(bad, &why)) << bad;
    EXPECT_NE(why.find("frame"), std::string::npos) << bad << ": " << why;
  }
}

// What a bot asks before it presses: does this take a press now, and has
// it come to rest. Each case changes the scene, then reads one condition.
TEST_F(StageDriverTest, EnabledAndAtRestSayWhetherAPressIsTakenAndAMotionIsOver) {
  // The cover spans x 190 to 240 and y 50 to 100. That takes in slot2's button, at 200 to 230 by
  // 60 to 90, and misses the first card's button, which ends at y 40. A later row puts it on the
  // stage.
  auto cover = filledSprite("cover", 190, 50, 50, 50);  // over slot2's new_btn alone
  // The press gate reads this flag by reference, so flipping it changes the answer without setting
  // a new gate. A row takes the gate away again before this local goes out of scope.
  bool gateOpen = false;
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* path;
    const char* condition;
    bool holds;
  };
  // The rows build on one another: a change stays in force until a later row undoes it, so their
  // order matters. The one call to step() clears the mark on ok; no step follows the menu's mark,
  // which is therefore still there for the dump below.
  const Case cases[] = {
      {"a plain sprite", [] {}, "ok[1]", "enabled", true},
      {"a sprite that takes no presses", [] {}, "ok[2]", "disabled", true},
      {"a container, pressed through its child", [] {}, "slot2", "enabled", true},
      {"a stopped clip", [] {}, "btn", "at-rest", true},
      {"a playing clip", [&] { button->play(); }, "btn", "at-rest", false},
      {"one marked moving this tick", [&] { ok->markMoving(); }, "ok[1]", "at-rest", false},
      {"a tick later, no mark", [&] { headless.driver().step(); }, "ok[1]", "at-rest", true},
      {"its parent marked moving", [&] { menu->markMoving(); }, "ok[1]", "at-rest", false},
      {"a parent that refuses presses", [&] { menu->setRefusesPresses(true); }, "ok[1]", "disabled", true},
      {"refusal lifted", [&] { menu->setRefusesPresses(false); }, "ok[1]", "enabled", true},
      {"a rule of the moment that refuses", [&] { menu->setPressGate([&] { return gateOpen; }); }, "ok[1]", "disabled",
       true},
      {"the same rule, now allowing", [&] { gateOpen = true; }, "ok[1]", "enabled", true},
      {"the rule taken away", [&] { menu->setPressGate(nullptr), gateOpen = false; }, "ok[1]", "enabled", true},
      {"a parent keeping its children's presses", [&] { menu->setMouseChildren(false); }, "ok[1]", "enabled", false},
      {"children's presses given back", [&] { menu->setMouseChildren(true); }, "slot2.new_btn", "enabled", true},
      {"under a cover", [&] { headless.stage().addChild(cover); }, "slot2.new_btn", "disabled", true},
      {"the other card's button, clear of it", [] {}, "new_btn[1]", "enabled", true},
      {"beyond the window's edge", [&] { ok->setX(5000); }, "ok[1]", "disabled", true},
  };
  for (const Case& c : cases) {
    c.change();
    const ConditionCheck r = headless.driver().check(c.path, *StageCondition::parse(c.condition, nullptr));
    EXPECT_EQ(r.holds, c.holds) << c.what << ": " << c.path << " " << c.condition << ": " << r.detail;
    // None of these answers is final, since a gate, a cover or a motion may be different on a
    // later tick.
    EXPECT_FALSE(r.settled) << c.what;
  }
  // The dump says the same of each object.
  ok->setX(100);
  const auto tree = nlohmann::json::parse(headless.driver().dump());
  const auto& menuNode = tree["children"][0]["children"][0];
  EXPECT_EQ(menuNode["moving"], true);
  EXPECT_EQ(menuNode["children"][0]["enabled"], true);   // ok
  EXPECT_EQ(menuNode["children"][1]["enabled"], false);  // the decoy
}

TEST_F(StageDriverTest, WaitsSayHowLongTheyTookAndStopAtOnceOnAnAmbiguousPath) {
  int frames = 0;
  // The count runs on across the waits, so the shelf appears on tick 5. The first wait uses up
  // ticks 1 to 3 and fails; the second succeeds after ticks 4 and 5 and reports 2, its own share
  // and not the total.
  headless.stage().addEventListener(events::kEnterFrame, [&](Event&) {
    if (++frames == 5) shelf->setVisible(true);
  });
  std::string why;
  // Starts at a value that is no tick count, so a result left unwritten would show.
  int waited = -1;
  EXPECT_FALSE(headless.driver().waitFor("later", "visible", 3, &why, &waited));
  EXPECT_EQ(waited, 3);
  EXPECT_NE(why.find("no shown object"), std::string::npos);
  EXPECT_TRUE(headless.driver().waitFor("later", "visible", 10, &why, &waited));
  EXPECT_EQ(waited, 2);
  // Showing the shelf brought a third new_btn into view. The wait must give up before its first
  // tick although 50 are allowed, so the stage's own tick count is compared.
  const uint64_t before = headless.stage().tickCount();
  EXPECT_FALSE(headless.driver().waitFor("new_btn", "visible", 50, &why));  // three shown now
  EXPECT_EQ(headless.stage().tickCount(), before);
  EXPECT_NE(why.find("names 3"), std::string::npos) << why;
}

TEST_F(StageDriverTest, DragsKeepTheGrabAndSayWhatAPressWouldLandOn) {
  // The scene starts and stops the drag itself, in answer to the mouse events the driver causes.
  // The release is listened for on the stage, not on ok.
  ok->addEventListener(events::kMouseDown, [&](Event&) { ok->startDrag(); });
  headless.stage().addEventListener(events::kMouseUp, [&](Event&) { ok->stopDrag(); });
  EXPECT_TRUE(headless.driver().drag("ok[1]", {250, 50}));
  // ok is 40 by 20 at (100, 100), so its centre is (120, 110) and the grab lies (20, 10) inside
  // it. Released at (250, 50), it must stand at (230, 40).
  EXPECT_DOUBLE_EQ(ok->x(), 230);  // the grab offset kept: centre to centre
  EXPECT_DOUBLE_EQ(ok->y(), 40);
  // The dragged sprite lies under the pointer as well, but the drop target is what is beneath it.
  EXPECT_EQ(ok->dropTarget(), menu.get());

  // Taken in stage coordinates, this is (250, 50), where the drag ended.
  const Point centre = ok->getBounds(&headless.stage()).centre();
  EXPECT_EQ(headless.driver().coveredBy(*ok, centre), nullptr);
  EXPECT_EQ(headless.driver().coveredBy(*menu, centre), nullptr);  // a part of it takes the press
  auto cover = filledSprite("cover", 0, 0, 400, 300);
  // Added to the stage after the root, the cover lies above the whole menu and would take the
  // press.
  headless.stage().addChild(cover);
  EXPECT_EQ(headless.driver().coveredBy(*ok, centre), cover.get());
}

TEST_F(StageDriverTest, TheDumpListsWhatIsShownInDesignPoints) {
  // The mapping applies to the bounds alone: x and y are not halved, so ok is still listed at 100
  // below.
  headless.driver().setDesignMapping([](const Rect& r) { return Rect{r.x / 2, r.y / 2, r.width / 2, r.height / 2}; });
  const auto tree = nlohmann::json::parse(headless.driver().dump());
  const auto& root = tree["children"][0];
  const auto& menuNode = root["children"][0];
  EXPECT_EQ(menuNode["path"], "menu");
  EXPECT_EQ(menuNode["bounds"]["width"], 200);  // 400 pixels, halved
  const auto& okNode = menuNode["children"][0];
  for (const char* field : {"name", "kind", "path", "visible", "alpha", "x", "y", "bounds"}) {
    EXPECT_TRUE(okNode.contains(field)) << field;
  }
  // Two sprites named ok are shown, so the dump adds the index that makes this path usable as it
  // stands.
  EXPECT_EQ(okNode["path"], "menu.ok[1]");
  EXPECT_EQ(okNode["x"], 100);
  const auto& titleNode = menuNode["children"][4];
  EXPECT_EQ(titleNode["text"], "Day 1");
  const auto& buttonNode = menuNode["children"][5];
  EXPECT_EQ(buttonNode["symbol"], "sample_button");
  // Fresh from the library, the clip stands stopped on the first of its three frames, which is
  // labelled up.
  EXPECT_EQ(buttonNode["label"], "up");
  EXPECT_EQ(buttonNode["frame"], 1);
  EXPECT_EQ(buttonNode["totalFrames"], 3);
  EXPECT_EQ(buttonNode["playing"], false);
  // A hidden object is listed, without what it holds.
  const auto& shelfNode = root["children"][1];
  EXPECT_EQ(shelfNode["visible"], false);
  EXPECT_FALSE(shelfNode.contains("children"));
  // The root has neither a name nor a symbol to spell a path with, so its path is null and the
  // menu's path starts at the menu.
  EXPECT_TRUE(root["path"].is_null());
}

}  // namespace
}  // namespace rt
