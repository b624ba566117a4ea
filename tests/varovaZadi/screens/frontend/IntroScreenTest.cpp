/*
 * Runs the intro comic in a launched game and checks the worker drawn in its panels, the music,
 * the metric sent and the hand-over. Both tests begin with start(), which removes the title and
 * creates the slot before showing the intro, because the panels depend on that slot's worker. One
 * test then plays to the end and the other presses skip.
 */
#include "FrontEndFixture.h"

#include "varovaZadi/screens/IntroScreen.h"

namespace frontendtest {
namespace {

using varovaZadi::IntroScreen;

class Intro : public FrontEnd {
 protected:
  void start(int slot, const std::string& worker) {
    game().removeSplashScreen();
    game().userData->createNewSlot(slot, "", worker);
    game().showIntroScreen();
    ASSERT_NE(game().introScreen, nullptr);
    clip = game().introScreen->clip;
  }
  rt::ClipPtr clip;
};

TEST_F(Intro, ShowsTheChosenWorkerInEveryPanelAndSwitchesToGrillMusic) {
  start(1, "loretta");
  EXPECT_EQ(music(), "build");
  EXPECT_DOUBLE_EQ(clip->x(), 320);
  EXPECT_DOUBLE_EQ(clip->y(), 240);
  // Waiting on the frame number keeps this independent of the start-up ticks. music() names a
  // track as soon as it starts fading in, so the switch counts before the fade ends.
  h.stepUntil([&] { return clip->currentFrame() >= IntroScreen::GRILL_MUSIC_FRAME; }, 400);
  h.step();
  EXPECT_EQ(music(), "grill");
  h.stepUntil([&] { return clip->currentFrame() >= 700; }, 400);
  for (const char* panel : {"introtext", "introframe5", "introframe6", "introframe7", "introframe8"}) {
    auto c = clip->child<rt::Clip>(panel);
    ASSERT_NE(c, nullptr) << panel;
    EXPECT_EQ(c->currentFrame(), 2) << panel;
  }
  // The weak pointer watches the clip without keeping it alive; the fixture's own reference must
  // go first, or the clip could never expire.
  std::weak_ptr<rt::Clip> gone = clip;
  clip.reset();
  ASSERT_TRUE(h.stepUntil([&] { return game().introScreen == nullptr; }, 60));
  EXPECT_TRUE(sent("Screens/WatchedIntro"));
  EXPECT_NE(game().controls, nullptr);  // day 1 set up
  h.step();
  EXPECT_TRUE(gone.expired());
}

TEST_F(Intro, SkippingBeforeTheGrillKeepsTheMusicAndEndsAtTheNextFrame) {
  start(2, "dwight");
  h.step(100);
  EXPECT_EQ(clip->child<rt::Clip>("introframe1")->currentFrame(), 1);
  ASSERT_TRUE(clickOn(clip.get(), "skip_btn"));
  EXPECT_EQ(played("buttonclick.wav"), 1);
  // The click only moves the clip to its end and stops it; the screen itself goes during the step
  // that follows.
  EXPECT_EQ(clip->currentFrame(), IntroScreen::LAST_FRAME);
  EXPECT_FALSE(clip->isPlaying());
  h.step();
  EXPECT_EQ(game().introScreen, nullptr);
  EXPECT_TRUE(sent("Screens/SkippedIntro"));
  EXPECT_FALSE(sent("Screens/WatchedIntro"));
  EXPECT_NE(music(), "grill");
}

}  // namespace
}  // namespace frontendtest
