/*
 * Runs the game on a headless stage and checks how GameModule adapts to its screen and device:
 * scale, offsets and visible edges, the border's bars, the quality and its stored copy, suspending
 * and resuming, the notice for slow frames and the perspective. The tests cause a change through
 * the stage, the store or the frame time, then read the game's fields and the stage. Quality is
 * chosen while the game starts, so a stored value has to be in place before launch.
 */
#include <gtest/gtest.h>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/LocalStore.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"

using testsupport::GameHarness;
using varovaZadi::GameModule;

namespace {

// Reads the store itself rather than the game's field, so that a quality that was applied can be
// told from one that was saved.
std::optional<std::string> storedQuality(GameHarness& h) {
  return h.platform.stores.open(GameModule::QUALITY_STORE).getText("quality");
}

}  // namespace

TEST(GameModuleDisplay, ResizesFitTheResizerAndTheEdges) {
  struct Case {
    int width, height;
    double upscale, leftOffset, topOffset, left, right;
  };
  // The scale is the smaller of width / 640 and height / 480, and half of what is left over
  // becomes the offset. For 1280 by 800 that is 1.6667; the game is 1066.7 wide, and half of the
  // remaining 213.3 rounds to 107. In game points 107 / 1.6667 is 64.2, taken outwards to 65,
  // hence edges of -65 and 705. The edges stop at 137 points: 2160 by 1080 would give 160.
  const Case cases[] = {
      {1024, 768, 1.6, 0, 0, 0, 640},          {2048, 1536, 3.2, 0, 0, 0, 640},
      {1280, 800, 1.6667, 107, 0, -65, 705},   {1280, 720, 1.5, 160, 0, -107, 747},
      {1920, 1080, 2.25, 240, 0, -107, 747},   {2160, 1080, 2.25, 360, 0, -137, 777},
      {1280, 1024, 2, 0, 32, 0, 640},          {1024, 600, 1.25, 112, 0, -90, 730},
      {960, 640, 1.3333, 53, 0, -40, 680},     {800, 480, 1, 80, 0, -80, 720},
      {800, 1280, 1.25, 0, 340, 0, 640},       {480, 640, 0.75, 0, 140, 0, 640},
      {1023, 768, 1.5984, 0, 0, 0, 640},       {1025, 768, 1.6, 1, 0, -1, 641},
  };
  GameHarness h;
  GameModule& game = *h.game;
  // An empty stage takes each window's own edges (a standing screen keeps
  // the ones it was laid out for).
  game.removeSplashScreen();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " by " << c.height);
    h.headless.stage().setSize(c.width, c.height);
    EXPECT_NEAR(game.upscaleAmount, c.upscale, 1e-4);
    EXPECT_EQ(game.appLeftOffset, c.leftOffset);
    EXPECT_EQ(game.appTopOffset, c.topOffset);
    EXPECT_EQ(game.OFFSCREEN_LEFT, c.left);
    EXPECT_EQ(game.OFFSCREEN_RIGHT, c.right);
    EXPECT_DOUBLE_EQ(game.resizerClip->scaleX(), game.upscaleAmount);
    EXPECT_DOUBLE_EQ(game.resizerClip->scaleY(), game.upscaleAmount);
    EXPECT_EQ(game.resizerClip->x(), c.leftOffset);
    EXPECT_EQ(game.resizerClip->y(), c.topOffset);
  }
  // With upscaling off the resizer stays where the last row, 1025 by 768, put it, at x = 1, while
  // the offset is still worked out for the new size: (2160 - 1440) / 2 = 360.
  game.shouldUpscale = false;
  h.headless.stage().setSize(1024, 768);
  h.headless.stage().setSize(2160, 1080);
  EXPECT_EQ(game.resizerClip->x(), 1);
  EXPECT_EQ(game.appLeftOffset, 360);
}

