/*
 * Plays the whole hallway game on a recording host, stepping it by hand as the host would. Frames
 * pass with the lights on, the lights go out and the eyes walk home, and then the doors can be
 * pressed. One press starts the count that opens the right door and reports a result to the host.
 * The prizes owned, set before play(), decide the level and with it how many customers are seen
 * and how many decoys walk.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/MiniGamePrizes.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameHallway.h"
#include "varovaZadi/screens/minigames/RecordingHost.h"

using varovaZadi::MiniGameHallway;

namespace {

using FakeHost = minigametest::RecordingHost;

class HallwayGame : public ::testing::Test {
 protected:
  // Sounds are registered before launch(), and the host is built after it from h.game. Day 9 is
  // the first on which all seven closers can stand in the hallway, so games here draw from the
  // full pool.
  HallwayGame() : h(1024, 768, false) {
    for (const char* sound : {"customer_overjoyed.wav", "customer_decent.wav", "opendoor.wav", "closedoor.wav",
                              "minigame_noammo.wav"}) {
      h.platform.addSound(sound, 100);
    }
    h.launch();
    hostPtr = std::make_unique<FakeHost>(*h.game);
    user().createNewSlot(1, "Pim");
    game().removeSplashScreen();
    user().currentDay = 9;
  }
  varovaZadi::GameModule& game() { return *h.game; }
  varovaZadi::UserData& user() { return *game().userData; }
  std::unique_ptr<MiniGameHallway> play() { return std::make_unique<MiniGameHallway>(host(), host().holder); }
  // Steps the game, as the host does, until its doors can be pressed.
  static bool toLightsUp(MiniGameHallway& hallway, int limit = 2000) {
    // The flag is set at the end of the walk, but the lights come up only on a frame that begins
    // with it set. The one extra update runs that frame, and without it the door buttons would
    // still be hidden. If the limit passes first, the result is false.
    for (int i = 0; i < limit && !hallway.isDoneHiding; ++i) hallway.updateScreen();
    hallway.updateScreen();
    return hallway.isDoneHiding;
  }
  // A part that is missing counts as not shown. Only the part's own flag is read, so a hidden
  // parent makes no difference.
  static bool shown(MiniGameHallway& hallway, const std::string& path) {
    auto part = hallway.clip->findByPath(path);
    return part && part->visible();
  }
  // The first `count` of the game's prizes owned.
  void own(int count) {
    const auto* list = varovaZadi::MiniGamePrizes::listFor("hallway");
    for (int i = 0; i < count; ++i) {
      const std::string tag(list->tags[static_cast<size_t>(i)]);
      // Skipping what is already owned lets the growing counts of a table, such as 0, 1 and 14,
      // run on the same player.
      if (!user().alreadyOwnsFurniture(tag)) user().earnMinigameFurniture(tag, 2);
    }
  }

  testsupport::GameHarness h;
  // Declared after h, so it is destroyed first, while the harness it was built from still stands.
  std::unique_ptr<FakeHost> hostPtr;
  FakeHost& host() { return *hostPtr; }
};

TEST_F(HallwayGame, SetUpShowsTheLevelsCustomersTheMarkedOnesNameAndNoDoorToPress) {
  struct Case {
    int owned;
    int level;
    int shownSlots;
  };
  for (const Case c : {Case{0, 1, 2}, Case{1, 2, 4}, Case{14, 14, 4}}) {
    SCOPED_TRACE(c.owned);
    own(c.owned);
    auto hallway = play();
    EXPECT_EQ(host().title, "Dazozuv Uraz");
    EXPECT_EQ(host().stars, c.owned);
    EXPECT_EQ(hallway->whichDifficulty, c.level);
    for (int slot = 1; slot <= 4; ++slot) {
      EXPECT_EQ(shown(*hallway, "front_" + std::to_string(slot)), slot <= c.shownSlots) << slot;
      EXPECT_FALSE(shown(*hallway, "btn_" + std::to_string(slot)));
    }
    EXPECT_EQ(hallway->cast.hallway.size(), 4u);
    // The marked customer must stand in a slot the player can see: at level 1 that is slot 1 or 2.
    EXPECT_LE(hallway->cast.slotOf(hallway->lookForWhichCustomer), c.shownSlots);
    auto name = hallway->clip->find<rt::TextField>("customername_txt");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), game().customerData->getCustomerName(hallway->lookForWhichCustomer) + "?");
    EXPECT_TRUE(hallway->headshot);
    hallway->destroy();
    EXPECT_EQ(host().holder->numChildren(), 0);
  }
}

TEST_F(HallwayGame, TheLightsGoOutOnFrameHundredAndComeBackWithTheDoorsToPress) {
  auto hallway = play();
  auto cover = hallway->clip->findByPath("darkcover");
  // Stops one frame short, so that the next update is frame 100 and the change can be pinned to
  // it. The cover goes from 0 to 1 in that single frame, with no fade.
  for (int i = 0; i < 99; ++i) hallway->updateScreen();
  EXPECT_EQ(cover->alpha(), 0);
  EXPECT_TRUE(shown(*hallway, "arrow"));
  hallway->updateScreen();
  EXPECT_TRUE(hallway->isHiding);
  EXPECT_EQ(cover->alpha(), 1);
  EXPECT_FALSE(shown(*hallway, "arrow"));
  // Level 1 shows two customers, so only eyes 1 and 2 appear in the dark.
  EXPECT_TRUE(shown(*hallway, "eyes_1"));
  EXPECT_FALSE(shown(*hallway, "eyes_3"));
  ASSERT_TRUE(toLightsUp(*hallway));
  // At level 1 only the two pairs seen go in with a door's sound.
  int doorSounds = 0;
  for (const auto& sound : h.platform.mixer.playedNames()) doorSounds += sound == "closedoor.wav";
  // All four customers end up behind doors, but the two never seen go in silently. A third sound
  // would give away that someone else was in the hallway.
  EXPECT_EQ(doorSounds, 2);
  for (int door = 1; door <= 4; ++door) {
    EXPECT_TRUE(shown(*hallway, "btn_" + std::to_string(door)));
    EXPECT_FALSE(shown(*hallway, "eyes_" + std::to_string(door)));
    auto holder = hallway->clip->find<rt::DisplayObjectContainer>("behind.back_" + std::to_string(door));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->numChildren(), 1);
  }
  // toLightsUp has already run the frame that raises the lights, and 19 more bring the cover down
  // to clear. The small tolerance allows for rounding in the fade.
  for (int i = 0; i < 19; ++i) hallway->updateScreen();
  EXPECT_NEAR(cover->alpha(), 0, 1e-9);
}

TEST_F(HallwayGame, TheRightDoorWinsTheNextPrizeAndAWrongOneOpensTheRightDoorLaterForNothing) {
  for (const bool right : {true, false}) {
    SCOPED_TRACE(right ? "right door" : "wrong door");
    // The mixer and the host are shared by both cases, so what the first left behind must go.
    h.platform.mixer.clear();
    host().results.clear();
    auto hallway = play();
    ASSERT_TRUE(toLightsUp(*hallway));
    const int correct = hallway->rightDoor();
    // Takes the next door and wraps from 4 to 1, since doors count from 1: right door 2 gives 3,
    // right door 4 gives 1.
    const int pressed = right ? correct : correct % 4 + 1;
    hallway->clickDoor(pressed);
    // A second press must be ignored. After a wrong pick it is aimed at the right door, where
    // accepting it would turn a loss into a win.
    hallway->clickDoor(correct);
    EXPECT_EQ(hallway->choseWhichDoor, pressed);
    EXPECT_FALSE(shown(*hallway, "btn_" + std::to_string(pressed)));
    auto door = [&](int n) { return hallway->clip->find<rt::Clip>("door_" + std::to_string(n)); };
    EXPECT_EQ(door(pressed)->currentLabel(), "open");
    const auto sounds = h.platform.mixer.playedNames();
    ASSERT_GE(sounds.size(), 2u);
    const std::vector<std::string> expected{right ? "customer_overjoyed.wav" : "customer_decent.wav", "opendoor.wav"};
    // Only the last two sounds are compared, as the closing doors came before them. The customer's
    // voice comes first and then the door.
    EXPECT_EQ(std::vector<std::string>(sounds.end() - 2, sounds.end()), expected);
    // After a wrong pick the right door is still shut at frame 39 and open at frame 40. After a
    // right pick it has been open since the press.
    for (int i = 0; i < 39; ++i) hallway->updateScreen();
    if (!right) {
      EXPECT_NE(door(correct)->currentLabel(), "open");
    }
    hallway->updateScreen();
    EXPECT_EQ(door(correct)->currentLabel(), "open");
    EXPECT_EQ(hallway->insideCustomers[static_cast<size_t>(correct - 1)]->currentLabel(), right ? "overjoyed" : "decent");
    // Brings the count to 79 frames since the press with nothing reported yet. By frame 100 there
    // must be exactly one result, so later frames may not report again.
    for (int i = 0; i < 39; ++i) hallway->updateScreen();
    EXPECT_TRUE(host().results.empty());
    hallway->updateScreen();
    for (int i = 0; i < 20; ++i) hallway->updateScreen();
    ASSERT_EQ(host().results.size(), 1u);
    if (right) {
      EXPECT_EQ(host().results[0], (std::pair<std::string, int>{"poster_pizzabrisko", 1}));
    } else {
      EXPECT_EQ(host().results[0], (std::pair<std::string, int>{"", 0}));
    }
    hallway->destroy();
  }
}

TEST_F(HallwayGame, WithEveryPrizeOwnedTheRightDoorWinsAPieceThatMayBeWonAgain) {
  own(14);
  // Twelve games are played so that one lucky draw is not enough to pass: each prize won must be
  // on the list of those allowed at random.
  for (int round = 0; round < 12; ++round) {
    host().results.clear();
    auto hallway = play();
    EXPECT_EQ(hallway->level.decoys, 4);
    ASSERT_TRUE(toLightsUp(*hallway));
    hallway->clickDoor(hallway->rightDoor());
    // The result must have arrived by the time the count after a press reaches its maximum.
    for (int i = 0; i < MiniGameHallway::OPENED_TIMER_MAX; ++i) hallway->updateScreen();
    ASSERT_EQ(host().results.size(), 1u);
    EXPECT_TRUE(varovaZadi::MiniGamePrizes::allowedForRandom(host().results[0].first)) << host().results[0].first;
    hallway->destroy();
  }
}

}  // namespace
