/*
 * Plays the cravings game on a recording host by calling updateScreen by hand, so every frame
 * count here is exact. A round runs from the customer's walk to the counter, through the tickets
 * opening for a pick, to the 60 frames after a click. What the game reports lands in
 * host->results, which outlives a single game and is cleared between cases. The fixture's own()
 * sets how many prizes the player holds before play() builds a game, since the level is read from
 * that.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/MiniGamePrizes.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameCravings.h"
#include "varovaZadi/screens/minigames/CravingsFixture.h"

using varovaZadi::MiniGameCravings;

namespace {

class CravingsGame : public ::testing::Test {
 protected:
  varovaZadi::GameModule& game() { return *h.game; }
  varovaZadi::UserData& user() { return *game().userData; }
  std::unique_ptr<MiniGameCravings> play() { return table.play(); }
  // Earns the first prizes on the game's list and skips those already held, so a later call with a
  // larger count tops up: own(4) and then own(14) adds ten. The count must not exceed the length
  // of the list.
  void own(int count) {
    const auto* list = varovaZadi::MiniGamePrizes::listFor("cravings");
    for (int i = 0; i < count; ++i) {
      const std::string tag(list->tags[static_cast<size_t>(i)]);
      if (!user().alreadyOwnsFurniture(tag)) user().earnMinigameFurniture(tag, 5);
    }
  }
  static bool toPick(MiniGameCravings& g) { return cravingstest::CravingsTable::toPick(g); }
  static void stepFor(MiniGameCravings& g, int frames) {
    for (int i = 0; i < frames; ++i) g.updateScreen();
  }
  // Frame 1 is a round not yet picked, 2 a right pick and 3 a wrong one. A missing light gives -1,
  // which matches none of them, so the check fails without a null access.
  static int lightFrame(MiniGameCravings& g, int round) {
    auto light = g.clip->find<rt::Clip>("light" + std::to_string(round));
    return light ? light->currentFrame() : -1;
  }
  static std::string text(const rt::ClipPtr& root, const std::string& path) {
    auto field = root->find<rt::TextField>(path);
    return field ? field->text() : "<none>";
  }

  // Must stay above the two references, which bind to its members as the fixture is built.
  cravingstest::CravingsTable table;
  testsupport::GameHarness& h = table.h;
  std::unique_ptr<cravingstest::CravingsHost>& host = table.host;
};

TEST_F(CravingsGame, FiveDifferentRegularsAndTheFirstWalksInToTwoTicketsAtLevelOne) {
  auto g = play();
  EXPECT_EQ(host->title, "Rozirezi Videzero");
  EXPECT_EQ(host->stars, 0);
  EXPECT_EQ(g->whichDifficulty, 1);
  ASSERT_EQ(g->customerLineup.size(), 5u);
  // A set drops duplicates, so a size of 5 means no customer comes twice.
  EXPECT_EQ(std::set<int>(g->customerLineup.begin(), g->customerLineup.end()).size(), 5u);
  for (int round = 1; round <= 5; ++round) EXPECT_EQ(lightFrame(*g, round), 1);
  auto talk = g->clip->findByPath("talktext");
  ASSERT_TRUE(talk);
  EXPECT_FALSE(talk->visible());
  EXPECT_EQ(text(g->clip, "talktext.customername_txt"), game().customerData->getCustomerName(g->customerLineup[0]));

  // 52 frames from x 690 to the counter, then the tickets come.
  auto holder = g->clip->findByPath("customerholder");
  stepFor(*g, 51);
  EXPECT_GT(holder->x(), 280);
  EXPECT_TRUE(g->tickets.empty());
  g->updateScreen();
  EXPECT_EQ(holder->x(), 280);
  EXPECT_TRUE(talk->visible());
  ASSERT_EQ(g->tickets.size(), 2u);
  EXPECT_FALSE(g->canClick);
  // A click before canClick must change nothing, so the choice stays at -1.
  g->clickTicket(0);
  EXPECT_EQ(g->choseWhichTicket, -1);
  stepFor(*g, 30);
  EXPECT_TRUE(g->canClick);
  // The two tickets settle 110 apart around the centre of the 640 wide picture: (265 + 375) / 2 =
  // 320.
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(g->tickets[i]->x(), i == 0 ? 265 : 375);
    EXPECT_EQ(g->tickets[i]->y(), 90);
    EXPECT_EQ(g->tickets[i]->scaleX(), 0.65);
    EXPECT_EQ(text(g->tickets[i], "number_txt"), "01");
  }
}

TEST_F(CravingsGame, PicksDecideThePrizeAndTheGameReportsOnceAfterTheRightTicketGlidesToTheCentre) {
  struct Case {
    int rightPicks;  // then a wrong one, unless all five are right
    std::string sku;
    int amount;
  };
  // With 2 right picks, rounds 1 and 2 are won and round 3 is lost, which pays 75 tips. With 5 no
  // wrong pick follows and the prize is a poster.
  for (const Case& c : {Case{0, "", 0}, Case{2, "tips", 75}, Case{4, "tips", 150}, Case{5, "poster_magnifo1", 1}}) {
    SCOPED_TRACE(c.rightPicks);
    host->results.clear();
    auto g = play();
    for (int round = 1; round <= 5; ++round) {
      ASSERT_TRUE(toPick(*g));
      ASSERT_EQ(g->whichRound, round);
      EXPECT_EQ(text(g->tickets[0], "number_txt"), "0" + std::to_string(round));
      const bool right = round <= c.rightPicks;
      const int correct = g->whichTicketIsCorrect;
      // The next index, wrapped round, is a wrong ticket as long as there are at least two: with
      // two tickets and the right one at 1, it picks 0.
      g->clickTicket(right ? correct : (correct + 1) % static_cast<int>(g->tickets.size()));
      EXPECT_EQ(lightFrame(*g, round), right ? 2 : 3);
      // At frame 59 after the click the right ticket stands at the centre, even when another was
      // picked, and nothing is reported. Frame 60 ends the round or the game.
      stepFor(*g, 59);
      EXPECT_TRUE(host->results.empty());
      EXPECT_EQ(g->tickets[static_cast<size_t>(correct)]->x(), 320);
      g->updateScreen();
      if (!right) break;
    }
    ASSERT_EQ(host->results.size(), 1u);
    EXPECT_EQ(host->results[0].first, c.sku);
    EXPECT_EQ(host->results[0].second, c.amount);
    // More frames and a late click must not report a second time, and destroy() must bear being
    // called twice.
    stepFor(*g, 20);
    g->clickTicket(0);
    EXPECT_EQ(host->results.size(), 1u);
    g->destroy();
    g->destroy();
    EXPECT_EQ(host->holder->numChildren(), 0);
  }
}

TEST_F(CravingsGame, TheNextCustomerWalksInWhileTheLastRightTicketSlidesOff) {
  auto g = play();
  ASSERT_TRUE(toPick(*g));
  const int correct = g->whichTicketIsCorrect;
  const rt::ClipPtr first = g->currentCustomer;
  g->clickTicket(correct);
  // The right ticket glides to the centre in front of the others.
  auto holder = g->clip->find<rt::DisplayObjectContainer>("holder");
  // The last child is drawn on top, so this is what puts the ticket in front.
  EXPECT_EQ(holder->getChildAt(holder->numChildren() - 1), g->tickets[static_cast<size_t>(correct)]);
  stepFor(*g, 60);
  EXPECT_EQ(g->whichRound, 2);
  EXPECT_TRUE(g->lastTicketLeaving);
  EXPECT_EQ(g->previousCustomer, first);
  // The leaving customer's holder starts at 280, where the customer stood at the counter, so there
  // is no jump on the change of rounds.
  EXPECT_EQ(g->clip->findByPath("previousholder")->x(), 280);
  EXPECT_EQ(lightFrame(*g, 1), 2);
  stepFor(*g, 30);
  EXPECT_FALSE(g->lastTicketLeaving);
  // The index was saved before the click and still finds the old ticket here, 30 frames into round
  // 2, one picture width left of the centre at -320.
  EXPECT_EQ(g->tickets[static_cast<size_t>(correct)]->x(), 320 - 640);
  ASSERT_TRUE(toPick(*g));
  EXPECT_LE(g->clip->findByPath("previousholder")->x(), -90);
  EXPECT_FALSE(first->visible());
}

TEST_F(CravingsGame, LevelFollowsThePrizesOwnedAndAllOwnedStaysAtFourteen) {
  struct Case {
    int owned, level;
    size_t firstRoundTickets;
  };
  // The level is one more than the prizes owned, capped at 14: 4 owned gives level 5, while 14
  // owned stays at 14.
  for (const Case c : {Case{4, 5, 3}, Case{14, 14, 5}}) {
    SCOPED_TRACE(c.owned);
    own(c.owned);
    auto g = play();
    EXPECT_EQ(host->stars, c.owned);
    EXPECT_EQ(g->whichDifficulty, c.level);
    ASSERT_TRUE(toPick(*g));
    EXPECT_EQ(g->tickets.size(), c.firstRoundTickets);
    g->destroy();
  }
}

}  // namespace
