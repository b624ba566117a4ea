#include "FrontEndFixture.h"

#include "runtime/display/Stage.h"
#include "varovaZadi/core/MenuScreenHost.h"

namespace frontendtest {
namespace {

using TitleScreen = FrontEnd;

// Gives null for a null parent, for a path that finds nothing and for a part that is not a Clip,
// since dynamic_cast passes null through. The result is a raw pointer that owns nothing, so fetch
// it again after a step or a new title instead of keeping it.
rt::Clip* child(rt::Clip* parent, const std::string& path) {
  return parent ? dynamic_cast<rt::Clip*>(parent->findByPath(path).get()) : nullptr;
}

TEST_F(TitleScreen, OpensWithoutItsIrisAtStartUpAndWithItOnReturn) {
  ASSERT_NE(title(), nullptr);
  EXPECT_EQ(child(title(), "iris")->currentLabel(), "open");
  EXPECT_FALSE(child(title(), "iris")->isPlaying());
  EXPECT_EQ(music(), "title");

  game().removeSplashScreen();
  h.step();
  // The true argument is what brings the iris in: the start-up title above rests on "open", while
  // this one is already on "irisin" before a step has run.
  game().showSplashScreen(true);
  EXPECT_EQ(child(title(), "iris")->currentLabel(), "irisin");
  EXPECT_TRUE(h.stepUntil([&] { return child(title(), "iris")->currentLabel() == "open"; }, 60));
  // Five more steps show that the iris rests on "open" and does not run on into another label.
  h.step(5);
  EXPECT_EQ(child(title(), "iris")->currentLabel(), "open");
}

TEST_F(TitleScreen, PlayClosesTheIrisAndOpensTheSlotScreenOnceInTheSameFrame) {
  ASSERT_TRUE(pressOn(title(), "play_btn"));
  EXPECT_EQ(played("buttonclick.wav"), 1);
  h.step(3);
  ASSERT_TRUE(pressOn(title(), "play_btn"));  // restarts the closing iris
  EXPECT_EQ(child(title(), "iris")->currentLabel(), "irisout");
  // stepUntil stops at the step that opened the slot screen, and the splash screen is checked with
  // no step between, which is what pins both changes to the same frame.
  const bool opened = h.stepUntil([&] { return h.open(varovaZadi::GameModule::SLOT_SELECT) > 0; }, 60);
  ASSERT_TRUE(opened);
  EXPECT_EQ(game().splashScreen, nullptr);
  h.step(30);
  // Two presses were made, so a count of 1 after 30 further steps shows that the restarted iris
  // did not open the screen twice.
  EXPECT_EQ(h.open(varovaZadi::GameModule::SLOT_SELECT), 1);
}

TEST_F(TitleScreen, CloudsWrapEvery730Frames) {
  auto clouds = title()->getChildByName("clouds");
  ASSERT_NE(clouds, nullptr);
  EXPECT_DOUBLE_EQ(clouds->x(), -218);
  for (int i = 0; i < 730; ++i) {
    h.step();
    // The range is open at the low end: x may come close to -1678 but must read -218 instead of
    // reaching it. One trip of 1460 in 730 steps averages 2 a step.
    ASSERT_GT(clouds->x(), -218 - 1460);
    ASSERT_LE(clouds->x(), -218);
  }
  EXPECT_DOUBLE_EQ(clouds->x(), -218);
}

TEST_F(TitleScreen, QualityButtonsStoreTheirChoiceAndTheNextStartShowsIt) {
  ASSERT_TRUE(pressOn(title(), "settings_btn"));
  struct Case {
    const char* button;
    const char* stored;
    int lowFrame, highFrame;
  };
  // Frame 1 marks the chosen button and frame 2 the other, so the two rows swap the frames. The
  // high button stores "medium", and the stage quality must carry the same word.
  for (const Case& c : {Case{"low_btn", "low", 1, 2}, Case{"high_btn", "medium", 2, 1}}) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(pressOn(title(), std::string("settings.quality_panel.") + c.button));
    auto stored = h.platform.stores.open("QualitySetting").getText("quality");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(*stored, c.stored);
    EXPECT_EQ(h.headless.stage().quality(), c.stored);
    EXPECT_EQ(child(title(), "settings.quality_panel.low_btn")->currentFrame(), c.lowFrame);
    EXPECT_EQ(child(title(), "settings.quality_panel.high_btn")->currentFrame(), c.highFrame);
  }
  EXPECT_EQ(played("buttonclick.wav"), 1);  // the settings button only

