/*
 * Follows the screens that come before the title by stepping the game until each one is gone.
 * Loading leads to the title, and the sponsor logo leads to the second logo and from there to the
 * title. The loading test measures the bar tick by tick, the logo test reads the stage's frame
 * rate at each stop, and the download fraction is tested as a plain function.
 */
#include "FrontEndFixture.h"

#include "api/assets/SmartButton.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/screens/LoadingScreen.h"
#include "varovaZadi/screens/QuarrowLogoScreen.h"
#include "varovaZadi/screens/SponsorLogoScreen.h"

namespace frontendtest {
namespace {

using varovaZadi::LoadingScreen;
using PreGame = FrontEnd;

TEST_F(PreGame, LoadingBarRunsUpAtItsTopSpeedThenStartsTheGameOnce) {
  game().removeSplashScreen();
  game().showLoadingScreen();
  game().showLoadingScreen();  // a second show adds no second screen
  ASSERT_NE(game().loadingScreen, nullptr);
  EXPECT_TRUE(sent("PreGame/LoadingScreen"));
  auto clip = game().loadingScreen->clip;
  int loadingClips = 0;
  // Counted by symbol name among the game's children, because a stray second clip would not show
  // through the loadingScreen pointer.
  for (const auto& child : game().children()) loadingClips += child->symbolName() == "loadingMC" ? 1 : 0;
  EXPECT_EQ(loadingClips, 1);
  EXPECT_EQ(clip->parent(), &game());
  ASSERT_TRUE(h.stepUntil([&] { return clip->currentFrame() == LoadingScreen::LOADING_FRAME; }, 60));
  auto bar = clip->getChildByName("loader_bar");
  ASSERT_NE(bar, nullptr);
  auto percent = [&] {
    auto field = clip->find<rt::TextField>("loader_bar.percent_txt");
    return field ? field->text() : std::string("<none>");
  };
  // The whole program is here: the bar moves 50 a frame from 26, the
  // percentage counting up, and leaves after its 11th move.
  EXPECT_DOUBLE_EQ(bar->x(), 76);
  EXPECT_EQ(percent(), "9%");
  // The bar has already moved once on reaching this frame: 76 is 26 + 50. The limit of 20 ends the
  // loop should the bar never leave.
  int moves = 1;
  while (bar->x() < 2000 && moves < 20) {
    const double before = bar->x();
    h.step();
    ++moves;
    // A position of 2000 or more means the bar was sent away, so that tick counts as a move but
    // its distance is not compared. After the 10th move the bar stands at 26 + 10 * 50 = 526.
    if (bar->x() < 2000) {
      EXPECT_DOUBLE_EQ(bar->x() - before, 50);
    }
  }
  EXPECT_EQ(moves, 11);
  EXPECT_EQ(percent(), "100%");
  EXPECT_EQ(clip->currentLabel(), "animout");
  EXPECT_FALSE(game().loadingScreen->playButton->visible());
  ASSERT_TRUE(h.stepUntil([&] { return game().loadingScreen == nullptr; }, 60));
  EXPECT_NE(game().splashScreen, nullptr);
}

TEST_F(PreGame, AnUnknownDownloadSizeCountsAsLoaded) {
  struct Case {
    double loaded, total, fraction;
  };
  // A total of 0 gives 1 whatever was loaded, so nothing is divided by zero; 150 of 100 is held to
  // 1 and -1 to 0.
  for (const Case& c : {Case{0, 0, 1}, Case{5, 0, 1}, Case{50, 100, 0.5}, Case{150, 100, 1}, Case{-1, 100, 0}}) {
    EXPECT_DOUBLE_EQ(LoadingScreen::loadedFraction(c.loaded, c.total), c.fraction) << c.loaded << "/" << c.total;
  }
}

TEST_F(PreGame, LogosRunAtTheirOwnRateAndLeaveTheStageAtThirty) {
  game().showSponsorLogoScreen();
  ASSERT_NE(game().sponsorLogoScreen, nullptr);
  EXPECT_DOUBLE_EQ(h.headless.stage().frameRate(), 45);
  ASSERT_TRUE(h.stepUntil([&] { return game().sponsorLogoScreen == nullptr; }, 200));
  ASSERT_NE(game().quarrowLogoScreen, nullptr);
  EXPECT_DOUBLE_EQ(h.headless.stage().frameRate(), 24);
  ASSERT_TRUE(clickOn(game().quarrowLogoScreen->clip.get(), "btn"));
  ASSERT_EQ(h.platform.links.opened().size(), 1u);
  ASSERT_TRUE(h.stepUntil([&] { return game().quarrowLogoScreen == nullptr; }, 200));
  // The rate belongs to the stage, not to a screen, so the last logo has to leave it at 30 or the
  // title would run at the logo's 24.
  EXPECT_DOUBLE_EQ(h.headless.stage().frameRate(), 30);
  EXPECT_TRUE(sent("PreGame/SplashScreen"));
  EXPECT_NE(game().splashScreen, nullptr);
}

}  // namespace
}  // namespace frontendtest
