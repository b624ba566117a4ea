/*
 * Drives the screens between two days through a headless game and checks what they show, when
 * their buttons come alive and what reaches the save slot. A Slot starts a new game on a chosen
 * day, and the tests then open pay day, the start-of-day panel or the end-of-day tally and step
 * frames until the screen gets where they want it. The tally commits the day to the user data as
 * it opens, so anything about the old day must be read before that. The last tests make the slot's
 * store fail its writes and follow the notice that tells the player.
 */
#include <gtest/gtest.h>

#include "runtime/display/Bitmap.h"
#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/EndOfDayScreen.h"
#include "varovaZadi/screens/PayDayScreen.h"

using testsupport::GameHarness;
using varovaZadi::EndOfDayScreen;
using varovaZadi::GameModule;

namespace {

// A slot on the title screen's far side: the splash gone, nothing built.
struct Slot {
  explicit Slot(int day) {
    // The slot must exist before its day is set. The day goes straight into the field, so it is in
    // memory only until something saves: a test that reloads the slot either saves first or lets
    // the tally do it.
    game.userData->createNewSlot(1, "Pim");
    game.removeSplashScreen();
    game.userData->currentDay = day;
  }
  // Declared before game, which refers into it: members are initialised in this order.
  GameHarness h;
  GameModule& game = *h.game;
};

// The hosted screen's clip, the first child of its frame's container.
rt::ClipPtr screenClip(GameHarness& h, const std::string& label) {
  // Gives null when the label has no container, the container is empty or its first child is not a
  // clip, so callers assert on the result before using it.
  auto container = h.menus().screenContainer(label);
  if (!container || container->numChildren() == 0) return nullptr;
  return std::dynamic_pointer_cast<rt::Clip>(container->getChildAt(0));
}

std::string textOf(const rt::ClipPtr& clip, const std::string& path) {
  // A missing clip or field turns into a text naming the path, so a failed comparison says which
  // field was not found instead of crashing on a null pointer.
  auto field = clip ? clip->find<rt::TextField>(path) : nullptr;
  return field ? field->text() : "<missing " + path + ">";
}

bool shown(const rt::ClipPtr& clip, const std::string& path) {
  // A part that does not exist counts as not shown, the same as a hidden one.
  auto part = clip ? clip->find<rt::DisplayObject>(path) : nullptr;
  return part && part->visible();
}

std::shared_ptr<api::SmartButton> frameButton(GameHarness& h, const std::string& label, const std::string& event) {
  api::MenuScreen* frame = h.menus().frame(label);
  if (!frame) return nullptr;
  // The buttons belong to the menu frame, not to the screen's clip, so they are looked up from the
  // stage by the frame's own path plus "btn_" and the event name. The result is null if nothing is
  // there or it is not a SmartButton.
  const auto found = rt::resolvePath(h.headless.stage(), rt::StagePath::of(*frame->clip()) + ".btn_" + event);
  return std::dynamic_pointer_cast<api::SmartButton>(found.object);
}

}  // namespace

// ---- pay day ----

TEST(PayDayScreen, PaysTheWageOfTheRankHeldAndBurstsOutTheMoney) {
  struct Case {
    int rank;
    int wage;
    const char* text;
  };
  // Wages are in cents and grow by 500 with each rank above the first: rank 5 earns 10000 + 4 *
  // 500 = 12000, shown as $120.00.
  for (const Case& c : {Case{1, 10000, "$100.00"}, Case{2, 10500, "$105.00"}, Case{5, 12000, "$120.00"}}) {
    SCOPED_TRACE(c.rank);
    Slot s(7);
    // The wage alone: what a pay day earns in badges is the badge manager's.
    s.game.challengeManager = nullptr;
    s.game.userData->myRank = c.rank;
    s.game.userData->totalTips = 250;
    s.game.showPayDayScreen();
    ASSERT_TRUE(s.game.paydayScreen);
    // The wage is added as the screen opens, before a single frame has run: at rank 2 the 250
    // cents become 10750.
    EXPECT_EQ(s.game.userData->totalTips, 250 + c.wage);
    rt::ClipPtr clip = s.game.paydayScreen->clip;
    EXPECT_EQ(textOf(clip, "starburst.burst.money"), c.text);
    auto burst = clip->find<rt::Clip>("starburst");
    ASSERT_TRUE(burst);
    // Stops one frame short of moneyFrame to see the burst still on its first frame; the two steps
    // after that carry the clip past it and the burst must have started.
    ASSERT_TRUE(s.h.stepUntil([&] { return clip->currentFrame() >= s.game.paydayScreen->moneyFrame - 1; }));
    EXPECT_EQ(burst->currentFrame(), 1) << "the money waits for its frame";
    s.h.step(2);
    EXPECT_GT(burst->currentFrame(), 1);
  }
}