  // A later start reads the stored choice.
  pressOn(title(), "settings.quality_panel.low_btn");
  game().removeSplashScreen();
  h.step();
  game().defaultQuality = "LOW";
  game().showSplashScreen();
  EXPECT_EQ(child(title(), "settings.quality_panel.low_btn")->currentFrame(), 1);
  EXPECT_EQ(child(title(), "settings.quality_panel.high_btn")->currentFrame(), 2);
}

TEST_F(TitleScreen, MuteAndUnmuteShowTheOtherButton) {
  pressOn(title(), "settings_btn");
  // Both buttons exist throughout and only their visibility changes, so these two pointers serve
  // before and after the press.
  auto mute = title()->findByPath("settings.mute_btn");
  auto unmute = title()->findByPath("settings.unmute_btn");
  EXPECT_TRUE(mute->visible());
  EXPECT_FALSE(unmute->visible());
  ASSERT_TRUE(pressOn(title(), "settings.mute_btn"));
  EXPECT_TRUE(game().soundManager->isMute);
  EXPECT_FALSE(mute->visible());
  EXPECT_TRUE(unmute->visible());

  // A title made while muted opens showing the unmute button.
  game().removeSplashScreen();
  h.step();
  game().showSplashScreen();
  // Looked up afresh, because mute and unmute still point at the parts of the title that was
  // removed.
  EXPECT_TRUE(title()->findByPath("settings.unmute_btn")->visible());
  EXPECT_FALSE(title()->findByPath("settings.mute_btn")->visible());
}

TEST_F(TitleScreen, HiddenSequenceTogglesCheatModeAndAWrongPressStartsAgain) {
  auto pressCheat = [&](int which) { return pressOn(title(), "settings.cheat" + std::to_string(which)); };
  const auto& seq = varovaZadi::SplashScreen::CHEAT_SEQUENCE;
  pressOn(title(), "settings_btn");

  for (int i = 0; i < 4; ++i) pressCheat(seq[i]);
  // Picks a press sure to differ from the fifth entry: if that is 1 it presses 2, otherwise it
  // presses 1.
  pressCheat(seq[4] == 1 ? 2 : 1);  // wrong fifth press
  EXPECT_FALSE(game().isCheatMode);
  EXPECT_EQ(game().splashScreen->hitWhichCheat, 0);

  // Starts from the first entry again with no reset by the test, so this passes only if the wrong
  // press itself cleared the count.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(pressCheat(seq[i]));
  EXPECT_TRUE(game().isCheatMode);
  EXPECT_EQ(played("customer_overjoyed.wav"), 1);

  // Reopening the panel forgets a sequence begun.
  for (int i = 0; i < 3; ++i) pressCheat(seq[i]);
  pressOn(title(), "settings.back_btn");
  pressOn(title(), "settings_btn");
  EXPECT_EQ(game().splashScreen->hitWhichCheat, 0);
  // The same five presses turn the mode off this time, with a different sound. The three presses
  // made before the panel was reopened must not count, or the sequence would end early.
  for (int i = 0; i < 5; ++i) pressCheat(seq[i]);
  EXPECT_FALSE(game().isCheatMode);
  EXPECT_EQ(played("customer_pissed.wav"), 1);
}

TEST_F(TitleScreen, MoreGamesOpensTheCheckedPageInTheBrowser) {
  ASSERT_TRUE(pressOn(title(), "moregames_btn"));
  ASSERT_EQ(h.platform.links.opened().size(), 1u);
  EXPECT_EQ(h.platform.links.opened()[0], game().splashScreen->moreGamesURL + "?platform=Android");
  EXPECT_FALSE(title()->findByPath("moregamesMC")->visible());
}

TEST_F(TitleScreen, PromotionIconsShowOnceTheLoaderHasThemAndAtOnceOnReturn) {
  auto holder = [&](int i) { return title()->find<rt::DisplayObjectContainer>("promo" + std::to_string(i)); };
  EXPECT_FALSE(holder(1)->visible());
  EXPECT_FALSE(title()->getChildByName("promolabel")->mouseEnabled());
  // Waits on the first holder alone and then checks all three without another step, so the icons
  // have to appear together.
  ASSERT_TRUE(h.stepUntil([&] { return holder(1)->visible(); }, 300));
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(holder(i)->visible()) << i;
    EXPECT_EQ(holder(i)->numChildren(), 1) << i;
  }
  EXPECT_TRUE(title()->getChildByName("promolabel")->visible());

  game().removeSplashScreen();
  h.step();
  game().showSplashScreen();
  h.step();
  EXPECT_TRUE(holder(2)->visible());
  EXPECT_EQ(holder(2)->numChildren(), 1);
}

TEST_F(TitleScreen, TeardownLeavesNothingBehind) {
  // Held weakly so that the test does not keep the clip alive itself. It expires only when the
  // last shared owner has let go, so a leftover listener or list entry that owns the clip would
  // show here.
  std::weak_ptr<rt::DisplayObject> clip = game().splashScreen->clip;
  const int layerChildren = game().gameStage->numChildren();
  game().removeSplashScreen();
  h.step();
  EXPECT_EQ(game().gameStage->numChildren(), layerChildren - 1);
  EXPECT_TRUE(clip.expired());
}

}  // namespace
}  // namespace frontendtest