TEST(GameModuleDisplay, TheBorderCoversTheScreenOutsideTheVisibleEdges) {
  struct Case {
    int width, height;
    // Device pixels covered by each bar, in the order left, right, top, bottom; empty bars are hidden.
    rt::Rect left, right, top, bottom;
  };
  // At 2560 by 1080 the scale is 2.25 and the left offset 560. The 137 visible points beside the
  // game cover 308.25 pixels of it, which leaves a bar of 252 in whole pixels. At 480 by 640 there
  // is no such margin above and below, so the bars fill the whole 140.
  const Case cases[] = {
      {1024, 768, {}, {}, {}, {}},
      {1920, 1080, {}, {}, {}, {}},
      {2560, 1080, {0, 0, 252, 1080}, {2308, 0, 252, 1080}, {}, {}},
      {480, 640, {}, {}, {0, 0, 480, 140}, {0, 500, 480, 140}},
  };
  GameHarness h;
  GameModule& game = *h.game;
  // The title would keep the edges it was laid out for, and the bars would not follow the rows.
  game.removeSplashScreen();
  auto border = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(game.borderOverlay);
  ASSERT_NE(border, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " by " << c.height);
    h.headless.stage().setSize(c.width, c.height);
    const std::pair<const char*, rt::Rect> bars[] = {
        {"left", c.left}, {"right", c.right}, {"top", c.top}, {"bottom", c.bottom}};
    for (const auto& [name, area] : bars) {
      SCOPED_TRACE(name);
      rt::DisplayObjectPtr bar = border->getChildByName(name);
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->visible(), !area.isEmpty());
      if (area.isEmpty()) continue;
      // Measured in the stage's space, so the resizer's scale and offset are part of the result
      // and it compares with device pixels.
      const rt::Rect drawn = bar->getBounds(&h.headless.stage());
      EXPECT_NEAR(drawn.x, area.x, 1e-6);
      EXPECT_NEAR(drawn.y, area.y, 1e-6);
      EXPECT_NEAR(drawn.width, area.width, 1e-6);
      EXPECT_NEAR(drawn.height, area.height, 1e-6);
    }
  }
}

TEST(GameModuleDisplay, FirstRunChoosesQualityBySizeAndStoresIt) {
  struct Case {
    int width, height;
    const char* quality;
  };
  // Width alone does not decide: 1024 by 600 gets low and 1024 by 768 medium. Each row needs its
  // own harness because the choice is made at launch.
  for (const Case c : {Case{1024, 600, "low"}, Case{960, 640, "low"}, Case{1024, 768, "medium"},
                       Case{1280, 720, "medium"}}) {
    SCOPED_TRACE(testing::Message() << c.width << " by " << c.height);
    GameHarness h(c.width, c.height);
    EXPECT_EQ(h.game->defaultQuality, c.quality);
    EXPECT_EQ(h.headless.stage().quality(), c.quality);
    EXPECT_EQ(storedQuality(h), c.quality);
  }
}

TEST(GameModuleDisplay, StoredQualityWinsInAnyCaseAndAnEmptyOneIsAbsent) {
  struct Case {
    const char* stored;
    const char* applied;
    const char* storedAfter;
  };
  // On a small screen the size rule would pick "low".
  for (const Case c : {Case{"medium", "medium", "medium"}, Case{"LOW", "low", "LOW"}, Case{"", "low", "low"},
                       Case{"sparkly", "low", "low"}}) {
    SCOPED_TRACE(c.stored);
    // The last argument holds the launch back until the store is filled. A known value is applied
    // in lower case but stays stored as written, while an empty or unknown one gives way to the
    // size rule and is overwritten.
    GameHarness h(1024, 600, false);
    h.platform.stores.open(GameModule::QUALITY_STORE).set("quality", std::string(c.stored));
    h.launch();
    EXPECT_EQ(h.game->defaultQuality, c.applied);
    EXPECT_EQ(h.headless.stage().quality(), c.applied);
    EXPECT_EQ(storedQuality(h), c.storedAfter);
  }
}

