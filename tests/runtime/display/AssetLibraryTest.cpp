/*
 * Checks the symbol files on disk through SymbolLibrary, then plays one sample panel on a
 * HeadlessStage. The second test moves and clicks a simulated pointer, lets its own listeners
 * switch the button's frames, and steps the clock to follow a looping clip.
 */
#include <gtest/gtest.h>

#include "runtime/display/HeadlessStage.h"

// Every symbol file under assets/symbols loads, and every symbol is well formed.

namespace rt {
namespace {

TEST(AssetLibrary, EverySymbolLoadsAndChecksClean) {
  SymbolLibrary lib;
  std::vector<SymbolProblem> problems;
  // Problems from loading and from check() share one list, so a failure reports them together. The
  // count must be above 0, or a directory that yields no symbols could pass with nothing checked.
  const int loaded = lib.loadDirectory(SymbolLibrary::assetDirectory() + "/symbols", &problems);
  EXPECT_GT(loaded, 0);
  for (const auto& p : lib.check()) problems.push_back(p);
  std::string report;
  for (const auto& p : problems) report += "  " + p.toString() + "\n";
  EXPECT_TRUE(problems.empty()) << "malformed symbols:\n" << report;
}

TEST(AssetLibrary, HarnessDrivesASampleSymbolThroughPressesAndFrames) {
  SymbolLibrary lib;
  lib.loadFile(SymbolLibrary::assetDirectory() + "/symbols/runtime_samples.json");
  HeadlessStage h;
  ClipPtr panel = lib.createClip("sample_panel");
  ASSERT_NE(panel, nullptr);
  panel->setPosition(100, 100);
  h.stage().addChild(panel);

  auto button = panel->child<Clip>("playBtn");
  ASSERT_NE(button, nullptr);
  int clicks = 0;
  button->addEventListener(events::kMouseDown, [&](Event&) { button->gotoAndStop("down"); });
  button->addEventListener(events::kRollOver, [&](Event&) { button->gotoAndStop("over"); });
  button->addEventListener(events::kClick, [&](Event&) { ++clicks; });

  const auto bounds = h.driver().boundsOf("playBtn");
  ASSERT_TRUE(bounds.has_value());
  EXPECT_NEAR(bounds->centre().x, 250, 3);
  h.driver().moveTo(bounds->centre());
  EXPECT_EQ(button->currentLabel(), "over");
  EXPECT_NE(button->getChildByName("glow"), nullptr);  // only on the "over" frame
  EXPECT_TRUE(h.stage().wantsHandCursor());
  // The press runs the mouse-down listener, and no listener moves the button on afterwards, so it
  // stays on "down", where "glow" is absent.
  EXPECT_TRUE(h.click("playBtn"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->currentLabel(), "down");
  EXPECT_EQ(button->getChildByName("glow"), nullptr);

  auto twinkle = panel->find<Clip>("sparkle");
  ASSERT_NE(twinkle, nullptr);
  const int before = twinkle->currentFrame();
  const int64_t t0 = h.clock().millisSinceStart();
  // The frame and time are read just before, so earlier pointer moves don't matter. From frame 1,
  // 30 steps are three rounds of 9 and 3 more: (1 - 1 + 30) % 9 + 1 = 4.
  h.step(30);
  EXPECT_EQ(h.clock().millisSinceStart() - t0, 1000);  // 30 frames at 30 per second
  // It loops on its own; frame 10's script goes straight back to 1, so a round is 9 frames shown.
  EXPECT_EQ(twinkle->currentFrame(), (before - 1 + 30) % 9 + 1);
  EXPECT_EQ(h.find("panel.nothing"), nullptr);
  EXPECT_FALSE(h.click("nothing"));
  EXPECT_NE(h.driver().describeTree().find("sample_twinkle"), std::string::npos);
}

}  // namespace
}  // namespace rt
