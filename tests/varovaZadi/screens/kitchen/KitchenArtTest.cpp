/*
 * Makes kitchen clips by symbol name and checks the child names, frame labels, frame counts and
 * widths that the stations rely on. The symbols are registered once for the whole suite, and each
 * test then creates the clips it needs from the shared library. One further test writes a picture
 * sheet for the eye and is skipped unless its environment variable is set.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "clips/kitchen/KitchenSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "support/SymbolSheet.h"

namespace {

class KitchenArt : public ::testing::Test {
 protected:
  // The test framework runs this once before the suite's first test. The library is shared, so
  // clips made in any later test find the symbols already there.
  static void SetUpTestSuite() { varovaZadi::registerKitchenSymbols(rt::SymbolLibrary::shared()); }
  static rt::ClipPtr make(const std::string& name) { return rt::SymbolLibrary::shared().createClip(name); }
};

// The stations find their parts by name and drive them by frame and label;
// the code passes over a missing part silently, so the art is checked here.
TEST_F(KitchenArt, TheStationsFindThePartsTheyDrive) {
  auto patty = make("pattyMC");
  // Each dotted path is followed child by child, so one renamed link anywhere along it fails the
  // check. The path is printed to tell which one.
  for (const char* path : {"top", "bottom", "grillmarks", "flipeffect", "timer.inside.color", "timer.inside.clock.clockhand",
                           "timer.inside.clock.gray", "timer.inside.clock.color", "timer.inside.clock.masker",
                           "timer.inside.flip", "timer.inside.done"}) {
    EXPECT_TRUE(patty->findByPath(path)) << path;
  }
  EXPECT_EQ(patty->find<rt::Clip>("top")->totalFrames(), 8);
  EXPECT_EQ(patty->find<rt::Clip>("bottom")->totalFrames(), 8);
  EXPECT_EQ(patty->find<rt::Clip>("timer.inside.color")->totalFrames(), 3);
  EXPECT_EQ(patty->find<rt::Clip>("timer.inside.clock.gray")->totalFrames(), 6);
  // These are the timer's states on a patty. They are labels, not frame numbers, so the art may
  // shift its frames as long as the labels stay.
  for (const char* label : {"add", "remove", "flip", "ringing", "stopped"}) {
    EXPECT_TRUE(patty->find<rt::Clip>("timer")->hasLabel(label)) << label;
  }
  auto hud = make("pattyHudMC");
  for (const char* path : {"inside.percent.top_txt", "inside.percent.bottom_txt", "inside.thermo.thermo_color",
                           "inside.thermo.thermo_mask", "inside.clock.masker", "inside.bg"}) {
    EXPECT_TRUE(hud->findByPath(path)) << path;
  }
  EXPECT_EQ(hud->find<rt::Clip>("inside.bg")->totalFrames(), 2);
  auto tab = make("grabbableTimerMC");
  EXPECT_EQ(tab->find<rt::Clip>("color")->totalFrames(), 3);
  EXPECT_EQ(tab->find<rt::Clip>("clock")->totalFrames(), 3);

  auto grill = make("grillScreenMC");
  for (const char* path : {"boost_btn.btn", "boost_bg", "heatlamp", "raise_btn", "lower_btn", "stackholder", "garbage_effect"}) {
    EXPECT_TRUE(grill->findByPath(path)) << path;
  }
  for (const char* label : {"popup", "remove", "add"}) EXPECT_TRUE(grill->find<rt::Clip>("rawstack")->hasLabel(label));
  // Each tab needs both labels: a tab that flies home after a refused drop leaves its holder at
  // "reload".
  for (const char* t : {"bluetimer", "yellowtimer", "redtimer"}) {
    EXPECT_TRUE(grill->find<rt::Clip>(t)->hasLabel("popup") && grill->find<rt::Clip>(t)->hasLabel("reload")) << t;
  }
  EXPECT_TRUE(grill->find<rt::Clip>("garbage_effect")->hasLabel("smoke"));
  // The names carry the row first, from grease_0_0 to grease_3_2, one for each slot of the grid.
  // Three frames are the least that will do, because the grill shows grease on frame 2 and starts
  // the fade on frame 3.
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) {
      auto spot = grill->find<rt::Clip>("grease_" + std::to_string(r) + "_" + std::to_string(c));
      // This has to be an ASSERT, since the lines after it go through the pointer.
      ASSERT_TRUE(spot) << r << c;
      EXPECT_GE(spot->totalFrames(), 3);
      EXPECT_GE(spot->find<rt::Clip>("shadow")->totalFrames(), 2);
    }
  }

  auto build = make("buildScreenMC");
  for (const char* path : {"burgerholder", "holder", "bottleholder", "stackholder", "heatlamp", "cheesetray_cheese",
                           "cheesetray_swiss", "cheesetray_pepperjack", "bun_top.bun_top_btn", "cheese.cheese_btn",
                           "swiss.swiss_btn", "pepperjack.pepperjack_btn"}) {
    EXPECT_TRUE(build->findByPath(path)) << path;
  }
  for (const char* tray : {"bun_top", "cheese", "swiss", "pepperjack"}) {
    for (const char* label : {"remove", "add", "static", "hide"}) {
      EXPECT_TRUE(build->find<rt::Clip>(tray)->hasLabel(label)) << tray << " " << label;
    }
  }
  auto side = build->find<rt::Clip>("stack");
  struct Setup {
    const char* label;
    std::vector<const char*> bins;
  };
  for (const Setup& s : {Setup{"normal", {"tomato", "lettuce", "onion", "pickle", "bun_heel"}},
                         Setup{"bacon", {"bacon"}}, Setup{"mushroom", {"bacon", "mushroom"}},
                         Setup{"onionring", {"bacon", "mushroom", "onionring"}}}) {
    // The children of this clip depend on the label it is stopped at, so it must be moved there
    // before its bins are looked up. Bacon stays as mushroom and then onionring join it.
    side->gotoAndStop(s.label);
    for (const char* bin : s.bins) {
      auto b = side->find<rt::Clip>(bin);
      ASSERT_TRUE(b) << s.label << " " << bin;
      // The button is a sibling of its bin, not a child, so it is sought on the side clip under
      // the bin's name with "_btn" added.
      EXPECT_TRUE(side->getChildByName(std::string(bin) + "_btn")) << s.label << " " << bin;
      for (const char* label : {"remove", "add", "static"}) EXPECT_TRUE(b->hasLabel(label)) << bin << " " << label;
    }
  }
  // The width test below also tells these pieces from the others by their twelve frames, so a new
  // count here would change which frame is measured there.
  for (const char* tag : {"cheese", "swiss", "pepperjack", "bacon", "mushroom"}) EXPECT_EQ(make(tag)->totalFrames(), 12);
  for (const char* tag : {"ketchup", "mustard", "mayo", "bbq", "special"}) {
    EXPECT_EQ(make(tag)->totalFrames(), 16) << tag;
    EXPECT_TRUE(make(std::string(tag) + "_bottle")) << tag;
  }
}

TEST_F(KitchenArt, PiecesAreWideEnoughForACentredDropToReachTheCentreLine) {
  // The bun heel stands about 104 wide at the build station's scale.
  auto heel = make("bun_heel");
  // Allowing 2 either way, the unscaled heel must be between about 109.7 and 114 wide.
  EXPECT_NEAR(heel->width() * 0.93, 104, 2);
  for (const char* tag : {"bun_top", "tomato", "lettuce", "onion", "pickle", "cheese", "swiss", "pepperjack", "bacon",
                          "mushroom", "onionring"}) {
    auto piece = make(tag);
    // A clip's width can differ by frame. Pieces with twelve frames are measured on frame 7 and
    // single-look pieces on frame 1.
    piece->gotoAndStop(piece->totalFrames() == 12 ? 7 : 1);
    // A drop centred on the line x 302 puts its left edge at 302 - w/2, which
    // the burger clamps to at most 250 + w/2: w must reach 52.
    EXPECT_GE(piece->width() * 0.93, 52) << tag;
  }
}

// With TOLVENNA_SHOT_DIR set, draws the kitchen's pieces at every frame on
// one sheet for a person to look at.
TEST_F(KitchenArt, SheetForALook) {
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  // The skip leaves the test at once, so dir is never null where the output path is built from it.
  if (dir == nullptr) GTEST_SKIP() << "set TOLVENNA_SHOT_DIR to write the sheet";
  testsupport::SymbolSheet sheet;
  const auto add = [&](const rt::DisplayObjectPtr& obj, const std::string& caption) { sheet.add(obj, caption); };
  for (int f = 1; f <= 8; ++f) {
    auto patty = make("pattyMC");
    patty->find<rt::Clip>("top")->gotoAndStop(f);
    patty->find<rt::Clip>("bottom")->gotoAndStop(f);
    // Grill marks are drawn on frames 5 to 8, and the timer on the third patty only, so one sheet
    // shows patties with and without each.
    patty->getChildByName("grillmarks")->setVisible(f > 4);
    patty->getChildByName("timer")->setVisible(f == 3);
    add(patty, "patty " + std::to_string(f));
  }
  for (const char* tag : {"bun_heel", "bun_top", "tomato", "lettuce", "onion", "pickle", "onionring"}) {
    add(make(tag), tag);
  }
  for (const char* tag : {"cheese", "swiss", "pepperjack", "bacon", "mushroom"}) {
    // Six of the twelve frames are drawn, including the first, the last and frame 7, which the
    // width test measures.
    for (int f : {1, 4, 6, 7, 9, 12}) {
      auto c = make(tag);
      c->gotoAndStop(f);
      add(c, std::string(tag) + " " + std::to_string(f));
    }
  }
  for (const char* tag : {"ketchup", "mustard", "mayo", "bbq", "special"}) {
    for (int f : {1, 3, 4, 6, 11, 16}) {
      auto c = make(tag);
      c->gotoAndStop(f);
      add(c, std::string(tag) + " " + std::to_string(f));
    }
    add(make(std::string(tag) + "_bottle"), std::string(tag) + "_bottle");
  }
  for (const char* name : {"pattyHudMC", "grabbableTimerMC", "kitchenHudClock", "foodtrayMC"}) add(make(name), name);
  std::string error;
  // On failure the sheet's own message is printed, for example when the directory cannot be
  // written to.
  ASSERT_TRUE(sheet.write(std::string(dir) + "/kitchen_pieces.png", &error)) << error;
}

}  // namespace