TEST(PayDayScreen, GoesOnWithTheToppingRevealOrTheStartOfTheDay) {
  for (const bool toppingDue : {false, true}) {
    SCOPED_TRACE(toppingDue);
    Slot s(14);
    auto& user = *s.game.userData;
    // With every topping marked as revealed, no reveal is due and pay day leads on to the start of
    // the day. The due case then makes one topping unlocked but not revealed, picking index 1, or
    // 0 when the list has a single entry.
    std::fill(user.toppingsRevealed.begin(), user.toppingsRevealed.end(), 1);
    if (toppingDue) user.toppingsRevealed[user.toppingsUnlocked.size() > 1 ? 1 : 0] = 0;
    if (toppingDue) user.toppingsUnlocked[user.toppingsUnlocked.size() > 1 ? 1 : 0] = 1;
    s.game.showPayDayScreen();
    ASSERT_TRUE(s.h.stepUntil([&] { return !s.game.paydayScreen; }, 300));
    EXPECT_EQ(static_cast<bool>(s.game.newToppingScreen), toppingDue);
    EXPECT_EQ(static_cast<bool>(s.game.startDayScreen), !toppingDue);
  }
}

// ---- the start-of-day panel ----

TEST(StartDayPanel, ShowsTheRankBoardAndEnablesTheStripByItsFlags) {
  struct Case {
    const char* what;
    bool allUpgradesBought;
    bool hasFurniture;
  };
  for (const Case& c : {Case{"all there", false, true}, Case{"all upgrades bought", true, true},
                        Case{"no furniture", false, false}}) {
    SCOPED_TRACE(c.what);
    Slot s(6);
    auto& user = *s.game.userData;
    user.totalTips = 123456;
    // Owning every upgrade leaves the upgrade shop nothing to sell, so its button must stay
    // disabled; an empty furniture inventory does the same to the lobby editor.
    if (c.allUpgradesBought) std::fill(user.bonusUpgrades.begin(), user.bonusUpgrades.end(), 1);
    user.furniInventory.clear();
    if (c.hasFurniture) user.furniInventory.push_back({"plant", 0, 1});
    s.game.showStartDayPanel();
    ASSERT_EQ(s.h.open(GameModule::START_DAY_PANEL), 1);
    rt::ClipPtr clip = screenClip(s.h, GameModule::START_DAY_PANEL);
    ASSERT_TRUE(clip);
    EXPECT_EQ(textOf(clip, "board.tips_txt"), "$1,234.56");
    // Pay day falls on day 7, so day 6 is one day short of it.
    EXPECT_EQ(textOf(clip, "board.payday_txt"), "Payday in 1 Day!");
    EXPECT_EQ(textOf(clip, "board.ranktitle_txt"), user.getRankTitle());
    auto cont = frameButton(s.h, GameModule::START_DAY_PANEL, "clickContinue");
    ASSERT_TRUE(cont);
    EXPECT_FALSE(cont->isEnabled()) << "not during the opening run";
    // The strip is enabled only once the opening run has reached frame 10, and the two extra steps
    // let that take effect before the buttons are read.
    ASSERT_TRUE(s.h.stepUntil([&] { return clip->currentFrame() >= 10; }, 30));
    s.h.step(2);
    EXPECT_TRUE(cont->isEnabled());
    EXPECT_TRUE(frameButton(s.h, GameModule::START_DAY_PANEL, "clickFurniShop")->isEnabled());
    EXPECT_TRUE(frameButton(s.h, GameModule::START_DAY_PANEL, "clickParade")->isEnabled());
    EXPECT_EQ(frameButton(s.h, GameModule::START_DAY_PANEL, "clickUpgradeShop")->isEnabled(), !c.allUpgradesBought);
    EXPECT_EQ(frameButton(s.h, GameModule::START_DAY_PANEL, "clickEditLobby")->isEnabled(), c.hasFurniture);
    // The decorate hint comes only with a usable "Decorate Lobby".
    EXPECT_EQ(s.game.badgeOverlay->numChildren() > 0, c.hasFurniture);
  }
}

