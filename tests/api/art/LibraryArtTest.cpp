/*
 * Loads the art under symbols/api once for the whole suite and checks that the clips the menus
 * build on can be created and carry the labels, sizes and child paths expected of them. The suite
 * setup fills a static library, and the tests draw their clips from it through a helper that
 * records a failure when a symbol is absent or of another type. That failure does not end the
 * test, so callers look at the pointer before using it. The last test writes a picture, and only
 * when an environment variable names a directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "support/SymbolSheet.h"

// The menu library's art as the code relies on it: names, frames, labels,
// named children and the sizes the layout math assumes.

namespace {

class LibraryArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<rt::SymbolProblem> problems;
    library_ = new rt::SymbolLibrary();
    // Load problems are gathered first and reported one by one as non-fatal failures, so one bad
    // symbol does not hide the rest.
    library_->loadDirectory(rt::SymbolLibrary::assetDirectory() + "/symbols/api", &problems);
    for (const auto& p : problems) ADD_FAILURE() << p.toString();
  }
  static void TearDownTestSuite() {
    delete library_;
    library_ = nullptr;
  }
  static rt::ClipPtr clip(const std::string& name) {
    // The cast gives null both for a name that yields no object and for an object that is no Clip.
    // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value.
    auto c = std::dynamic_pointer_cast<rt::Clip>(library_->tryCreate(name));
    EXPECT_TRUE(c) << name;
    return c;
  }
  static rt::SymbolLibrary* library_;
};
rt::SymbolLibrary* LibraryArt::library_ = nullptr;

TEST_F(LibraryArt, EverySymbolChecksClean) {
  for (const auto& p : library_->check()) ADD_FAILURE() << p.toString();
}

TEST_F(LibraryArt, SkinsHaveUpAndDisabledAndTheirSliceWidths) {
  const struct {
    const char* family;
    double slice;
  } families[] = {{"api_smallbutton", 16}, {"api_largebutton", 23}, {"api_redbutton", 16}};
  for (const auto& f : families) {
    for (const char* part : {"_left", "_middle", "_right"}) {
      const std::string name = std::string(f.family) + part;
      rt::ClipPtr c = clip(name);
      // The helper has already recorded the failure; skipping lets the remaining pieces still be
      // checked.
      if (!c) continue;
      EXPECT_TRUE(c->hasLabel("up")) << name;
      EXPECT_TRUE(c->hasLabel("disabled")) << name;
      // The width is measured again after each label change, because each label can show different
      // art. Every piece of api_largebutton, for instance, must measure 23 under both labels, so
      // disabling a button does not shift its slices.
      c->gotoAndStop("up");
      EXPECT_NEAR(c->width(), f.slice, 0.01) << name;
      c->gotoAndStop("disabled");
      EXPECT_NEAR(c->width(), f.slice, 0.01) << name;
    }
  }
}

TEST_F(LibraryArt, TogglesArrowAndPanels) {
  for (const char* name : {"api_mute_btn", "api_unmute_btn"}) {
    rt::ClipPtr c = clip(name);
    ASSERT_TRUE(c);
    for (const char* look : {"up", "over", "down"}) EXPECT_TRUE(c->hasLabel(look)) << name << " " << look;
  }
  rt::ClipPtr arrow = clip("playArrow");
  ASSERT_TRUE(arrow);
  EXPECT_EQ(arrow->totalFrames(), 2);
  // The bands of every layout show only panel art.
  rt::ClipPtr top = clip("api_menu_top_panel");
  rt::ClipPtr bottom = clip("api_menu_bottom_panel");
  ASSERT_TRUE(top && bottom);
  // These are the tallest bands the layouts in MenuScreenTest.cpp use: 73 on top, 137 at the
  // bottom for promotion. A shorter panel would leave part of its band empty.
  EXPECT_GE(top->height(), 73);
  EXPECT_GE(bottom->height(), 137);
  // Bounds in the panel's own space must start at y 0, since the layout treats a panel's y as its
  // top edge.
  EXPECT_NEAR(top->getBounds(top.get()).y, 0, 0.01);
  EXPECT_NEAR(bottom->getBounds(bottom.get()).y, 0, 0.01);
}

TEST_F(LibraryArt, ScoreboardPanelHasItsNamedParts) {
  rt::ClipPtr board = clip("quarrow_highscoresMC");
  ASSERT_TRUE(board);
  std::vector<std::string> paths = {"close_btn", "bg", "message.message_txt", "message.spinner",
                                    "entername.input_txt", "content.next_btn", "content.prev_btn",
                                    "content.yourscore.panel.place_txt"};
  for (const char* tab : {"today_btn", "weekly_btn", "monthly_btn", "alltime_btn"}) {
    paths.push_back(std::string("content.") + tab + ".tab");
  }
  // Ten rows match the page size of 10 that the scoreboard asks for, giving paths from
  // content.panel0.place_txt to content.panel9.score_txt.
  for (int i = 0; i < 10; ++i) {
    for (const char* t : {"place_txt", "name_txt", "score_txt"}) {
      paths.push_back("content.panel" + std::to_string(i) + "." + t);
    }
  }
  for (const auto& p : paths) EXPECT_TRUE(board->findByPath(p)) << p;
  auto bg = board->child<rt::Clip>("bg");
  ASSERT_TRUE(bg);
  EXPECT_TRUE(bg->hasLabel("large"));
  EXPECT_TRUE(bg->hasLabel("small"));
}

TEST_F(LibraryArt, DecorationsAndFallbackIconsExist) {
  for (const char* name :
       {"quarrow_logo_small", "quarrow_logo_large", "sponsor_logo_small", "sponsor_logo_large", "license_logo_small",
        "license_logo_large", "developedby_tag", "sponsoredby_tag", "api_getthisgame_button",
        "api_getthisgame_bigbutton", "startgame_bg", "splash_failsafe_promo1", "splash_failsafe_promo2",
        "splash_failsafe_promo3"}) {
    EXPECT_TRUE(clip(name)) << name;
  }
  for (const char* name : {"api_promopanel_sponsor", "api_promopanel_license"}) {
    rt::ClipPtr panel = clip(name);
    ASSERT_TRUE(panel);
    for (const char* p : {"facebook_btn", "twitter_btn", "inside.gamepanel1", "inside.gamepanel2", "inside.gamepanel3"}) {
      EXPECT_TRUE(panel->findByPath(p)) << name << " " << p;
    }
  }
}

// With TOLVENNA_SHOT_DIR set, draws every symbol of the library's art on
// one sheet for a person to look at.
TEST_F(LibraryArt, SheetForALook) {
  const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
  if (dir == nullptr) GTEST_SKIP() << "set TOLVENNA_SHOT_DIR to write the sheet";
  testsupport::SymbolSheet sheet;
  for (const auto& name : library_->names()) {
    // Names with "panel" in them are left out unless they are promotion panels: api_menu_top_panel
    // is skipped, api_promopanel_sponsor is drawn.
    if (name.find("panel") != std::string::npos && name.find("promopanel") == std::string::npos) continue;
    if (auto obj = library_->tryCreate(name)) sheet.add(obj, name);
  }
  std::string error;
  ASSERT_TRUE(sheet.write(std::string(dir) + "/api_symbols.png", &error)) << error;
}

}  // namespace
