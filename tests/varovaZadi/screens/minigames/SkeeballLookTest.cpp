/*
 * Checks the skee-ball artwork against what the game looks up in it, then plays the game for
 * pictures. The first test takes symbols straight from the shared library and inspects their
 * names, frames and sizes. The second opens the arcade screen in a running game and works it by
 * pointer clicks. It waits on the game's state before the main stages, so that the pictures show
 * the same moments at both window sizes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>

#include "clips/minigames/SkeeballSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/render/RenderSystem.h"
#include "support/ScreenShot.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameScreen.h"
#include "varovaZadi/screens/MiniGameSkeeball.h"

using varovaZadi::GameModule;
namespace art = varovaZadi::art::skeeball;

namespace {

rt::ClipPtr made(const std::string& symbol) {
  // The symbols must be registered before a clip of them is asked for. The callers assert the
  // result before they use it.
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  varovaZadi::registerSkeeballSymbols(library);
  return library.createClip(symbol);
}

}  // namespace

TEST(SkeeballArt, TheSceneHoleAndBallHoldWhatTheGameReads) {
  auto scene = made("minigameSkeeballMC");
  ASSERT_TRUE(scene);
  // Parts are found by path at run time, so a renamed one would break the play and not the build.
  for (const char* part : {"power_btn", "launch_btn", "frontholder", "backholder", "holeholder", "hitwall"}) {
    EXPECT_TRUE(scene->findByPath(part)) << part;
  }
  for (const char* column : {"lights_left", "lights_right"}) {
    for (int i = 0; i < 9; ++i) {
      auto light = scene->find<rt::Clip>(std::string(column) + ".light" + std::to_string(i));
      ASSERT_TRUE(light) << column << i;
      EXPECT_EQ(light->currentFrame(), 1);
      EXPECT_EQ(light->frameOfLabel("on"), art::LIGHT_ON);
      // The dark frame has to lie past the last lit one, or a light sent to it would still count
      // as lit.
      EXPECT_GT(light->frameOfLabel("off"), art::LIGHT_LIT_LAST);
    }
  }
  auto hole = made(varovaZadi::MiniGameSkeeball::HOLE_SYMBOL);
  ASSERT_TRUE(hole);
  EXPECT_EQ(hole->totalFrames(), art::HOLE_FRAMES);
  auto mask = hole->find<rt::Clip>("swirlmask");
  auto inside = hole->find<rt::Clip>("swirl.inside");
  auto blinker = hole->find<rt::Clip>("swirl.inside.blinker");
  auto label = hole->find<rt::Clip>("prizelabel");
  ASSERT_TRUE(mask && inside && blinker && label);
  EXPECT_EQ(mask->totalFrames(), art::HOLE_FRAMES);
  EXPECT_EQ(inside->totalFrames(), art::SWIRL_LOOKS);
  // A label frame for every look, and the star's besides.
  EXPECT_EQ(label->totalFrames(), art::STAR_LABEL);
  EXPECT_TRUE(label->findByPath("star") && label->findByPath("amount_txt"));
  // The blinker stands still until a catch starts it.
  EXPECT_FALSE(blinker->isPlaying());
  // The mask is as wide as the opening the catch is tested against.
  for (int frame : {1, 13, 26}) {
    mask->gotoAndStop(frame);
    // The width is taken in the mask's own space, so a scale on the hole does not count. With a
    // larger difference than 1, a ball could seem to go in and yet be judged a miss.
    EXPECT_NEAR(mask->getBounds(mask.get()).width, varovaZadi::SkeeballRules::holeDiameter(frame), 1) << frame;
  }
  auto ball = made(varovaZadi::MiniGameSkeeball::BALL_SYMBOL);
  ASSERT_TRUE(ball);
  EXPECT_FALSE(ball->isPlaying());
  // Frame 1 is the waiting ball; a launched one is on frame 2 or later.
  EXPECT_GT(ball->totalFrames(), 2);
  EXPECT_NEAR(ball->getBounds(ball.get()).width, art::BALL_DIAMETER, 6);
}

// The game as a player sees it in the prize arcade, drawn headless at the
// smallest and a wide window: the meter running, the ball aimed, the ball
// in flight and the ball in a hole. With TOLVENNA_SHOT_DIR set, each is
// written there as a PNG to look at.
TEST(SkeeballLook, TheLaneIsDrawnMidPlayAtEveryWindow) {
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  ASSERT_TRUE(system) << error;
  for (const auto& [w, hgt, name] : {std::tuple{640, 480, "640x480"}, std::tuple{1920, 1080, "1920x1080"}}) {
    SCOPED_TRACE(name);
    testsupport::GameHarness h(w, hgt);
    GameModule& game = *h.game;
    game.userData->createNewSlot(1, "Pim");
    game.removeSplashScreen();
    game.userData->currentDay = 4;
    game.userData->totalTickets = 1;
    game.showMiniGameScreen("");
    ASSERT_TRUE(h.stepUntil([&] { return game.miniGameScreen->clip->currentLabel() == "waiting"; }, 400));
    ASSERT_TRUE(h.driver().click("miniGameScreen.play_btn"));
    // The power button can be seen only once the game is built, so the cast below has an object to
    // look at. It gives null for any other game.
    ASSERT_TRUE(h.driver().waitFor("miniGameScreen.power_btn", "visible", 300));
    auto* skeeball = dynamic_cast<varovaZadi::MiniGameSkeeball*>(game.miniGameScreen->miniGame.get());
    ASSERT_NE(skeeball, nullptr);
    testsupport::LookShot shot(w, hgt);
    const auto shoot = [&](const std::string& what) { shot.take(h.headless, *system, "skeeball_" + what + "_" + name); };
    h.step(20);
    // On a fresh slot the meter moves by 8, so 80 is met while it climbs.
    ASSERT_TRUE(h.stepUntil([&] { return skeeball->currentPower() == 80; }, 100));
    shoot("meter");
    ASSERT_TRUE(h.driver().click("miniGameScreen.power_btn"));
    // Power 80 at x 334 leads into hole 1, the star, as in the first row of the full plays in the
    // SkeeballGame tests.
    ASSERT_TRUE(h.stepUntil([&] { return skeeball->flight.direction == 1 && skeeball->flight.x == 334; }, 100));
    shoot("aim");
    ASSERT_TRUE(h.driver().click("miniGameScreen.launch_btn"));
    h.step(7);
    shoot("flight");
    ASSERT_TRUE(h.stepUntil([&] { return skeeball->hitWhichHole >= 0; }, 40));
    // Eight frames after the catch the ball is still on show, as the report comes at least 32
    // counts after the wall.
    h.step(8);
    shoot("caught");
  }
}