TEST(StartDayPanel, ContinueRunsTheChainAfterTheClosingRun) {
  struct Case {
    int day;
    bool expectPayDay;
  };
  for (const Case& c : {Case{7, true}, Case{8, false}}) {
    SCOPED_TRACE(c.day);
    Slot s(c.day);
    auto& user = *s.game.userData;
    // A topping still to be revealed could send the chain to another screen, so all are marked as
    // seen and the day number alone decides: 7 leads to pay day, 8 straight to the start of the
    // day.
    std::fill(user.toppingsRevealed.begin(), user.toppingsRevealed.end(), 1);
    s.game.showStartDayPanel();
    ASSERT_TRUE(s.h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
    EXPECT_EQ(s.h.open(GameModule::START_DAY_PANEL), 1) << "the closing run plays first";
    ASSERT_TRUE(s.h.stepUntil([&] { return s.h.open(GameModule::START_DAY_PANEL) == 0; }, 60));
    EXPECT_EQ(static_cast<bool>(s.game.paydayScreen), c.expectPayDay);
    EXPECT_EQ(static_cast<bool>(s.game.startDayScreen), !c.expectPayDay);
  }
}

TEST(StartDayPanel, QuitLeavesTheSlotAsItWas) {
  Slot s(5);
  // Saved before the tips change, so the slot holds day 5 and no tips. Reloading after the quit
  // would bring back 999 if quitting had written the slot.
  s.game.userData->saveData();
  s.game.userData->totalTips = 999;  // in memory only
  s.game.showStartDayPanel();
  ASSERT_TRUE(s.h.clickButton(GameModule::START_DAY_PANEL, "clickQuit"));
  ASSERT_TRUE(s.h.stepUntil([&] { return static_cast<bool>(s.game.splashScreen); }, 60));
  s.game.userData->loadData(1);
  EXPECT_EQ(s.game.userData->totalTips, 0);
  EXPECT_EQ(s.game.userData->currentDay, 5);
}

// Nothing opens the bonus shop in this game. Shown all the same, it says it
// cannot be loaded, offers only its close button, and closes again.
TEST(StartDayPanel, TheBonusShopThatNothingOpensSaysItCannotBeLoaded) {
  Slot s(6);
  s.game.userData->totalTips = 4321;
  s.game.userData->totalTickets = 3;
  s.game.showStartDayPanel();
  rt::ClipPtr clip = screenClip(s.h, GameModule::START_DAY_PANEL);
  ASSERT_TRUE(clip);
  ASSERT_TRUE(s.h.stepUntil([&] { return clip->currentFrame() >= 10; }, 30));
  auto bonus = clip->find<rt::Clip>("bonus");
  ASSERT_TRUE(bonus);
  EXPECT_FALSE(bonus->visible()) << "the game has no store";
  bonus->setVisible(true);  // as if it had one
  ASSERT_TRUE(s.h.driver().click("bonus.inside.store_btn"));
  auto popup = std::dynamic_pointer_cast<rt::Clip>(s.game.gameOverlay->getChildByName("storepanel"));
  ASSERT_TRUE(popup);
  EXPECT_EQ(textOf(popup, "message_txt"), "Could not load the Premium Shop. Please try again later.");
  EXPECT_EQ(textOf(popup, "tips_txt"), "$43.21");
  EXPECT_EQ(textOf(popup, "tickets_txt"), "3");
  for (const char* pack : {"Tickets10_btn", "Tickets30_btn", "Tickets100_btn", "Tips200_btn", "Tips500_btn", "Tips1500_btn"}) {
    // Existence is asserted first, so that a pack counts as hidden only if it is really in the
    // popup.
    ASSERT_TRUE(popup->getChildByName(pack)) << pack;
    EXPECT_FALSE(popup->getChildByName(pack)->visible()) << pack;
  }
  ASSERT_TRUE(s.h.driver().click("storepanel.close_btn"));
  EXPECT_FALSE(popup->visible());
  ASSERT_TRUE(s.h.clickButton(GameModule::START_DAY_PANEL, "clickContinue"));
  ASSERT_TRUE(s.h.stepUntil([&] { return s.h.open(GameModule::START_DAY_PANEL) == 0; }, 60));
  // The popup hangs on the game overlay rather than inside the panel, so closing the panel has to
  // remove it separately.
  EXPECT_EQ(popup->parent(), nullptr) << "it goes with the panel";
}

// ---- the end-of-day tally ----

TEST(EndOfDayScreen, TheWorkersMoodComesFromThePointsPerCustomer) {
  struct Case {
    int points, customers;
    const char* mood;
  };
  // Both limits are exclusive. 810 points over 10 customers is 81 each and happy, exactly 80 is
  // only ok, 61 is still ok and exactly 60 is sad. A day without customers is sad too.
  for (const Case& c : {Case{810, 10, "score happy"}, Case{800, 10, "score ok"}, Case{610, 10, "score ok"},
                        Case{600, 10, "score sad"}, Case{0, 0, "score sad"}}) {
    SCOPED_TRACE(testing::Message() << c.points << "/" << c.customers);
    EXPECT_EQ(EndOfDayScreen::moodFor(c.points, c.customers), c.mood);
  }
}

namespace {

// A day of `points` and `tips` for four customers, closed by the tally.
struct TallyDay : Slot {
  TallyDay(int day, int points, int tips) : Slot(day) {
    auto& user = *game.userData;
    user.todayScore = points;
    user.todayTips = tips;
    user.todayCustomers = 4;
    // Sums over the day's four customers, shown later as averages: 360 / 4 = 90%, 300 / 4 = 75%
    // and 240 / 4 = 60%.
    user.todayWaitScore = 360;
    user.todayBuildScore = 300;
    user.todayGrillScore = 240;
    // Must be read before the screen opens, since opening it commits the points and may raise the
    // rank.
    rankBefore = user.getRank();
    game.menuScreens->showScreen(GameModule::END_OF_DAY);
    clip = screenClip(h, GameModule::END_OF_DAY);
  }
  rt::ClipPtr score() const { return clip->find<rt::Clip>("scoreclip"); }
  // Steps until the board stands on `frame`, then `beats` frames more.
  bool beatOf(int frame, int beats) {
    // Returns false if the board does not reach the frame within 400 steps. The tests use frame
    // 24, where it pauses on the points, and frame 36, where it pauses on the tips.
    if (!h.stepUntil([&] { return score()->currentFrame() == frame; }, 400)) return false;
    h.step(beats);
    return true;
  }
  int rankBefore = 0;
  rt::ClipPtr clip;
};

}  // namespace

TEST(EndOfDayScreen, ReadsTheDayBeforeCommittingItAndNamesTheDayCompleted) {
  TallyDay t(7, 12345, 4321);
  ASSERT_TRUE(t.clip);
  auto& user = *t.game.userData;
  EXPECT_EQ(user.currentDay, 8) << "committed at once";
  // Today's figures are already reset here, so the texts checked below can only come from values
  // the screen took before the commit.
  EXPECT_EQ(user.todayScore, 0);
  // Reloading replaces what is in memory, so the checks after it see what was really written to
  // slot 1.
  t.game.userData->loadData(1);
  EXPECT_EQ(user.currentDay, 8) << "and written to the slot";
  EXPECT_EQ(user.totalScore, 12345);
  EXPECT_EQ(textOf(t.clip, "burger.overview.day_txt"), "Day 7");
  EXPECT_EQ(textOf(t.clip, "burger.overview.customers_txt"), "4");
  // Filled in as the screen opens, though the layers drop in later.
  EXPECT_EQ(textOf(t.clip, "burger.waiting.score_txt"), "90%");
  EXPECT_EQ(textOf(t.clip, "burger.building.score_txt"), "75%");
  EXPECT_EQ(textOf(t.clip, "burger.grilling.score_txt"), "60%");
  auto total = t.clip->find<rt::DisplayObjectContainer>("burger.total");
  ASSERT_TRUE(total);
  // The total is drawn as a bitmap added on top of the container's other children, so there is no
  // text field to read and only its presence is checked.
  EXPECT_EQ(total->numChildren() > 0 && dynamic_cast<rt::Bitmap*>(total->getChildAt(total->numChildren() - 1).get()) != nullptr,
            true)
      << "the quality figure";
  EXPECT_EQ(textOf(t.clip, "scoreclip.points.today_txt"), "12,345");
  EXPECT_EQ(textOf(t.clip, "scoreclip.tips.today_txt"), "$43.21");
  EXPECT_EQ(textOf(t.clip, "scoreclip.tips.payday_txt"), "Payday! $100.00");
  t.h.step(2);
  EXPECT_EQ(t.h.menus().screenTitle(GameModule::END_OF_DAY), "DAY 7 COMPLETE!");
}

TEST(EndOfDayScreen, WithoutARankUpTheNextRankAndTheButtonsComeFifteenFramesIntoTheTips) {
  TallyDay t(3, 10, 100);
  ASSERT_TRUE(t.clip);
  EXPECT_EQ(t.game.userData->getRank(), t.rankBefore);
  auto cont = frameButton(t.h, GameModule::END_OF_DAY, "clickContinue");
  // Two frames before the point where a rank-up would be revealed, the board still rests on the
  // points and the total is already visible.
  ASSERT_TRUE(t.beatOf(24, EndOfDayScreen::revealRank - 2));
  EXPECT_EQ(t.score()->currentFrame(), 24) << "still on the points";
  EXPECT_TRUE(shown(t.clip, "scoreclip.points.total_txt"));
  // Three frames short of tipRevealRaise both the next rank and the button must still be held
  // back; the three steps that follow bring them in together.
  ASSERT_TRUE(t.beatOf(36, EndOfDayScreen::tipRevealRaise - 3));
  EXPECT_FALSE(shown(t.clip, "scoreclip.points.nextrank"));
  EXPECT_FALSE(cont->isEnabled());
  t.h.step(3);
  EXPECT_TRUE(shown(t.clip, "scoreclip.points.nextrank"));
  EXPECT_TRUE(cont->isEnabled());
}

TEST(EndOfDayScreen, ARankUpCelebratesAndShowsTheNewWageBeforeTheButtons) {
  TallyDay t(3, 100000, 100);
  ASSERT_TRUE(t.clip);
  ASSERT_EQ(t.game.userData->getRank(), t.rankBefore + 1) << "two thresholds passed, one rank gained";
  // The second threshold is already passed as well, so no points remain to the next rank.
  EXPECT_EQ(textOf(t.clip, "scoreclip.points.nextrank.nextrank_txt"), "0");
  EXPECT_EQ(textOf(t.clip, "scoreclip.tips.wage_txt"), "$100.00") << "the old rank's wage until the tips";
  const std::string oldTitle = t.game.userData->getRankTitle(t.rankBefore);
  // Checks either side of revealRank: two frames before it the board still carries the old title,
  // and two steps later the new one.
  ASSERT_TRUE(t.beatOf(24, EndOfDayScreen::revealRank - 2));
  EXPECT_EQ(textOf(t.clip, "scoreclip.points.rank_title"), oldTitle);
  t.h.step(2);
  EXPECT_EQ(textOf(t.clip, "scoreclip.points.rank_title"), t.game.userData->getRankTitle());
  EXPECT_EQ(t.score()->currentFrame(), 24) << "the celebration holds the points";
  // One frame past tipRevealRaise the wage has changed from $100.00 to $105.00, but after a
  // rank-up the buttons wait for tipRevealMax. The step below covers the difference between the
  // two, which ends one frame past that limit.
  ASSERT_TRUE(t.beatOf(36, EndOfDayScreen::tipRevealRaise + 1));
  EXPECT_EQ(textOf(t.clip, "scoreclip.tips.wage_txt"), "$105.00");
  auto cont = frameButton(t.h, GameModule::END_OF_DAY, "clickContinue");
  EXPECT_FALSE(cont->isEnabled());
  t.h.step(EndOfDayScreen::tipRevealMax - EndOfDayScreen::tipRevealRaise);
  EXPECT_TRUE(cont->isEnabled());
  EXPECT_TRUE(shown(t.clip, "scoreclip.points.nextrank"));
}

TEST(EndOfDayScreen, QuitWhileCountingPlaysTheClosingRunAndReturnsToTheTitle) {
  TallyDay t(2, 500, 100);
  ASSERT_TRUE(t.beatOf(24, 3));
  ASSERT_TRUE(t.h.clickButton(GameModule::END_OF_DAY, "clickQuit"));
  // The click makes the board skip the tips pause at frame 36 and go on from frame 37 or later.
  EXPECT_GE(t.score()->currentFrame(), 37) << "the closing run starts from the points pause";
  EXPECT_FALSE(t.game.splashScreen) << "the closing run first";
  ASSERT_TRUE(t.h.stepUntil([&] { return static_cast<bool>(t.game.splashScreen); }, 60));
  EXPECT_EQ(t.h.open(GameModule::END_OF_DAY), 0);
  t.game.userData->loadData(1);
  // Quitting does not undo the day: it was committed when the tally opened, so the slot holds day
  // 3 although the player left while the points were counting.
  EXPECT_EQ(t.game.userData->currentDay, 3);
}

// A failed write keeps the tally going and says so once, briefly, over
// everything (the store itself keeps the file on disk as it was).
TEST(EndOfDayScreen, AFailedWriteShowsAShortNoticeAndTheTallyGoesOn) {
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing);
    Slot s(3);
    // Written while the store still works, so the only write that can fail is the tally's own.
    s.game.userData->saveData();
    if (failing) s.h.platform.stores.open("zirarovezeva_1").failFlushesWith("disk full");
    s.game.userData->todayScore = 50;
    s.game.userData->todayCustomers = 1;
    s.game.menuScreens->showScreen(GameModule::END_OF_DAY);
    s.h.step(2);
    // The notice object can outlive its time on screen, so it counts as shown only while it sits
    // on the badge overlay.
    const auto shown = [&s] { return s.game.saveNotice && s.game.saveNotice->parent() == s.game.badgeOverlay.get(); };
    EXPECT_EQ(shown(), failing);
    ASSERT_TRUE(s.h.clickButton(GameModule::END_OF_DAY, "clickContinue"));
    EXPECT_FALSE(shown()) << "gone before the buttons come";
    EXPECT_EQ(s.game.userData->currentDay, 4) << "the day goes on in memory either way";
    // The flag outlasts the notice: it still tells of the failed write after the player has moved
    // on.
    EXPECT_EQ(s.game.userData->lastSaveFailed, failing);
  }
}

