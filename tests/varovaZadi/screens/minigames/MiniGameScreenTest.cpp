/*
 * Drives whole arcade visits with a fake game whose result is fixed beforehand, and checks what
 * the screen does around it: tickets, play counts, prizes, sounds and the way out to the next day.
 * As used here, visit takes the day, the tickets, the prize tag and amount, the updates the fake
 * game lasts, how many of them fail, and a forced game. A test then waits for a clip label,
 * presses a button and reads the user data or the texts on screen. User data outlives leave(), so
 * a test with several visits builds on the earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "varovaZadi/data/FurniData.h"
#include "varovaZadi/data/GameData.h"
#include "MiniGameFixture.h"

using minigametest::MiniGameVisit;
using varovaZadi::MiniGameScreen;

namespace {

// Adds nothing of its own: it gives these tests a suite name, while the set-up and helpers come
// from MiniGameVisit.
class MiniGameScreenTest : public MiniGameVisit {};

TEST_F(MiniGameScreenTest, WithoutATicketTheHostShrugsAndTheNextDayIsSetUp) {
  visit(2, 0);
  EXPECT_EQ(label(), "notickets");
  EXPECT_EQ(labelOf("logo"), "notickets");
  EXPECT_EQ(labelOf("magnifo"), "lose");
  EXPECT_FALSE(shown("play_btn"));
  // The first visit's hint shows all the same, and is shown only once.
  EXPECT_TRUE(shown("trainingclip"));
  EXPECT_TRUE(user().hasTrainedMinigame);
  // No button is pressed: without a ticket the visit has to run out by itself.
  ASSERT_TRUE(h.stepUntil([&] { return nextDaySetUp(); }, 600));
  EXPECT_EQ(user().totalTickets, 0);
  EXPECT_EQ(user().minigamesPlayed, std::vector<int>(7, 0));

  leave();
  // The second visit differs in that the user data already carries hasTrainedMinigame, which keeps
  // the hint hidden.
  visit(3, 0);
  EXPECT_FALSE(shown("trainingclip"));
}

TEST_F(MiniGameScreenTest, TheGameOfTheDayFollowsTheWeekAndAForcedGameTakesItsPlace) {
  // Seven days bring seven different games and the eighth entry closes the circle: day 9 is seven
  // after day 2, so it is the hallway again.
  const std::vector<std::pair<int, std::string>> days{{2, "hallway"}, {3, "wheel"},    {4, "skeeball"}, {5, "cravings"},
                                                      {6, "blast"},   {7, "pachinko"}, {8, "slots"},    {9, "hallway"}};
  for (const auto& [day, type] : days) {
    visit(day, 1);
    EXPECT_EQ(screen().whichGame, type) << "day " << day;
    EXPECT_EQ(labelOf("logo"), type) << "day " << day;
    leave();
  }
  visit(2, 1, "", 0, 10, 0, "blast");
  EXPECT_EQ(screen().whichGame, "blast");
  leave();
  // A forced game doesn't stand in for a ticket: with none left the logo still shows the no-ticket
  // label.
  visit(2, 0, "", 0, 10, 0, "blast");
  EXPECT_EQ(labelOf("logo"), "notickets");
}

TEST_F(MiniGameScreenTest, PlaySpendsATicketCountsThePlayAndOffersTheGameAgain) {
  visit(2, 2);
  ASSERT_TRUE(waitForLabel("waiting"));
  EXPECT_EQ(text("hud.count.tickets_txt"), "2");
  EXPECT_TRUE(shown("trainingclip"));
  ASSERT_TRUE(press("play_btn"));
  EXPECT_FALSE(shown("trainingclip"));
  ASSERT_TRUE(waitForLabel("showgame"));
  ASSERT_TRUE(screen().miniGame);
  EXPECT_EQ(user().totalTickets, 1);
  EXPECT_EQ(text("hud.count.tickets_txt"), "1");
  EXPECT_EQ(user().minigamesPlayed[2], 1);
  EXPECT_EQ(text("hud.title_txt"), "Fake game");
  // Checks the boundary only. Stars count from zero, so star2 earned next to star3 unearned fits
  // three prizes already won.
  EXPECT_EQ(labelOf("hud.stars.star2"), "earned");
  EXPECT_EQ(labelOf("hud.stars.star3"), "unearned");
  // The game music fades in over 20 frames while the game runs.
  h.step(5);
  EXPECT_GT(screen().musicVolume, 0);
  // Nothing won: straight back to the title with a ticket left.
  ASSERT_TRUE(waitForLabel("showtitle"));
  EXPECT_FALSE(screen().miniGame);
  EXPECT_FALSE(shown("hud.title_txt"));
  ASSERT_TRUE(waitForLabel("waiting"));
  ASSERT_TRUE(press("skip_btn"));
  ASSERT_TRUE(h.stepUntil([&] { return nextDaySetUp(); }, 600));
  // Still the one ticket left after the single play: skipping costs nothing.
  EXPECT_EQ(user().totalTickets, 1);
}

TEST_F(MiniGameScreenTest, EachPrizeIsGrantedSavedAndShownOnItsOwnPanel) {
  struct Case {
    std::string sku;
    // For tips this is in cents: 150 shows as $1.50, 5 as $0.05 and 123456 as $1,234.56.
    int amount;
    std::string panel;
    // Relative to prizepanel, whose name is put in front when the text is read.
    std::string path;
    std::string shows;
  };
  const std::vector<Case> cases{
      {"tips", 150, "tipspanel", "tipspanel.tips_txt", "$1.50"},
      {"tips", 5, "tipspanel", "tipspanel.tips_txt", "$0.05"},
      {"tips", 0, "tipspanel", "tipspanel.tips_txt", "$0.00"},
      {"tips", 123456, "tipspanel", "tipspanel.tips_txt", "$1,234.56"},
      {"tickets", 3, "ticketpanel", "ticketpanel.tickets_txt", "3"},
      {"poster_pizzabrisko", 1, "furnipanel", "furnipanel.own_txt", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sku + " " + std::to_string(c.amount));
    // Read anew for each case, because tips won in earlier cases stay with the user: after 150 and
    // 5 the third case starts from 155.
    const int tipsBefore = user().totalTips;
    visit(2, 1, c.sku, c.amount);
    ASSERT_TRUE(waitForLabel("waiting"));
    ASSERT_TRUE(press("play_btn"));
    ASSERT_TRUE(waitForLabel("showprize"));
    for (const char* panel : {"tipspanel", "ticketpanel", "furnipanel"}) {
      EXPECT_EQ(shown(std::string("prizepanel.") + panel), c.panel == panel) << panel;
    }
    EXPECT_EQ(text("prizepanel." + c.path), c.shows);
    // The grant wrote the slot, with the spent ticket and the play.
    varovaZadi::UserData& u = user();
    const int tipsNow = u.totalTips;
    const int ticketsNow = u.totalTickets;
    // Replaces the values in memory with those stored in slot 1, which is why tipsNow and
    // ticketsNow are copied first. A grant that had not been saved would show up as older numbers.
    // The user data checks after this read what was stored.
    u.loadData(1);
    EXPECT_EQ(u.totalTips, tipsNow);
    EXPECT_EQ(u.totalTickets, ticketsNow);
    if (c.sku == "tips") {
      EXPECT_EQ(tipsNow, tipsBefore + c.amount);
    }
    if (c.sku == "tickets") {
      // The visit starts with one ticket and the play spends it, so exactly the prize remains: 1 -
      // 1 + 3 = 3.
      EXPECT_EQ(ticketsNow, c.amount);
    }
    if (c.panel == "furnipanel") {
      const varovaZadi::FurniData* item = game().gameData->getFurniFromTag(c.sku);
      ASSERT_NE(item, nullptr);
      EXPECT_EQ(text("prizepanel.furnipanel.title_txt"), item->title);
      EXPECT_EQ(text("prizepanel.furnipanel.info_txt"), item->description);
      EXPECT_EQ(labelOf("prizepanel.furnipanel.thumb"), c.sku);
      EXPECT_TRUE(u.alreadyOwnsFurniture(c.sku));
      EXPECT_EQ(u.minigamePrizes[2], 1);
    }
    // Not an exact count, since plays from earlier cases add up in the same slot.
    EXPECT_GE(u.minigamesPlayed[2], 1);
    leave();
  }
}

TEST_F(MiniGameScreenTest, AFurniturePrizeWonAgainCountsThePiecesPlacedInTheLobby) {
  user().earnMinigameFurniture("poster_pizzabrisko", 2);
  ASSERT_FALSE(user().furniInventory.empty());
  // The one piece owned stands in the lobby.
  user().furniInventory.front().inStock = 0;
  user().furniInventory.front().placed = 1;
  visit(2, 1, "poster_pizzabrisko", 1);
  ASSERT_TRUE(waitForLabel("waiting"));
  ASSERT_TRUE(press("play_btn"));
  ASSERT_TRUE(waitForLabel("showprize"));
  // Stock and placed pieces are counted together: 0 in stock and 1 placed, plus the one just won,
  // make 2. Counting stock alone would show 1.
  EXPECT_EQ(text("prizepanel.furnipanel.own_txt"), "2");
}

TEST_F(MiniGameScreenTest, TheLastTicketEndsTheVisitAfterTheGameWithOrWithoutAPrize) {
  // The amount is 25 in both rounds; only the empty tag makes the first a game without a prize.
  for (const std::string sku : {"", "tips"}) {
    SCOPED_TRACE("won '" + sku + "'");
    visit(2, 1, sku, 25);
    ASSERT_TRUE(waitForLabel("waiting"));
    ASSERT_TRUE(press("play_btn"));
    ASSERT_TRUE(waitForLabel("finishgame"));
    std::vector<std::string> seen;
    ASSERT_TRUE(h.stepUntil(
        [&] {
          // Keeps the order of labels passed through, adding one only when it differs from the
          // last. The empty check has to come first, as back() needs an element.
          if (seen.empty() || seen.back() != label()) seen.push_back(label());
          return nextDaySetUp();
        },
        800));
    const bool panelShown = std::find(seen.begin(), seen.end(), "showprize") != seen.end();
    EXPECT_EQ(panelShown, !sku.empty());
    // With no ticket left the screen must not offer the game again, so "waiting" may not turn up
    // after the game.
    EXPECT_EQ(std::find(seen.begin(), seen.end(), "waiting"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "fadeout"), seen.end());
    EXPECT_EQ(user().totalTickets, 0);
    leave();
  }
}

TEST_F(MiniGameScreenTest, PlayAndSkipCountOnlyWhileWaiting) {
  visit(2, 2, "tips", 10, 40);
  h.step(2);
  ASSERT_EQ(label(), "intro");
  // Calls the handlers directly, so the screen's own check of its state is tested and not merely
  // whether a button can be reached by the pointer.
  screen().clickPlay();
  screen().clickSkip();
  EXPECT_EQ(label(), "intro");
  ASSERT_TRUE(waitForLabel("waiting"));
  ASSERT_TRUE(press("play_btn"));
  ASSERT_TRUE(waitForLabel("showgame"));
  screen().clickSkip();
  screen().clickPlay();
  EXPECT_EQ(label(), "showgame");
  // Two tickets less one play. A second play accepted while the game runs would have taken the
  // other one.
  EXPECT_EQ(user().totalTickets, 1);
  ASSERT_TRUE(waitForLabel("showprize"));
  screen().clickSkip();
  EXPECT_EQ(label(), "showprize");
  ASSERT_TRUE(waitForLabel("waiting"));
  EXPECT_EQ(user().totalTickets, 1);
}

// The counts are running totals: 1 after the welcome, 2 when the game finishes, and still 2 back
// at the title. The second ticket is what brings the visit back there, and the extra steps give a
// repeated sound time to show.
TEST_F(MiniGameScreenTest, TheWelcomeApplauseSoundsOncePerVisitAndOncePerFinishedGame) {
  visit(2, 2);
  ASSERT_TRUE(waitForLabel("waiting"));
  h.step(3);
  EXPECT_EQ(played("applause.wav"), 1);
  ASSERT_TRUE(press("play_btn"));
  ASSERT_TRUE(waitForLabel("finishgame"));
  EXPECT_EQ(played("applause.wav"), 2);
  ASSERT_TRUE(waitForLabel("waiting"));
  h.step(3);
  EXPECT_EQ(played("applause.wav"), 2);
}

TEST_F(MiniGameScreenTest, AGameThatFailsEveryFrameIsEndedWithNoPrizeAfterThirtyFrames) {
  struct Case {
    int failingFrames;
    bool cutOff;
  };
  // The two cases sit on either side of the limit: one fails for far longer than it allows, the
  // other stops one failure short and plays on to its win.
  for (const Case c : {Case{1000, true}, Case{MiniGameScreen::FAILING_FRAMES_LIMIT - 1, false}}) {
    SCOPED_TRACE(c.failingFrames);
    // The log spans the whole test, so it is emptied to count this case's lines alone.
    h.headless.log().clear();
    // A game that would win, were it not failing.
    visit(2, 2, "tips", 500, 60, c.failingFrames);
    ASSERT_TRUE(waitForLabel("waiting"));
    ASSERT_TRUE(press("play_btn"));
    ASSERT_TRUE(waitForLabel("showgame"));
    ASSERT_TRUE(waitForLabel("finishgame", 200));
    const int updates = lastGame->updates;
    if (c.cutOff) {
      EXPECT_EQ(updates, MiniGameScreen::FAILING_FRAMES_LIMIT);
      EXPECT_TRUE(screen().wonPrizeSKU.empty());
    } else {
      // The full length asked for, so the early failures neither ended the game nor cost it the
      // prize.
      EXPECT_EQ(updates, 60);
      EXPECT_EQ(screen().wonPrizeSKU, "tips");
    }
    int logged = 0;
    for (const std::string& line : h.headless.log().lines()) logged += line.find("fake failure") != std::string::npos;
    // The failure recurs frame after frame but is logged once per game. Each matching line adds 1
    // to the sum, as the comparison converts from bool.
    EXPECT_EQ(logged, 1);
    leave();
  }
}

}  // namespace