TEST(GameModuleDisplay, QualityThatCannotBeSavedStillApplies) {
  GameHarness h;
  h.platform.stores.open(GameModule::QUALITY_STORE).failFlushesWith("disk full");
  // Emptied first, so that the message found below comes from this change of quality.
  h.headless.log().clear();
  h.game->setDefaultStageQuality("low");
  EXPECT_EQ(h.game->defaultQuality, "low");
  EXPECT_EQ(h.headless.stage().quality(), "low");
  EXPECT_TRUE(h.headless.log().contains("Error saving quality: disk full"));
}

TEST(GameModuleDisplay, SuspendSlowsAndSilencesAndResumeRestores) {
  GameHarness h;
  GameModule& game = *h.game;
  rt::Stage& stage = h.headless.stage();
  // The second round shows that resuming brings back enough for another suspend to behave the
  // same.
  for (int round = 0; round < 2; ++round) {
    stage.notifyDeactivate();
    EXPECT_TRUE(game.isDeactivated);
    EXPECT_EQ(stage.frameRate(), 1);
    EXPECT_EQ(h.platform.mixer.globalVolume(), 0);
    EXPECT_EQ(stage.quality(), "high");
    stage.notifyActivate();
    EXPECT_FALSE(game.isDeactivated);
    EXPECT_EQ(stage.frameRate(), 30);
    EXPECT_EQ(h.platform.mixer.globalVolume(), 1);
    EXPECT_EQ(stage.quality(), "medium");
  }
  // Suspending at high quality drops to low; a muted game stays silent.
  game.defaultQuality = "high";
  stage.setQuality("high");
  game.soundManager->muteSound();
  stage.notifyDeactivate();
  EXPECT_EQ(stage.quality(), "low");
  stage.notifyActivate();
  EXPECT_EQ(h.platform.mixer.globalVolume(), 0);
  EXPECT_EQ(stage.quality(), "high");
}

TEST(GameModuleDisplay, SlowFrameNoticeNeedsTenSlowFramesInARowAndTenGoodOnes) {
  GameHarness h;
  GameModule& game = *h.game;
  auto frames = [&](int count, int64_t ms) {
    // The length set here holds for the steps that follow, until the next call changes it.
    h.frameMs = ms;
    h.step(count);
  };
  frames(3, 33);
  // The good frame between the two runs of nine starts the slow count again, so eighteen slow
  // frames bring no notice and the next one is the tenth in a row.
  frames(9, 100);
  frames(1, 33);
  frames(9, 100);
  EXPECT_FALSE(game.chugClip);
  frames(1, 100);
  ASSERT_TRUE(game.chugClip);
  EXPECT_EQ(game.chugClip->parent(), h.game.get());
  // Good frames count on across a single slow one.
  frames(5, 33);
  frames(1, 100);
  frames(4, 33);
  EXPECT_TRUE(game.chugClip);
  frames(1, 33);
  EXPECT_FALSE(game.chugClip);
  // The boundary: 95 ms rounds to 11 frames a second, 96 ms to 10.
  frames(10, 95);
  EXPECT_FALSE(game.chugClip);
  // 1000 / 96 is 10.4 and rounds down to 10, which counts as slow; 1000 / 95 is 10.5 and rounds up
  // to 11.
  frames(10, 96);
  EXPECT_TRUE(game.chugClip);
  // Once a day has started the check is over for the run.
  game.userData->createNewSlot(1, "Pim");
  game.userData->currentDay = 2;
  game.setupGame();
  game.startGame();
  // The notice was still up from the 96 ms frames, so starting the day has to take it down as well
  // as end the check.
  EXPECT_FALSE(game.chugClip);
  frames(12, 200);
  EXPECT_FALSE(game.chugClip);
}

TEST(GameModuleDisplay, PerspectiveIsSetOnTheStage) {
  GameHarness h(1280, 720);
  EXPECT_EQ(h.game->perspective.fieldOfView, 55);
  EXPECT_EQ(h.game->perspective.projectionCenter.x, 440);
  EXPECT_EQ(h.game->perspective.projectionCenter.y, 320);
  EXPECT_EQ(h.game->perspective.screenWidth, 1280);
}
