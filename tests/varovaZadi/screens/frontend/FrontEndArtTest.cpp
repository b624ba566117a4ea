/*
 * Tests the art by itself, with no game launched: suite setup fills the shared symbol library once
 * from the data files and the code-built symbols. The first test reports load problems together
 * with the library's own check; the others create clips by name, find children by dotted path and
 * advance frames by hand. Lookups inside loops mostly use EXPECT, so one run names several missing
 * parts. A failure here points at the art, while the screen tests cover the code that drives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clips/GameSymbols.h"
#include "runtime/display/SymbolLibrary.h"

namespace {

// What the screens' code relies on in their art: frames, labels, stops and
// named children.
class FrontEndArt : public ::testing::Test {
 protected:
  // The whole library as the game has it: the data files and every family
  // built in code.
  static void SetUpTestSuite() {
    rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
    library.loadDirectory(rt::SymbolLibrary::assetDirectory() + "/symbols", &loadProblems());
    varovaZadi::registerGameSymbols(library);
  }
  static std::vector<rt::SymbolProblem>& loadProblems() {
    // A function-local static exists from the first call on, so setup can pass its address to the
    // loader before there is any fixture object, and the list stays readable for later tests.
    static std::vector<rt::SymbolProblem> problems;
    return problems;
  }
  rt::ClipPtr make(const std::string& name) { return rt::SymbolLibrary::shared().createClip(name); }
};

TEST_F(FrontEndArt, EverySymbolOfTheGameBuildsWithoutProblems) {
  // A copy, so that the findings of check() join the report without changing the list setup
  // filled.
  std::vector<rt::SymbolProblem> problems = loadProblems();
  for (const auto& p : rt::SymbolLibrary::shared().check()) problems.push_back(p);
  std::string report;
  for (const auto& p : problems) report += "  " + p.toString() + "\n";
  EXPECT_TRUE(problems.empty()) << "symbols with problems:\n" << report;
}

TEST_F(FrontEndArt, TitleClipHoldsItsControlsAndAnIrisThatRestsOpen) {
  auto title = make("splashScreenMC");
  for (const char* path :
       {"play_btn", "clouds", "settings_btn", "moregames_btn", "moregamesMC.close_btn", "promo1", "promo2", "promo3",
        "promolabel", "settings.back_btn", "settings.mute_btn", "settings.unmute_btn", "settings.quality_panel.low_btn",
        "settings.quality_panel.high_btn", "settings.version_txt", "settings.achievements_btn",
        "settings.leaderboard_btn", "settings.logo", "settings.restorepanel.back_btn", "settings.cheat1",
        "settings.cheat4"}) {
    EXPECT_NE(title->findByPath(path), nullptr) << path;
  }
  EXPECT_EQ(title->find<rt::Clip>("settings.quality_panel.low_btn")->totalFrames(), 2);
  auto restore = title->find<rt::Clip>("settings.restorepanel");
  for (const char* label : {"restoring", "success", "failed"}) EXPECT_TRUE(restore->hasLabel(label)) << label;

  auto iris = title->child<rt::Clip>("iris");
  ASSERT_NE(iris, nullptr);
  EXPECT_FALSE(iris->mouseEnabled());
  // "irisin" ends resting on "open"; only "irisout" reaches the last frame.
  for (int i = 0; i < 60; ++i) iris->advance();
  EXPECT_EQ(iris->currentLabel(), "open");
  iris->gotoAndPlay("irisout");
  // Sixty advances are a margin, not the animation's length: the clip has to come to rest on its
  // last frame for the comparison to hold.
  for (int i = 0; i < 60; ++i) iris->advance();
  EXPECT_EQ(iris->currentFrame(), iris->totalFrames());
}

TEST_F(FrontEndArt, SlotPanelsStandHiddenOnTheirFirstAndLastFrames) {
  auto screen = make("slotSelectMC");
  for (const char* name : {"slots", "character", "entername"}) {
    SCOPED_TRACE(name);
    auto panel = screen->child<rt::Clip>(name);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->hasLabel("show"));
    ASSERT_TRUE(panel->hasLabel("hide"));
    // Looks at the alpha of the panel's direct children only; their visible flag and anything
    // nested deeper play no part. A panel without children would count as hidden, which the check
    // after "show" guards against.
    auto allHidden = [&] {
      for (const auto& child : panel->children()) {
        if (child->alpha() > 0) return false;
      }
      return true;
    };
    EXPECT_TRUE(allHidden());
    panel->gotoAndPlay("show");
    for (int i = 0; i < 40; ++i) panel->advance();
    // Forty advances run past the slide; a panel that is still playing afterwards lacks the stop
    // that holds it in view.
    EXPECT_FALSE(panel->isPlaying());
    EXPECT_FALSE(allHidden());
    panel->gotoAndPlay("hide");
    for (int i = 0; i < 40; ++i) panel->advance();
    EXPECT_EQ(panel->currentFrame(), panel->totalFrames());
    EXPECT_TRUE(allHidden());
  }
  for (int i = 1; i <= 3; ++i) {
    // Ends with a dot so that a child's name can follow directly: for i = 2 and "new_btn" the path
    // is "slots.slot2MC.new_btn".
    const std::string slot = "slots.slot" + std::to_string(i) + "MC.";
    for (const char* child : {"new_btn", "select_btn", "delete_btn", "name_txt", "textclip.points_txt",
                              "textclip.rank_title", "confirmMC.yes_btn", "confirmMC.no_btn"}) {
      EXPECT_NE(screen->findByPath(slot + child), nullptr) << slot + child;
    }
  }
  for (const char* path : {"character.dwight_panel.select_btn", "character.loretta_panel.name_txt",
                           "character.dwight_panel.loretta", "character.quelvast_btn", "character.zovlupesk20_btn",
                           "character.zovlupesk52_btn", "character.cheatlabel", "entername.input_holder.input_txt"}) {
    EXPECT_NE(screen->findByPath(path), nullptr) << path;
  }
  for (const char* worker : {"dwight", "loretta"}) EXPECT_TRUE(make(worker)->hasLabel("slotpose")) << worker;
}

TEST_F(FrontEndArt, IntroComicHasItsLengthPanelsAndTwoVariants) {
  auto intro = make("introMC");
  EXPECT_EQ(intro->totalFrames(), 742);
  // The first page stands complete at 400, the second at the end.
  for (int i = 1; i <= 8; ++i) {
    // Panels 1 to 4 are looked up on frame 400 and 5 to 8 on 741, one frame short of the end. The
    // clip has to move first, since a timeline need not hold a page's panels on other frames.
    intro->gotoAndStop(i <= 4 ? 400 : 741);
    auto panel = intro->child<rt::Clip>("introframe" + std::to_string(i));
    ASSERT_NE(panel, nullptr) << i;
    // One frame for each worker: the intro tests expect frame 1 for dwight and frame 2 for
    // loretta.
    EXPECT_EQ(panel->totalFrames(), 2);
  }
  EXPECT_EQ(intro->child<rt::Clip>("introtext")->totalFrames(), 2);
  EXPECT_NE(intro->getChildByName("skip_btn"), nullptr);
  // The loop left the clip stopped on 741, so the first advance reaches 742 and the second shows
  // that it does not wrap round.
  intro->play();
  intro->advance();
  EXPECT_EQ(intro->currentFrame(), 742);
  intro->advance();
  EXPECT_EQ(intro->currentFrame(), 742);  // the last frame stops it
}

TEST_F(FrontEndArt, LoadingAndLogoClipsHoldWhereTheScreensWait) {
  auto loading = make("loadingMC");
  EXPECT_TRUE(loading->hasLabel("animout"));
  for (int i = 0; i < 40; ++i) loading->advance();
  // The clip has to halt on 28 unaided; without a stop, 40 advances from the start would not leave
  // it there.
  EXPECT_EQ(loading->currentFrame(), 28);
  EXPECT_NE(loading->findByPath("loader_bar.percent_txt"), nullptr);
  for (const char* logo : {"sponsorLogoMC", "licenseLogoMC", "quarrowLogoMC"}) {
    EXPECT_NE(make(logo)->getChildByName("btn"), nullptr) << logo;
  }
  EXPECT_TRUE(make("quarrowLogoMC")->hasLabel("stopframe"));
}

}  // namespace
