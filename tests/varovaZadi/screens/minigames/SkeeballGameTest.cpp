/*
 * Plays skee-ball games headless on the fixture and checks what each stage leaves behind. A play
 * has one order: the meter runs, a power press fixes the height on the wall and brings out the
 * ball, a launch press rolls it, it jumps, reaches the wall, and the host is told the prize. The
 * tests step frames through the harness and read the game's own fields, and call a handler
 * directly where its button is hidden. Sound counts start from zero in each test game, because the
 * fixture clears the mixer just before it builds the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "runtime/platform/SoundChannel.h"
#include "varovaZadi/data/MiniGamePrizes.h"
#include "varovaZadi/screens/MiniGamePowerMeter.h"
#include "varovaZadi/screens/minigames/SkeeballFixture.h"

using skeeballtest::SkeeballPlay;
using varovaZadi::MiniGamePowerMeter;
using varovaZadi::MiniGameSkeeball;
using varovaZadi::PowerMeter;
using varovaZadi::SkeeballRules;

namespace {

// How far a hole's blender contents have turned; NaN without them.
double turnOf(const rt::ClipPtr& hole) {
  auto inside = hole ? hole->find<rt::Clip>("swirl.inside") : nullptr;
  // NaN fails a near comparison, so a hole without its contents cannot pass the turning-speed
  // check further down.
  return inside ? inside->rotation() : std::nan("");
}

}  // namespace

// The level is the number of prizes owned plus one, so 13 owned gives level 14. The meter's step
// and the aiming speed both follow from that level.
TEST(SkeeballGame, SetsUpTheLevelsHolesButtonsAndMeter) {
  struct Case {
    int owned;
    int level;
    int powerStep, aimSpeed;
  };
  for (const Case& c : {Case{0, 1, 8, 16}, Case{3, 4, 10, 17}, Case{13, 14, 14, 27}}) {
    SCOPED_TRACE(c.owned);
    SkeeballPlay t(c.owned);
    MiniGameSkeeball& game = *t.skeeball;
    ASSERT_TRUE(game.clip);
    EXPECT_EQ(t.host.titles, std::vector<std::string>{"Zivizev Ivur"});
    ASSERT_EQ(t.host.stars.size(), 1u);
    EXPECT_EQ(t.host.stars[0].owned, c.owned);
    EXPECT_EQ(t.host.stars[0].total, 14);
    EXPECT_EQ(game.whichDifficulty, c.level);
    EXPECT_EQ(game.powerSpeed(), c.powerStep);
    EXPECT_EQ(game.ballAimSpeed, c.aimSpeed);
    EXPECT_TRUE(game.isSettingPower());
    EXPECT_TRUE(t.visible("power_btn"));
    EXPECT_FALSE(t.visible("launch_btn"));
    ASSERT_TRUE(game.meterSound);
    EXPECT_TRUE(game.meterSound->isPlaying());
    // The meter's sound starts with the game itself, before any press.
    EXPECT_EQ(t.played("minigame_powermeter.wav"), 1);

    // The holes of the level, in its order, each on its size and its label.
    const auto layout = SkeeballRules::layout(c.level);
    auto holder = t.part<rt::DisplayObjectContainer>("holeholder");
    ASSERT_TRUE(holder);
    ASSERT_EQ(holder->numChildren(), static_cast<int>(layout.size()));
    ASSERT_EQ(game.holes.size(), layout.size());
    for (size_t i = 0; i < layout.size(); ++i) {
      SCOPED_TRACE(i);
      const rt::ClipPtr& hole = game.holes[i];
      ASSERT_TRUE(hole);
      // The holder's children, the game's holes and the layout share one index, and hitWhichHole
      // uses it too. If the orders differed, a catch would pay another hole's prize.
      EXPECT_EQ(holder->getChildAt(static_cast<int>(i)), hole);
      EXPECT_EQ(hole->x(), layout[i].x);
      EXPECT_EQ(hole->y(), layout[i].y);
      EXPECT_EQ(hole->currentFrame(), layout[i].sizeFrame);
      auto swirl = hole->find<rt::DisplayObject>("swirl");
      auto mask = hole->find<rt::Clip>("swirlmask");
      auto inside = hole->find<rt::Clip>("swirl.inside");
      auto label = hole->find<rt::Clip>("prizelabel");
      ASSERT_TRUE(swirl && mask && inside && label);
      // The swirl is cut to the mask, and the mask stands on the same size frame as the hole, so
      // the opening fits the hole. A caught ball is put inside the swirl and is cut by this mask
      // as well.
      EXPECT_EQ(swirl->mask(), mask);
      EXPECT_EQ(mask->currentFrame(), layout[i].sizeFrame);
      const auto amount = label->find<rt::TextField>("amount_txt");
      const auto star = label->find<rt::DisplayObject>("star");
      ASSERT_TRUE(amount && star);
      // A star hole has a label frame of its own and leaves the amount empty. A tips hole takes
      // the label frame that matches its swirl's look and writes the prize as plain digits.
      if (layout[i].isStar()) {
        EXPECT_EQ(label->currentFrame(), MiniGameSkeeball::STAR_LABEL_FRAME);
        EXPECT_TRUE(star->visible());
        EXPECT_EQ(amount->text(), "");
      } else {
        EXPECT_EQ(label->currentFrame(), inside->currentFrame());
        EXPECT_NE(label->currentFrame(), MiniGameSkeeball::STAR_LABEL_FRAME);
        EXPECT_FALSE(star->visible());
        EXPECT_EQ(amount->text(), std::to_string(layout[i].prize));
      }
    }
  }
}

// With all 14 prizes owned no next prize is left to set the level, so the checks accept the whole
// range from 1 to 14 instead of one value.
TEST(SkeeballGame, WithEveryPrizeOwnedEachPlayDrawsALevelAndTheStarAwardsAPieceWonAgain) {
  SkeeballPlay t(14);
  MiniGameSkeeball& game = *t.skeeball;
  EXPECT_GE(game.whichDifficulty, 1);
  EXPECT_LE(game.whichDifficulty, 14);
  EXPECT_EQ(game.powerSpeed(), SkeeballRules::powerStep(game.whichDifficulty));
  EXPECT_EQ(game.holes.size(), game.layout().size());
  // The ball put straight on the star hole at the wall.
  const auto layout = game.layout();
  // Both iterators come from the local layout, which makes the distance from its beginning the
  // index of the hole.
  const auto star = std::find_if(layout.begin(), layout.end(), [](const auto& h) { return h.isStar(); });
  ASSERT_NE(star, layout.end());
  game.flight.x = star->x;
  game.flight.y = star->y;
  game.flight.scale = 0.7;
  // The catch is tested alone, with no flight before it. This one call sets the hole, the amount
  // and the sku together.
  game.checkForHittingHole();
  EXPECT_EQ(game.hitWhichHole, static_cast<int>(star - layout.begin()));
  EXPECT_EQ(game.amountToWin, 1);
  // The piece is drawn, so it is held to two rules and not to a name: it may be won again, and it
  // is on this game's own list.
  EXPECT_TRUE(varovaZadi::MiniGamePrizes::allowedForRandom(game.skuToWin)) << game.skuToWin;
  const auto& tags = varovaZadi::MiniGamePrizes::listFor("skeeball")->tags;
  EXPECT_NE(std::find(tags.begin(), tags.end(), game.skuToWin), tags.end()) << game.skuToWin;
}

TEST(SkeeballGame, TheMeterRunsUntilThePressAndItsLightStaysOnAfter) {
  SkeeballPlay t;
  std::vector<rt::ClipPtr> left, right;
  for (int i = 0; i < PowerMeter::NUM_LIGHTS; ++i) {
    left.push_back(t.part<rt::Clip>("lights_left.light" + std::to_string(i)));
    right.push_back(t.part<rt::Clip>("lights_right.light" + std::to_string(i)));
    ASSERT_TRUE(left.back() && right.back()) << i;
  }
  // One light is lit at the same place in both columns and the other eight are dark, so a light
  // left on from an earlier power fails here.
  const auto onlyLit = [&](int lit) {
    for (int i = 0; i < PowerMeter::NUM_LIGHTS; ++i) {
      EXPECT_EQ(MiniGamePowerMeter::isLit(left[i]->currentFrame()), i == lit) << "left " << i;
      EXPECT_EQ(MiniGamePowerMeter::isLit(right[i]->currentFrame()), i == lit) << "right " << i;
    }
  };
  std::vector<int> powers;
  for (int frame = 0; frame < 16; ++frame) {
    t.h.step();
    powers.push_back(t.skeeball->currentPower());
    onlyLit(PowerMeter::litLight(t.skeeball->currentPower()));
  }
  // The power moves by 8 and is held at 100: after 96 comes 100, not 104, and the way down counts
  // from there to 92, 84 and 76. So at this level 80 is met on the way up and 60 on the way down.
  EXPECT_EQ(powers, (std::vector<int>{8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96, 100, 92, 84, 76}));
  // Rolling before the power is set does nothing.
  t.skeeball->clickLaunch();
  EXPECT_TRUE(t.skeeball->isSettingPower());
  EXPECT_FALSE(t.skeeball->ball);
  // The channel is held here because the press clears the game's own pointer, and the test still
  // has to ask whether it plays.
  auto meterSound = t.skeeball->meterSound;
  ASSERT_TRUE(meterSound);
  ASSERT_TRUE(t.pressPowerAt(60));
  EXPECT_TRUE(t.skeeball->isAimingBall());
  // Each point of power lifts the target by 2.26, and a smaller y is higher: 60 gives 280 - 135.6
  // = 144.4.
  EXPECT_DOUBLE_EQ(t.skeeball->wallTargetY, 280 - 2.26 * 60);
  EXPECT_FALSE(meterSound->isPlaying());
  EXPECT_FALSE(t.skeeball->meterSound);
  EXPECT_FALSE(t.visible("power_btn"));
  EXPECT_TRUE(t.visible("launch_btn"));
  EXPECT_EQ(t.played("press_machine_button.wav"), 1);
  // The ball waits at the left end of the lane's foot.
  ASSERT_TRUE(t.skeeball->ball);
  EXPECT_EQ(t.skeeball->ball->parent(), t.part<rt::DisplayObjectContainer>("frontholder").get());
  EXPECT_EQ(t.skeeball->ball->currentFrame(), 1);
  // In forty frames a running meter would have gone down to 0 and up to 100 again, so an unchanged
  // 60 shows that it has stopped.
  t.h.step(40);
  EXPECT_EQ(t.skeeball->currentPower(), 60);
  onlyLit(PowerMeter::litLight(60));
  // A second power press, even straight to the handler, does nothing.
  t.skeeball->clickPower();
  EXPECT_EQ(t.played("press_machine_button.wav"), 1);
}

TEST(SkeeballGame, APlayEndsOnceWithTheCatchingHolesPrize) {
  struct Case {
    int owned;
    int power;
    double x;
    int hole;  // -1: a miss
    std::string sku;
    int amount;
  };
  // Each x is 46 plus a whole number of aiming steps, because launchAt waits for the ball to stand
  // exactly there. At 16 a frame, 46 + 7 * 16 = 158 and 46 + 18 * 16 = 334; with 13 owned the step
  // is 27, and 46 + 16 * 27 = 478. Powers must be reachable in the same way: 84 is six steps of
  // 14. A value between steps would run into the wait's limit.
  for (const Case& c : {
           Case{0, 80, 334, 1, "poster_calypso", 1},
           Case{0, 32, 158, 0, "tips", 50},
           Case{0, 32, 334, 2, "tips", 100},
           Case{0, 32, 510, 3, "tips", 200},
           Case{0, 0, 46, -1, "", 0},
           Case{13, 84, 478, 4, "furni_surfboard", 1},
           Case{13, 42, 316, 3, "tips", 50},
       }) {
    SCOPED_TRACE(testing::Message() << c.owned << " owned, power " << c.power << " at " << c.x);
    SkeeballPlay t(c.owned);
    MiniGameSkeeball& game = *t.skeeball;
    // The meter also begins its first climb from zero, so the test lets it reach 100 first and
    // then takes the zero at the end of the way down.
    if (c.power == 0) {
      ASSERT_TRUE(t.h.stepUntil([&] { return game.currentPower() == 100; }, 40));
    }
    ASSERT_TRUE(t.pressPowerAt(c.power));
    // The launch button cannot be pressed before the ball is there to roll.
    ASSERT_TRUE(t.launchAt(c.x));
    EXPECT_TRUE(game.isLaunching());
    EXPECT_FALSE(t.visible("power_btn"));
    EXPECT_FALSE(t.visible("launch_btn"));
    EXPECT_EQ(t.played("minigame_balllaunch.wav"), 1);
    // One is from the power press and one from the launch press.
    EXPECT_EQ(t.played("press_machine_button.wav"), 2);
    ASSERT_TRUE(game.ball);
    EXPECT_GE(game.ball->currentFrame(), 2);
    // The button is hidden by now, so the handler is called directly; a ball already rolling must
    // not be launched again.
    game.clickLaunch();
    EXPECT_EQ(t.played("minigame_balllaunch.wav"), 1);

    // The ball's parent tells its stage: frontholder while it waits, backholder once it has
    // jumped, and the swirl of the hole that catches it.
    ASSERT_TRUE(t.h.stepUntil([&] { return game.flight.didJump(); }, 20));
    EXPECT_EQ(game.ball->parent(), t.part<rt::DisplayObjectContainer>("backholder").get());
    ASSERT_TRUE(t.h.stepUntil([&] { return game.flight.didHitWall(); }, 40));
    EXPECT_EQ(game.hitWhichHole, c.hole);
    if (c.hole >= 0) {
      const rt::ClipPtr& hole = game.holes[static_cast<size_t>(c.hole)];
      ASSERT_TRUE(hole);
      auto label = hole->find<rt::DisplayObject>("prizelabel");
      auto blinker = hole->find<rt::Clip>("swirl.inside.blinker");
      ASSERT_TRUE(label && blinker);
      EXPECT_EQ(game.ball->parent(), hole->find<rt::DisplayObjectContainer>("swirl").get());
      EXPECT_FALSE(label->visible());
      EXPECT_GE(blinker->currentFrame(), 2);
      EXPECT_EQ(t.played("blenderball_blend.wav"), 1);
      EXPECT_EQ(t.played("minigame_ballhitwall.wav"), 0);
    } else {
      auto burst = t.part<rt::Clip>("hitwall");
      ASSERT_TRUE(burst);
      // A miss shows its burst at the x where the ball met the wall.
      EXPECT_DOUBLE_EQ(burst->x(), game.flight.x);
      EXPECT_EQ(t.played("minigame_ballhitwall.wav"), 1);
      EXPECT_EQ(t.played("blenderball_blend.wav"), 0);
    }
    // This is the game's timer as the ball reaches the wall. A catch must be reported 32 to 34
    // counts later; for a miss only the frame limit of stepUntilFinished applies.
    const int wallFrame = t.host.results.empty() ? t.skeeball->gameTimer : -1;
    ASSERT_TRUE(t.stepUntilFinished());
    if (c.hole >= 0) {
      const int after = game.gameTimer - wallFrame;
      EXPECT_GE(after, 32);
      EXPECT_LE(after, 34);
    }
    // The lights and swirls go on; nothing else happens.
    const double turned = turnOf(game.holes[0]);
    // Thirty more frames give a repeated report time to show up, and hole 0 time to turn further.
    t.h.step(30);
    ASSERT_EQ(t.host.results.size(), 1u);
    EXPECT_EQ(t.host.results[0].sku, c.sku);
    EXPECT_EQ(t.host.results[0].amount, c.amount);
    EXPECT_NE(turnOf(game.holes[0]), turned);
  }
}

TEST(SkeeballGame, TheCaughtSwirlTurnsTwiceAsFast) {
  SkeeballPlay t;
  MiniGameSkeeball& game = *t.skeeball;
  // Setting the catch by hand leaves out the flight, so the speeds are compared from one common
  // start.
  game.hitWhichHole = 2;
  std::vector<double> before;
  for (const auto& hole : game.holes) before.push_back(turnOf(hole));
  t.h.step(10);
  for (size_t i = 0; i < game.holes.size(); ++i) {
    const double now = turnOf(game.holes[i]);
    // A resting hole turns by 1 a frame and the caught one by 2, so ten frames give 10 and 20.
    EXPECT_NEAR(now - before[i], i == 2 ? 20 : 10, 1e-9) << i;
  }
}

TEST(SkeeballGame, TearDownTakesEverythingAwayOnce) {
  SkeeballPlay t;
  // The sound and the button are held from before, since the teardown takes away the game's own
  // way to them.
  auto meterSound = t.skeeball->meterSound;
  ASSERT_TRUE(meterSound);
  auto button = t.part("power_btn");
  ASSERT_TRUE(button);
  const int listeners = static_cast<int>(button->listenerCount());
  EXPECT_GT(listeners, 0);
  t.skeeball->destroy();
  // The second call must find nothing left to do, and the fixture's destructor makes one more.
  t.skeeball->destroy();
  EXPECT_FALSE(meterSound->isPlaying());
  EXPECT_EQ(t.host.gameHolder()->numChildren(), 0);
  // The button outlives the teardown here, and a listener left on it could still call into the
  // destroyed game.
  EXPECT_EQ(button->listenerCount(), 0u);
  EXPECT_TRUE(t.skeeball->holes.empty());
  // A late update or press after teardown does nothing.
  t.skeeball->updateScreen();
  t.skeeball->clickPower();
  EXPECT_TRUE(t.host.results.empty());
}
