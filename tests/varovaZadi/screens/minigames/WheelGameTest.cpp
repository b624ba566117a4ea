/*
 * Plays the wheel game through its fixture, from the running meter to the reported prize and the
 * take-down. A test waits for the meter to show a chosen power, clicks the spin button, then steps
 * frames and reads the results off the clip, the mixer and the fake host. Timing is exact: the
 * click's own frame is frame 1 of a play that reports its prize on frame 129. Stepping the harness
 * drives the game, because the fixture updates the wheel from an enter-frame listener.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "varovaZadi/screens/minigames/WheelFixture.h"
#include "varovaZadi/screens/MiniGamePowerMeter.h"

using varovaZadi::MiniGamePowerMeter;
using varovaZadi::MiniGameWheel;
using varovaZadi::PowerMeter;
using wheeltest::WheelTable;

namespace {

int count(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<int>(std::count(names.begin(), names.end(), name));
}

}  // namespace

TEST(WheelGame, SetsUpTitleStarsMeterSpeedWorkerAndSounds) {
  struct Case {
    int owned;
    const char* worker;
    int speed;
  };
  // The speed is 8 up to three prizes and the prizes owned plus 5 from there, so 4 gives 9 and 14
  // gives 19.
  for (const Case& c : {Case{0, "dwight", 8}, Case{3, "loretta", 8}, Case{4, "dwight", 9}, Case{14, "loretta", 19}}) {
    SCOPED_TRACE(std::to_string(c.owned) + " owned, " + c.worker);
    WheelTable t(c.owned, c.worker);
    ASSERT_TRUE(t.wheel->clip);
    EXPECT_EQ(t.host->holder->numChildren(), 1);
    EXPECT_EQ(t.host->titles, std::vector<std::string>{"Rozi z' Eroza"});
    EXPECT_EQ(t.host->stars, (std::vector<std::pair<int, int>>{{c.owned, 14}}));
    EXPECT_EQ(t.wheel->powerSpeed(), c.speed);
    EXPECT_EQ(t.wheel->currentPower(), 0);
    EXPECT_EQ(t.y("squirt"), MiniGameWheel::SQUIRT_PARKED_Y);
    const std::string other = std::string(c.worker) == "dwight" ? "loretta" : "dwight";
    EXPECT_TRUE(t.visible(c.worker));
    EXPECT_FALSE(t.visible(other));
    for (const char* figure : {"dwight", "loretta", "magnifo"}) EXPECT_EQ(t.label(figure), "stand") << figure;
    // The worn hat sits in the shown worker's hair.
    auto hair = t.part<rt::DisplayObjectContainer>(std::string(c.worker) + ".hair");
    ASSERT_TRUE(hair);
    EXPECT_EQ(hair->numChildren(), 1);
    ASSERT_TRUE(t.wheel->meterSound);
    EXPECT_TRUE(t.wheel->meterSound->isPlaying());
    EXPECT_EQ(t.played(), std::vector<std::string>{"minigame_powermeter.wav"});
  }
}

TEST(WheelGame, TheLightOfThePowerIsTheOnlyOneLit) {
  WheelTable t(14);
  std::vector<rt::ClipPtr> lights;
  for (int i = 0; i < PowerMeter::NUM_LIGHTS; ++i) lights.push_back(t.part<rt::Clip>("lights.light" + std::to_string(i)));
  for (const rt::ClipPtr& light : lights) ASSERT_TRUE(light);
  std::vector<int> powers;
  int lastLit = -1, restarts = 0;
  for (int frame = 0; frame < 40; ++frame) {
    t.h.step();
    powers.push_back(t.wheel->currentPower());
    const int lit = PowerMeter::litLight(t.wheel->currentPower());
    for (int i = 0; i < PowerMeter::NUM_LIGHTS; ++i) {
      EXPECT_EQ(MiniGamePowerMeter::isLit(lights[i]->currentFrame()), i == lit)
          << "frame " << frame << " power " << t.wheel->currentPower() << " light " << i;
    }
    // Frame 2 is where the "on" label starts, so a light that was lit last frame and stands at 2
    // again has been replayed.
    if (lit == lastLit && lights[lit]->currentFrame() == 2) ++restarts;
    lastLit = lit;
  }
  // The speed of all prizes owned: 19 a frame, resting on either end.
  const std::vector<int> firstTrip = {19, 38, 57, 76, 95, 100, 81, 62, 43, 24, 5, 0};
  // The meter is clamped at both ends: 95 + 19 would be 114 and becomes 100, and 5 - 19 becomes 0.
  EXPECT_EQ(std::vector<int>(powers.begin(), powers.begin() + 12), firstTrip);
  // 95 and 100 share the top light: it stays lit rather than starting over.
  EXPECT_EQ(restarts, 0);
}

TEST(WheelGame, APressFixesTheSauceAndThePlayEndsOnceWithItsPrize) {
  // The amount is in cents when the sku is "tips" and a count of one when it is a prize.
  struct Case {
    int owned;
    int power;  // -1: pressed before the meter's first step
    int sauce;
    std::string sku;
    int amount;
    const char *workers, *host, *sound;
  };
  // A case's power has to be one the meter lands on at that speed, or the wait runs out. With no
  // prizes it moves by 8, so 40 is the fifth step and 48 the sixth; with four it moves by 9 and
  // reaches 99 on the eleventh.
  for (const Case& c : {
           Case{0, -1, 1, "tips", 10, "score sad", "lose", "customer_pissed.wav"},
           Case{0, 0, 1, "tips", 10, "score sad", "lose", "customer_pissed.wav"},
           Case{0, 40, 8, "tips", 45, "score sad", "lose", "customer_pissed.wav"},
           Case{0, 48, 10, "tips", 55, "score ok", "okay", "customer_decent.wav"},
           Case{5, 60, 12, "tips", 65, "score ok", "okay", "customer_decent.wav"},
           Case{14, 95, 19, "tips", 200, "score happy", "okay", "customer_happy.wav"},
           Case{0, 100, 20, "poster_selvino", 1, "levelup", "win", "customer_happy.wav"},
           Case{4, 99, 20, "furni_tacotable_small", 1, "levelup", "win", "customer_happy.wav"},
           Case{13, 100, 20, "furni_taco_trophy", 1, "levelup", "win", "customer_happy.wav"},
       }) {
    SCOPED_TRACE("owned " + std::to_string(c.owned) + ", power " + std::to_string(c.power));
    WheelTable t(c.owned);
    if (c.power >= 0) {
      // Once round the meter first, so a power of 0 is its way back.
      if (c.power == 0) {
        ASSERT_TRUE(t.meterAt(100));
      }
      ASSERT_TRUE(t.meterAt(c.power));
    }
    // Keep a handle on the sound, because the press clears the wheel's own pointer and the test
    // still has to see it silent.
    auto meterSound = t.wheel->meterSound;
    ASSERT_TRUE(meterSound);
    ASSERT_TRUE(t.h.driver().click("spin_btn"));
    const int pressFrame = t.host->frame;
    EXPECT_TRUE(t.wheel->isSpinning);
    EXPECT_EQ(t.wheel->selectedWhichSauce, c.sauce);
    EXPECT_FALSE(t.visible("spin_btn"));
    EXPECT_FALSE(meterSound->isPlaying());
    EXPECT_FALSE(t.wheel->meterSound);
    EXPECT_EQ(t.label("dwight"), "spinwheel");
    EXPECT_EQ(t.label("loretta"), "spinwheel");
    EXPECT_EQ(count(t.played(), "press_machine_button.wav"), 1);
    // A second press, even straight to the handler, changes nothing.
    const int power = t.wheel->currentPower();
    t.wheel->clickSpin();
    EXPECT_EQ(count(t.played(), "press_machine_button.wav"), 1);
    ASSERT_TRUE(t.h.stepUntil([&] { return !t.host->finishes.empty(); }, 200));
    t.h.step(30);
    ASSERT_EQ(t.host->finishes.size(), 1u);
    EXPECT_EQ(t.host->finishes[0].sku, c.sku);
    EXPECT_EQ(t.host->finishes[0].amount, c.amount);
    // The press's own frame counts as the first.
    EXPECT_EQ(t.host->finishes[0].frame - pressFrame + 1, 129);
    EXPECT_EQ(t.wheel->currentPower(), power);
    // One whole turn comes on top of the sauce's steps: sauce 8 ends at 360 + 144 = 504.
    EXPECT_DOUBLE_EQ(t.wheel->currentRotation(), 360 + 18.0 * c.sauce);
    EXPECT_EQ(t.y("squirt"), MiniGameWheel::SQUIRT_PARKED_Y);
    EXPECT_EQ(t.frame("squirt"), c.sauce);
    EXPECT_EQ(t.label("dwight"), c.workers);
    EXPECT_EQ(t.label("loretta"), c.workers);
    EXPECT_EQ(t.label("magnifo"), c.host);
    EXPECT_EQ(count(t.played(), c.sound), 1);
    EXPECT_EQ(count(t.played(), "minigame_spinwheel.wav"), 1);
    // The meter's light stays on the fixed power.
    EXPECT_TRUE(MiniGamePowerMeter::isLit(t.frame("lights.light" + std::to_string(PowerMeter::litLight(power)))));
  }
}

TEST(WheelGame, WithEveryPrizeOwnedTheTopSauceAwardsAPieceThatMayBeWonAgain) {
  WheelTable t(14);
  ASSERT_TRUE(t.meterAt(100));
  ASSERT_TRUE(t.h.driver().click("spin_btn"));
  ASSERT_TRUE(t.h.stepUntil([&] { return !t.host->finishes.empty(); }, 200));
  const std::string sku = t.host->finishes[0].sku;
  EXPECT_EQ(t.host->finishes[0].amount, 1);
  // The piece is not fixed when all are owned, so check that it belongs to the wheel's list and
  // may be drawn at random.
  const auto& tags = varovaZadi::MiniGamePrizes::listFor("wheel")->tags;
  EXPECT_NE(std::find(tags.begin(), tags.end(), sku), tags.end()) << sku;
  EXPECT_TRUE(varovaZadi::MiniGamePrizes::allowedForRandom(sku)) << sku;
}

TEST(WheelGame, TheSquirtFallsFromUnderThePointerWhileTheWheelSlows) {
  WheelTable t;
  // Seven steps of 8 make 56, which chooses sauce 12: 18 * 12 = 216 in the log, and 576 with the
  // extra whole turn.
  ASSERT_TRUE(t.meterAt(56));
  ASSERT_TRUE(t.h.driver().click("spin_btn"));
  EXPECT_TRUE(t.h.headless.log().contains("Power = 56. Target Rotation: 216 (Sauce 12)"));
  auto wheel = t.part("wheel");
  ASSERT_TRUE(wheel);
  t.h.step(7);  // the delay's last frame
  EXPECT_EQ(t.wheel->currentRotation(), 0);
  EXPECT_EQ(t.y("squirt"), MiniGameWheel::SQUIRT_PARKED_Y);
  // Frame 58 of the play is the 50th of 90 turning frames: 576 * (1 - (40/90)^2) is about 462
  // degrees.
  t.h.step(50);
  EXPECT_GT(t.wheel->currentRotation(), 360);
  EXPECT_LT(t.wheel->currentRotation(), 576);
  // The display object keeps its rotation within half a turn either way, so 462 is read back as
  // about 102.
  EXPECT_NEAR(wheel->rotation(), std::remainder(t.wheel->currentRotation(), 360), 1e-6);
  t.h.step(41);  // the stop
  EXPECT_EQ(t.y("squirt"), 320);
  EXPECT_EQ(t.label("magnifo"), "okay");
  t.h.step(1);
  // The first falling step is 12 points, from 320 to 332, and the later ones are 6: 332 + 28 * 6 =
  // 500 on frame 128.
  EXPECT_EQ(t.y("squirt"), 332);
  t.h.step(28);
  EXPECT_EQ(t.y("squirt"), 500);
  EXPECT_TRUE(t.host->finishes.empty());
  t.h.step(1);
  EXPECT_EQ(t.host->finishes.size(), 1u);
}

TEST(WheelGame, TakeDownStopsTheMeterAndLeavesNothingBehind) {
  for (const bool spun : {false, true}) {
    SCOPED_TRACE(spun ? "after the spin" : "while metering");
    WheelTable t(0, "loretta");
    // Take these while the clip exists, since the fixture finds no part once the wheel has dropped
    // it.
    auto button = t.part("spin_btn");
    auto hair = t.part<rt::DisplayObjectContainer>("loretta.hair");
    auto meterSound = t.wheel->meterSound;
    ASSERT_TRUE(button && hair && meterSound);
    if (spun) {
      ASSERT_TRUE(t.h.driver().click("spin_btn"));
      // 140 frames run past the report on frame 129, so one finish is already recorded.
      t.h.step(140);
    }
    t.wheel->destroy();
    t.wheel->destroy();
    EXPECT_EQ(t.host->holder->numChildren(), 0);
    EXPECT_FALSE(t.wheel->clip);
    EXPECT_FALSE(meterSound->isPlaying());
    EXPECT_EQ(button->listenerCount(), 0);
    EXPECT_EQ(hair->numChildren(), 0);
    // The fixture still updates the destroyed wheel on these frames, which must not add a finish.
    t.h.step(3);
    EXPECT_EQ(t.host->finishes.size(), spun ? 1u : 0u);
  }
}
