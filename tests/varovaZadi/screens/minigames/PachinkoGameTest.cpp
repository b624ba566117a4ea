/*
 * Plays pachinko on PachinkoPlay's real game and fake host, from aiming to the reported prize.
 * start() builds the board that suits the prizes owned, and useLevel() may then swap in another,
 * so it has to follow start(). dropAt() waits for an exact ball position and presses, frames run
 * until isDonePlaying, and after a further delay the result appears once in host.results. Exact
 * comparisons of positions work because the aiming ball moves in whole steps, and the fall repeats
 * exactly for the same board and drop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "clips/minigames/PachinkoLayout.h"
#include "runtime/display/Clip.h"
#include "varovaZadi/screens/minigames/PachinkoFixture.h"

using pachinkotest::PachinkoPlay;
using varovaZadi::MiniGamePachinko;
using varovaZadi::PachinkoRules;
using varovaZadi::PachinkoWatchdog;
namespace pachinko = varovaZadi::art::pachinko;

TEST(MiniGamePachinko, SetsUpTheBoardOfTheLevelItsPrizesOwnedGive) {
  struct Case {
    int owned, level;
  };
  // The level is one more than the prizes owned, up to the last: 0 gives level 1 and 13 gives
  // level 14.
  for (const Case& c : {Case{0, 1}, Case{5, 6}, Case{10, 11}, Case{13, 14}}) {
    SCOPED_TRACE(c.owned);
    PachinkoPlay play(c.owned);
    MiniGamePachinko& game = play.start();
    EXPECT_EQ(play.host.titles, std::vector<std::string>{"Ridur Iriduzez"});
    ASSERT_EQ(play.host.stars.size(), 1u);
    EXPECT_EQ(play.host.stars[0].owned, c.owned);
    EXPECT_EQ(play.host.stars[0].total, 14);
    EXPECT_EQ(game.whichDifficulty, c.level);
    ASSERT_TRUE(game.clip);
    EXPECT_EQ(game.clip->parent(), play.host.gameHolder().get());

    // Bars first, each an anchovy along its bar; the bumpers above them.
    const pachinko::Level& layout = pachinko::level(c.level);
    ASSERT_EQ(game.banks.size(), layout.bars.size());
    ASSERT_EQ(game.bumpers.size(), layout.bumpers.size());
    // The board brings 15 ramps of its own, and each bar of the level adds one.
    EXPECT_EQ(game.drop.board.ramps.size(), 15 + layout.bars.size());
    auto holder = game.clip->find<rt::DisplayObjectContainer>("holder");
    ASSERT_TRUE(holder);
    for (size_t i = 0; i < layout.bars.size(); ++i) {
      const pachinko::Bar& bar = layout.bars[i];
      EXPECT_EQ(game.banks[i]->x(), bar.x1);
      EXPECT_EQ(game.banks[i]->y(), bar.y1);
      // The angle from the bar's first end to its second, in degrees: a bar that runs 10 across
      // and 10 down lies at 45. The tolerance only absorbs rounding.
      EXPECT_NEAR(game.banks[i]->rotation(), std::atan2(bar.y2 - bar.y1, bar.x2 - bar.x1) * 180 / std::numbers::pi, 1e-9);
      EXPECT_EQ(holder->getChildIndex(game.banks[i].get()), static_cast<int>(i));
    }
    for (size_t i = 0; i < layout.bumpers.size(); ++i) {
      const rt::ClipPtr& topping = game.bumpers[i];
      EXPECT_EQ(topping->symbolName(), "pachinko_" + std::string(pachinko::look(layout.bumpers[i].topping).name));
      EXPECT_EQ(topping->x(), layout.bumpers[i].x);
      EXPECT_EQ(topping->y(), layout.bumpers[i].y);
      // Equal to its own floor, so a whole number of degrees; which angle it is stays open.
      EXPECT_EQ(topping->rotation(), std::floor(topping->rotation()));
      EXPECT_TRUE(topping->hasLabel("bounce"));
    }
    EXPECT_EQ(play.ballX(), 17);
    EXPECT_EQ(play.ballY(), 80);
  }
}

// With all 14 owned, one more than the count would be level 15, past the last, so the level is
// drawn instead.
TEST(MiniGamePachinko, WithEveryPrizeOwnedEachPlayDrawsItsLevel) {
  std::set<int> levels;
  PachinkoPlay play(14);
  for (int i = 0; i < 40; ++i) {
    // Built directly rather than by start(), since these games are never stepped; each is taken
    // down before the next one is made.
    auto game = std::make_unique<MiniGamePachinko>(play.host, play.host.gameHolder());
    EXPECT_GE(game->whichDifficulty, 1);
    EXPECT_LE(game->whichDifficulty, 14);
    levels.insert(game->whichDifficulty);
    game->destroy();
  }
  // If the draws are even over 14 levels, 40 of them yielding five or fewer different ones is
  // vanishingly unlikely.
  EXPECT_GT(levels.size(), 5u) << "a fresh level on every play";
}

TEST(MiniGamePachinko, TheBallSlidesToAndFroAlongTheTopUntilAPressDropsIt) {
  PachinkoPlay play;
  MiniGamePachinko& game = play.start();
  // Ten points a frame: to the right edge in 61 frames, back in 61 more.
  const struct {
    int frames;
    // Traced from the start at 17: 60 steps of ten reach 617, the next would be 627 but is held at
    // 623. Going back, 60 steps reach 23 and the next is held at 17 instead of 13. So positions on
    // the way right end in 7, apart from the edge, and those on the way left end in 3.
    double x;
  } marks[] = {{1, 27}, {60, 617}, {61, 623}, {62, 613}, {121, 23}, {122, 17}, {123, 27}};
  int stepped = 0;
  for (const auto& mark : marks) {
    // The marks count frames from the start, so only the difference is stepped: 1, 59, 1, 1, 59
    // and so on.
    play.h.step(mark.frames - stepped);
    stepped = mark.frames;
    EXPECT_EQ(play.ballX(), mark.x) << "after " << mark.frames << " frames";
    EXPECT_EQ(play.ballY(), 80);
    auto shadow = game.clip->find<rt::DisplayObject>("shadowball");
    EXPECT_EQ(shadow->x(), play.ballX());
  }
  EXPECT_FALSE(game.didLaunch);
  // Dropped where it stands, it falls straight down.
  ASSERT_TRUE(play.dropAt(317, 1));
  EXPECT_TRUE(game.didLaunch);
  // The slide's sideways motion is not carried into the fall.
  EXPECT_EQ(game.drop.ball.speedX, 0);
  play.h.step(10);
  EXPECT_EQ(play.ballX(), 317);
  EXPECT_GT(play.ballY(), 80);
}

TEST(MiniGamePachinko, APressBeforeTheFirstFrameOfAimingDropsTheBallAtTheLeftEdge) {
  PachinkoPlay play;
  play.start();
  // Swaps the board without a step of the harness, so the ball still stands at its starting place
  // when pressed.
  play.useLevel(0);
  ASSERT_TRUE(play.press());
  EXPECT_TRUE(play.pachinko->didLaunch);
  play.h.step(5);
  // It falls along the left wall, which leans in by two points.
  EXPECT_NEAR(play.ballX(), 17, 1);
  EXPECT_GT(play.ballY(), 85);
}

TEST(MiniGamePachinko, EachPocketPaysItsPrizeFortyFramesAfterTheLanding) {
  struct Case {
    double x;
    // Has to match x, or the ball never stands there: 233 is met only on the way left, 39 steps
    // back from 623, while the other drops are on the way right.
    int direction;
    int pocket;
    const char* sku;
    int amount;
    const char* sound;
  };
  // On the empty board each drop falls into the pocket below it.
  const Case cases[] = {
      {97, 1, 0, "tips", 50, "customer_decent.wav"},
      {233, -1, 1, "tips", 100, "customer_decent.wav"},
      {317, 1, 2, "poster_corvanti", 1, "customer_happy.wav"},
      {417, 1, 3, "tips", 100, "customer_decent.wav"},
      {617, 1, 4, "tips", 50, "customer_decent.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    // One prize owned: the middle pocket wins the second.
    PachinkoPlay play(1);
    MiniGamePachinko& game = play.start();
    play.useLevel(0);
    ASSERT_TRUE(play.dropAt(c.x, c.direction));
    ASSERT_TRUE(play.stepUntilLanded());
    EXPECT_EQ(game.landedPocket, c.pocket);
    // Exactly one hole is marked: a landing in pocket 2 gives 0, 0, 1, 0, 0.
    std::array<int, 5> holes{};
    holes[static_cast<size_t>(c.pocket)] = 1;
    EXPECT_EQ(game.landedWhichHole, holes);
    EXPECT_EQ(game.skuToWin, c.sku);
    EXPECT_EQ(game.amountToWin, c.amount);
    auto fireworks = game.clip->find<rt::Clip>("fireworks");
    ASSERT_TRUE(fireworks);
    EXPECT_TRUE(fireworks->visible());
    EXPECT_EQ(fireworks->x(), play.ballX());
    EXPECT_EQ(play.played("getstar.wav"), 1);
    EXPECT_EQ(play.played(c.sound), 1);
    const double landedX = play.ballX(), landedY = play.ballY();

    // Stops one frame short of the delay and then takes the last one, which pins the report to the
    // 40th frame, neither sooner nor later.
    play.h.step(39);
    EXPECT_TRUE(play.host.results.empty()) << "the closing burst plays first";
    play.h.step(1);
    ASSERT_EQ(play.host.results.size(), 1u);
    EXPECT_EQ(play.host.results[0].sku, c.sku);
    EXPECT_EQ(play.host.results[0].amount, c.amount);
    // The host steps on until it takes the game down: nothing moves, and it
    // is told once.
    play.h.step(60);
    EXPECT_EQ(play.host.results.size(), 1u);
    EXPECT_EQ(play.ballX(), landedX);
    EXPECT_EQ(play.ballY(), landedY);
  }
}

TEST(MiniGamePachinko, StruckBarsAndBumpersBounceAndSound) {
  PachinkoPlay play;
  MiniGamePachinko& game = play.start();
  play.useLevel(9);
  ASSERT_TRUE(play.dropAt(297, 1));
  bool barBounced = false, bumperBounced = false;
  // The timer bound ends the loop even if the ball should not land, leaving the checks below to
  // decide.
  while (!game.isDonePlaying && game.gameTimer < 2000) {
    play.h.step();
    // Looked at after every step and remembered, because a struck clip may be back on its first
    // frame by the time the ball lands.
    for (const auto& bank : game.banks) barBounced = barBounced || bank->currentFrame() > 1;
    for (const auto& topping : game.bumpers) bumperBounced = bumperBounced || topping->currentFrame() > 1;
  }
  EXPECT_TRUE(barBounced);
  EXPECT_TRUE(bumperBounced);
  // Summed, as which of the three is heard depends on what the ball happens to strike.
  EXPECT_GT(play.played("grabtopping.wav") + play.played("droptopping.wav") + play.played("boing.wav"), 0);
}

TEST(MiniGamePachinko, WithEveryPrizeOwnedTheMiddlePocketAwardsAReawardablePiece) {
  // Repeated with a new game each time, since the piece awarded may differ from play to play.
  for (int play_ = 0; play_ < 6; ++play_) {
    PachinkoPlay play(14);
    MiniGamePachinko& game = play.start();
    play.useLevel(0);
    ASSERT_TRUE(play.dropAt(317, 1));
    ASSERT_TRUE(play.stepUntilLanded());
    ASSERT_EQ(game.landedPocket, 2);
    EXPECT_EQ(game.amountToWin, 1);
    EXPECT_TRUE(varovaZadi::MiniGamePrizes::allowedForRandom(game.skuToWin)) << game.skuToWin;
    // Asks how many of a list holding only the awarded tag are owned; the answer 1 shows that the
    // prize is a piece the player already has.
    EXPECT_TRUE(game.getPrizesAlreadyWon(std::array<std::string_view, 1>{game.skuToWin}) == 1);
  }
}

TEST(MiniGamePachinko, PressesAfterTheDropAndAfterTheLandingChangeNothing) {
  struct Outcome {
    double x, y;
    int frames;
  };
  // Plays the same drop on the same level, with or without further presses, and returns where and
  // when it ended. Both runs must agree to the last digit, so nothing random may enter the fall.
  const auto playOut = [](bool pressOn) {
    PachinkoPlay play;
    MiniGamePachinko& game = play.start();
    play.useLevel(3);
    EXPECT_TRUE(play.dropAt(217, 1));
    int frames = 0;
    while (!game.isDonePlaying && frames < 1500) {
      if (pressOn && frames % 7 == 3) {
        // A press takes the place of a step here, on frames 3, 10, 17 and so on. The click has to
        // advance the game by one frame as a step does, or the two frame counts could not match.
        EXPECT_TRUE(play.press());
      } else {
        play.h.step();
      }
      ++frames;
    }
    if (pressOn) {
      for (int i = 0; i < 3; ++i) EXPECT_TRUE(play.press());
    }
    // Longer than the 40 frames of delay, so the single result also shows that the late presses
    // did not bring a second report.
    play.h.step(45);
    EXPECT_EQ(play.host.results.size(), 1u);
    return Outcome{play.ballX(), play.ballY(), frames};
  };
  const Outcome quiet = playOut(false);
  const Outcome pressed = playOut(true);
  EXPECT_EQ(pressed.x, quiet.x);
  EXPECT_EQ(pressed.y, quiet.y);
  EXPECT_EQ(pressed.frames, quiet.frames);
}

TEST(MiniGamePachinko, ABallWedgedAboveThePocketLineIsFreedOrLandedWhereItIs) {
  struct Case {
    const char* what;
    // Bars added to the empty board, each given as x1, y1, x2, y2. The cup is a floor at y 250
    // between two nearly upright sides that reach up to 150, and the ball is dropped between them
    // at 227.
    std::vector<pachinko::Bar> trap;
    double x;
    bool landsBelowTheLine;
    // The pocket expected, or -1 where the ball may roll into more than one and the pocket is not
    // checked.
    int pocket;
  };
  const Case cases[] = {
      // Resting on a flat bar: the push rolls it off to the right, into the
      // well or beside it.
      {"on a flat bar", {{280, 250, 356, 250}}, 317, true, -1},
      // In a closed cup: landed where it stands, in the pocket below it.
      {"in a closed cup", {{170, 250, 290, 250}, {170, 150, 172, 250}, {288, 250, 290, 150}}, 227, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PachinkoPlay play;
    MiniGamePachinko& game = play.start();
    play.useLevel(0);
    // Added after useLevel, which builds the board anew. They go into the ball's board directly,
    // so no bar clips are made for them.
    for (const pachinko::Bar& bar : c.trap) game.drop.board.addBar(bar);
    ASSERT_TRUE(play.dropAt(c.x, 1));
    // The wait is bounded by the watchdog's own two spans and a few frames, so a ball it fails to
    // free or land in time fails the test here.
    ASSERT_TRUE(play.stepUntilLanded(PachinkoWatchdog::FALL_FRAMES + PachinkoWatchdog::GRACE_FRAMES + 5));
    // Expected in both cases: the cup's ball is pushed as well, though the push can't get it out.
    EXPECT_GE(game.drop.watchdog.nudges, 1);
    EXPECT_EQ(play.ballY() > PachinkoRules::BOTTOM_BOUNDS, c.landsBelowTheLine) << play.ballY();
    if (c.pocket >= 0) {
      EXPECT_EQ(game.landedPocket, c.pocket);
    }
    play.h.step(PachinkoRules::END_DELAY_TIMER_MAX);
    ASSERT_EQ(play.host.results.size(), 1u);
    EXPECT_FALSE(play.host.results[0].sku.empty());
  }
}

TEST(MiniGamePachinko, DestroyTakesTheGameDownOnce) {
  PachinkoPlay play;
  MiniGamePachinko& game = play.start();
  // A second hold on the clip, so that its parent and listeners can still be examined once the
  // game has let go of it.
  auto clip = game.clip;
  const size_t listeners = clip->listenerCount();
  // Makes sure there were listeners to begin with; otherwise the zero below would prove nothing.
  ASSERT_GT(listeners, 0u);
  game.destroy();
  EXPECT_FALSE(game.clip);
  EXPECT_FALSE(clip->parent());
  EXPECT_EQ(clip->listenerCount(), 0u);
  EXPECT_TRUE(game.banks.empty());
  EXPECT_TRUE(game.bumpers.empty());
  // A repeated call has to be harmless, and the fixture's destructor makes yet another at the end
  // of the test.
  game.destroy();
  // Stepped on by the host after it, it does nothing.
  game.updateScreen();
  EXPECT_TRUE(play.host.results.empty());
}
