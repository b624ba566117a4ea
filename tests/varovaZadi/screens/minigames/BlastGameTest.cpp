/*
 * Plays blast games frame by frame, pressing on the field as a player would and reading the game's
 * state and display parts afterwards. BlastField sets up the game with a number of prizes already
 * won, which decides the level, and a fake host that records the titles, stars and final result.
 * Play runs from an intro through up to five rounds of two breads to an outro. Shots count from a
 * round's first launch, so tests that shoot wait for it; a press also advances the game by a
 * frame. Launch delays vary, so tests ask which bread is flying.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "varovaZadi/screens/minigames/BlastFixture.h"

using blasttest::BlastField;
using varovaZadi::BlastRules;

TEST(BlastGame, SetsUpTheLevelTheHoldersAndTheIntro) {
  struct Case {
    int owned;
    const char* worker;
    int level, shots, need;
    std::string bread;  // empty: drawn
  };
  // The level is one more than the prizes owned, up to 14: 0 gives level 1, 7 gives 8, and both 13
  // and 14 give 14.
  for (const Case& c : {Case{0, "dwight", 1, 5, 5, "waffle"}, Case{2, "loretta", 3, 3, 6, "pancake"},
                        Case{7, "dwight", 8, 3, 8, "frenchtoast"}, Case{13, "loretta", 14, 2, 10, ""},
                        Case{14, "dwight", 14, 2, 10, ""}}) {
    SCOPED_TRACE(std::to_string(c.owned) + " owned");
    BlastField t(c.owned, c.worker);
    auto& b = *t.blast;
    ASSERT_TRUE(b.clip);
    EXPECT_EQ(t.host->holder->numChildren(), 1);
    // The field is 1024 units wide and shrinks by 1.6 to the 640 of the stage.
    EXPECT_DOUBLE_EQ(b.clip->scaleX(), 1 / 1.6);
    EXPECT_EQ(t.host->titles, std::vector<std::string>{"Vuzoziziv Azuri"});
    EXPECT_EQ(t.host->stars, (std::vector<std::pair<int, int>>{{c.owned, 14}}));
    EXPECT_EQ(b.whichDifficulty, c.level);
    EXPECT_EQ(b.shotsPerRound, c.shots);
    EXPECT_EQ(b.needToHit, c.need);
    if (!c.bread.empty()) {
      EXPECT_EQ(b.whichBread, c.bread);
    }
    const std::string bread = b.whichBread;
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(t.label("icon_" + std::to_string(k)), bread + "_unearned");
      EXPECT_FALSE(t.visible("icon_" + std::to_string(k)));
    }
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(t.visible("shot_" + std::to_string(k)));
    EXPECT_EQ(t.text("shots_txt"), std::to_string(c.shots) + " shots");
    EXPECT_EQ(t.text("round_txt"), "Round 1 of 5");
    EXPECT_EQ(t.text("hit_txt"), "Hit 0");
    EXPECT_EQ(t.label("panel"), "show");
    EXPECT_EQ(t.label("panel.inside"), bread);
    EXPECT_EQ(t.text("panel.inside.amount_txt"), std::to_string(c.need));
    const bool dwight = std::string(c.worker) == "dwight";
    EXPECT_EQ(t.visible("cookie"), dwight);
    EXPECT_EQ(t.visible("pickle"), !dwight);
    EXPECT_EQ(t.label("cookie"), "walk");
    // Every picture of both breads is in its holder, on the day's bread.
    for (const char* holder : {"topholder", "backholder"}) EXPECT_FALSE(t.visible(holder));
    auto shadowHolder = t.part<rt::DisplayObjectContainer>("shadowholder");
    ASSERT_TRUE(shadowHolder);
    EXPECT_EQ(shadowHolder->mask(), t.part("shadowmask"));
    for (const std::string& n : {std::string("1"), std::string("2")}) {
      EXPECT_TRUE(t.part("topholder.bread" + n));
      EXPECT_TRUE(t.part("shadowholder.shadow" + n));
      EXPECT_TRUE(t.part("shadowholder.shadowstandin" + n));
      EXPECT_TRUE(t.part("standin_topholder.standin" + n));
      for (const std::string& path : {"topholder.bread" + n + ".top", "topholder.bread" + n + ".bottom",
                                     "shadowholder.shadow" + n, "standin_topholder.standin" + n}) {
        EXPECT_EQ(t.label(path), bread) << path;
      }
    }
    // Both wait below the stage on the launch line.
    for (int n = 0; n < 2; ++n) {
      EXPECT_EQ(b.breadState[n].z, -200);
      EXPECT_GT(b.standins[n]->y(), 600);
      EXPECT_GT(b.standinshadows[n]->y(), 600);
    }
    // The fixture clears the mixer just before it creates the blast, so an empty list means that
    // the set-up itself plays nothing.
    EXPECT_TRUE(t.h.platform.mixer.playedNames().empty());
  }
}

TEST(BlastGame, TheIntroRevealsTheIconsThenRoundOneStartsAndEarlyPressesDoNothing) {
  BlastField t;  // level 1: five to hit, five shots
  auto& b = *t.blast;
  // Holds for each icon the timer value at which it was first seen, with -1 for one that stayed
  // hidden.
  std::vector<int> shownOn(10, -1);
  // Each press is a frame of its own.
  while (b.isIntro && b.gameTimer < 200) {
    t.shootSky();
    for (int k = 0; k < 10; ++k) {
      if (shownOn[k] < 0 && t.visible("icon_" + std::to_string(k))) shownOn[k] = b.gameTimer;
    }
  }
  // Level 1 needs five hits, so five icons appear, one every five frames from 31 to 51, and the
  // other five stay hidden.
  EXPECT_EQ(shownOn, (std::vector<int>{31, 36, 41, 46, 51, -1, -1, -1, -1, -1}));
  EXPECT_EQ(b.gameTimer, 90);
  EXPECT_EQ(t.played("minigame_reloadgun.wav"), 1);
  EXPECT_EQ(b.shotsRemaining, 5);
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(t.visible("shot_" + std::to_string(k)));
  EXPECT_EQ(t.text("round_txt"), "Round 1 of 5");
  // Before the first launch a press spends nothing and plays nothing.
  const int launchIn = std::min(b.breadState[0].delayBeforeFiring, b.breadState[1].delayBeforeFiring);
  EXPECT_GE(launchIn, 21);
  EXPECT_LE(launchIn, 60);
  // Stops one press short of the launch: with launchIn at 21 these are 20 presses, and the 21st
  // below runs in the launching frame.
  for (int f = 1; f < launchIn; ++f) t.shootSky();
  EXPECT_FALSE(b.hasFiredBread);
  // This press comes before the frame that launches.
  t.shootSky();
  EXPECT_EQ(b.shotsRemaining, 5);
  EXPECT_EQ(t.played("minigame_shootgun.wav"), 0);
  EXPECT_EQ(t.played("minigame_noammo.wav"), 0);
  EXPECT_TRUE(b.hasFiredBread);
  EXPECT_GE(t.played("minigame_launchbread.wav"), 1);
}

TEST(BlastGame, MissedShotsSpendTheRoundsAmmoAndThenClickEmpty) {
  BlastField t(2);  // level 3: three shots
  auto& b = *t.blast;
  ASSERT_TRUE(t.intoRound());
  ASSERT_TRUE(t.untilLaunched());
  const std::vector<std::string> texts{"2 shots", "1 shot", "0 shots"};
  for (int shot = 0; shot < 3; ++shot) {
    t.shootSky();
    EXPECT_EQ(b.shotsRemaining, 2 - shot);
    EXPECT_EQ(t.text("shots_txt"), texts[shot]);
    EXPECT_EQ(t.label("flasher"), "flash");
    EXPECT_EQ(t.played("minigame_shootgun.wav"), shot + 1);
    // The shot pictures go out from the highest number down: after the first of three shots, 0 and
    // 1 remain; after the third, none.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(t.visible("shot_" + std::to_string(k)), k < 2 - shot);
  }
  EXPECT_EQ(b.totalHit, 0);
  t.shootSky();
  EXPECT_EQ(b.shotsRemaining, 0);
  EXPECT_EQ(t.played("minigame_shootgun.wav"), 3);
  EXPECT_EQ(t.played("minigame_noammo.wav"), 1);
  // The empty click sounds in the pause too; the next round refills the shots.
  ASSERT_TRUE(t.h.stepUntil([&] { return b.isBetweenRounds; }, 200));
  EXPECT_EQ(t.label("cookie"), "laugh");
  t.shootSky();
  EXPECT_EQ(t.played("minigame_noammo.wav"), 2);
  ASSERT_TRUE(t.h.stepUntil([&] { return b.whichRound == 2; }, 40));
  EXPECT_EQ(b.delayBetweenTimer, 30);
  EXPECT_EQ(b.shotsRemaining, 3);
  EXPECT_EQ(t.text("shots_txt"), "3 shots");
  EXPECT_EQ(t.text("round_txt"), "Round 2 of 5");
  EXPECT_EQ(t.played("minigame_reloadgun.wav"), 2);
}

TEST(BlastGame, AShotOnABreadSplashesItParksItAndEarnsAnIcon) {
  BlastField t;
  auto& b = *t.blast;
  ASSERT_TRUE(t.intoRound());
  ASSERT_TRUE(t.untilLaunched());
  t.h.step(3);
  const int n = t.flying(0) ? 0 : 1;
  ASSERT_TRUE(t.flying(n));
  // Taken before the press, because a hit parks the bread and its projected point moves with it.
  const rt::Point at = b.projectedBread(n);
  // Just inside the hit radius of its depth.
  const double r = BlastRules::hitRadius(b.breadState[n].z);
  // An offset of 0.6 r on both axes is about 0.85 r away in a straight line, so the press is
  // within the radius without being on the bread's centre.
  t.pressAtField({at.x + r * 0.6, at.y + r * 0.6});
  EXPECT_EQ(b.totalHit, 1);
  EXPECT_EQ(t.played("landburger2.wav"), 1);
  auto splash = t.part<rt::Clip>("break" + std::to_string(n + 1));
  ASSERT_TRUE(splash);
  EXPECT_NEAR(splash->x(), at.x, 1e-9);
  EXPECT_NEAR(splash->y(), at.y, 1e-9);
  EXPECT_EQ(splash->currentFrame(), 1);
  EXPECT_TRUE(b.breadState[n].finished);
  EXPECT_EQ(b.breadState[n].x, 1000);
  EXPECT_EQ(b.breadState[n].z, -200);
  EXPECT_EQ(b.standins[n]->x(), 1000);
  EXPECT_EQ(b.standinshadows[n]->x(), 1000);
  EXPECT_EQ(t.label("icon_0"), "waffle_earned");
  EXPECT_EQ(t.label("icon_1"), "waffle_unearned");
  // A parked bread lies beyond the field's right edge, out of reach.
  EXPECT_GT(b.projectedBread(n).x, 1024);
  t.h.step();
  EXPECT_GT(splash->currentFrame(), 1);
}

TEST(BlastGame, OneShotCanHitBothBreadsAndAWaitingBreadCanBeHit) {
  BlastField t;
  auto& b = *t.blast;
  ASSERT_TRUE(t.intoRound());
  ASSERT_TRUE(t.untilLaunched());
  // Both breads where the pointer is: two hits from one shot.
  for (int n = 0; n < 2; ++n) {
    // Ten units apart in depth, the two project to nearly the same point, so a press on the first
    // is within reach of both.
    b.breadState[n].x = 500;
    b.breadState[n].y = 300;
    b.breadState[n].z = 1000 + 10 * n;
  }
  t.shootBread(0);
  EXPECT_EQ(b.shotsRemaining, 4);
  EXPECT_EQ(b.totalHit, 2);
  EXPECT_EQ(t.played("landburger2.wav"), 2);
  EXPECT_EQ(t.label("icon_1"), "waffle_earned");

  // Next round: the first bread to fly makes shots count, and the other,
  // still on the launch line, can be hit where nothing of it shows.
  ASSERT_TRUE(t.h.stepUntil([&] { return b.whichRound == 2; }, 80));
  ASSERT_TRUE(t.untilLaunched());
  const int waiting = t.flying(0) ? 1 : 0;
  // Each bread has its own delay. If both launch in the same frame there is no waiting bread to
  // shoot, and the rest cannot be checked.
  if (t.flying(waiting)) GTEST_SKIP() << "both breads launched together";
  EXPECT_EQ(b.breadState[waiting].z, -200);
  t.shootBread(waiting);
  EXPECT_EQ(b.totalHit, 3);
  EXPECT_TRUE(b.breadState[waiting].finished);
  t.h.step(80);
  // The delay timer of a bread already hit keeps counting past its launch moment, yet the bread
  // stays parked at 1000 and does not take off.
  EXPECT_EQ(b.breadState[waiting].delayTimer > b.breadState[waiting].delayBeforeFiring, true);
  EXPECT_EQ(b.breadState[waiting].x, 1000);
}

TEST(BlastGame, FlatPicturesFollowTheirBreadsIntoTheDistanceAndBackForTheNextRound) {
  BlastField t;
  auto& b = *t.blast;
  ASSERT_TRUE(t.intoRound());
  ASSERT_TRUE(t.untilLaunched());
  const int n = t.flying(0) ? 0 : 1;
  const auto view = varovaZadi::BlastProjection(t.h.game->perspective);
  bool sawBack = false;
  while (t.flying(n)) {
    const varovaZadi::BlastBread& bread = b.breadState[n];
    const rt::Point p = view.project(bread.x, bread.y, bread.z);
    const double s = view.depthScale(bread.z);
    ASSERT_NEAR(b.standins[n]->x(), p.x / 1.6, 1e-9);
    ASSERT_NEAR(b.standins[n]->y(), p.y / 1.6, 1e-9);
    // The picture is a hundredth larger than the depth scale asks, up to full size: a scale of 0.5
    // gives 0.51 * 1.6 = 0.816, and from 0.99 on it stays at 1.6.
    ASSERT_NEAR(b.standins[n]->scaleX(), std::min(1.0, s + 0.01) * 1.6, 1e-9);
    ASSERT_NEAR(b.standins[n]->rotation(), bread.spin, 1e-9);
    ASSERT_TRUE(b.standins[n]->visible());
    // The shadow shrinks as the bread rises and its y falls: at y 520 the factor is 0.8, and from
    // y 325 upward on the screen it stays at 0.5.
    const double g = std::max(0.5, std::min(1.0, bread.y / 650));
    const rt::Point q = view.project(bread.x, 605.8, bread.z / 3);
    ASSERT_NEAR(b.standinshadows[n]->x(), q.x / 1.6, 1e-9);
    ASSERT_NEAR(b.standinshadows[n]->scaleX(), g * view.depthScale(bread.z / 3) / 2 * 1.6, 1e-9);
    ASSERT_NEAR(b.shadows[n]->z(), bread.z / 3, 1e-9);
    ASSERT_NEAR(b.shadows[n]->y(), 605.8, 1e-9);
    const std::string holder = b.standins[n]->parent()->name();
    EXPECT_EQ(holder, bread.z >= 2700 ? "standin_backholder" : "standin_topholder") << bread.z;
    sawBack = sawBack || holder == "standin_backholder";
    // The farther bread is drawn beneath everything else in its holder.
    const int far = b.breadState[0].z > b.breadState[1].z ? 0 : 1;
    EXPECT_EQ(b.standins[far]->parent()->getChildIndex(b.standins[far].get()), 0);
    t.h.step();
  }
  EXPECT_TRUE(sawBack);
  ASSERT_TRUE(b.breadState[n].finished);
  // A missed bread goes to 4000 and not to the 1000 of a hit one, though its flat picture is put
  // at 1000 in both cases.
  EXPECT_EQ(b.breadState[n].x, 4000);
  EXPECT_EQ(b.standins[n]->x(), 1000);
  EXPECT_TRUE(b.missedOne);
  ASSERT_TRUE(t.h.stepUntil([&] { return b.whichRound == 2; }, 200));
  EXPECT_EQ(b.standins[n]->parent()->name(), "standin_topholder");
  EXPECT_EQ(b.breads[n]->parent()->name(), "topholder");
}

TEST(BlastGame, TheGameEndsOnceWithItsResult) {
  struct Case {
    int owned;
    int hitsPerRound;  // shots at both breads in each round, until this many hits
    int total;
    int rounds;
    std::string sku;
    int amount;
  };
  // No hits pay nothing, while reaching the needed number wins a prize. Two hits a round end the
  // third game in round 3, once it has six; three hits of the six needed at level 3 pay 75 in
  // tips.
  for (const Case& c : {Case{0, 0, 0, 5, "", 0}, Case{0, 1, 5, 5, "poster_pancakes", 1},
                        Case{4, 2, 6, 3, "furni_cabin2_small", 1}, Case{2, 0, 3, 5, "tips", 75}}) {
    SCOPED_TRACE("owned " + std::to_string(c.owned) + ", " + std::to_string(c.total) + " hits");
    BlastField t(c.owned);
    auto& b = *t.blast;
    ASSERT_TRUE(t.intoRound());
    int round = 0;
    while (!b.isOutro && round < 6) {
      round = b.whichRound;
      // With hitsPerRound 0 the total is spread one hit a round: a total of 3 means a hit in each
      // of rounds 1 to 3 and none in 4 and 5.
      const int want = c.hitsPerRound > 0 ? c.hitsPerRound : (round <= c.total ? 1 : 0);
      for (int n = 0; n < want; ++n) {
        ASSERT_TRUE(t.h.stepUntil([&] { return t.flying(n); }, 80));
        t.shootBread(n);
      }
      ASSERT_TRUE(t.h.stepUntil([&] { return b.isOutro || b.whichRound != round; }, 300));
    }
    EXPECT_EQ(b.totalHit, c.total);
    EXPECT_EQ(round, c.rounds);
    EXPECT_TRUE(t.host->finishes.empty());
    const int outroFrame = t.host->frame;
    t.h.step(20);
    ASSERT_EQ(t.host->finishes.size(), 1u);
    // The result reaches the host one frame after the outro begins, and the 20 steps show that it
    // is not sent again.
    EXPECT_EQ(t.host->finishes[0].frame, outroFrame + 1);
    EXPECT_EQ(t.host->finishes[0].sku, c.sku);
    EXPECT_EQ(t.host->finishes[0].amount, c.amount);
    EXPECT_TRUE(b.isFinished);
    // Later presses do nothing.
    const size_t sounds = t.h.platform.mixer.playedNames().size();
    t.shootSky();
    t.h.step();
    EXPECT_EQ(t.h.platform.mixer.playedNames().size(), sounds);
    EXPECT_EQ(t.host->finishes.size(), 1u);
  }
}

TEST(BlastGame, DestroyTakesTheGameDownOnce) {
  BlastField t;
  // This extra reference keeps the clip alive, so the empty holder below comes from destroy taking
  // the clip out and not from the clip being freed.
  auto clip = t.blast->clip;
  t.blast->destroy();
  EXPECT_EQ(t.host->holder->numChildren(), 0);
  EXPECT_FALSE(t.blast->clip);
  // A second destroy and late calls have to cope with the cleared clip and report no result; the
  // fixture's destructor calls destroy once more as well.
  t.blast->destroy();
  t.blast->updateScreen();
  t.blast->clickScreen();
  EXPECT_TRUE(t.host->finishes.empty());
}