// A purchase whose write fails stands in memory and is not passed off as
// stored: the player is told, and the next write that succeeds keeps it.
TEST(SaveNotice, AFailedPurchaseWriteIsToldOnceAndKeptByTheNextWrite) {
  Slot s(3);
  s.game.userData->totalTips = 100000;
  s.game.userData->saveData();
  auto& file = s.h.platform.stores.open("zirarovezeva_1");
  // Set after the first save, so the slot already holds the 100000 tips and only the purchase and
  // the save after it fail.
  file.failFlushesWith("disk full");
  // The purchase reports success despite the failed write, because the furniture is owned in
  // memory.
  EXPECT_TRUE(s.game.userData->purchaseFurniture("poster_american"));
  s.h.step(1);
  ASSERT_TRUE(s.game.saveNotice);
  EXPECT_EQ(s.game.saveNotice->parent(), s.game.badgeOverlay.get());
  s.game.userData->saveData();
  s.h.step(1);
  int notices = 0;
  // Counted by name among the overlay's children, because saveNotice points to one banner and
  // would not reveal a second one beside it.
  for (int i = 0; i < s.game.badgeOverlay->numChildren(); ++i) {
    if (s.game.badgeOverlay->getChildAt(i)->name() == "savenotice") ++notices;
  }
  EXPECT_EQ(notices, 1) << "a second failure starts the same banner again";
  s.h.step(120);
  EXPECT_EQ(s.game.saveNotice->parent(), nullptr) << "it goes by itself";
  file.failFlushesWith("");
  // A write that goes through clears lastSaveFailed.
  s.game.userData->saveData();
  EXPECT_FALSE(s.game.userData->lastSaveFailed);
}
