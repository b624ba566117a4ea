/*
 * Checks the badge rules against a whole game with a fresh slot: what the table rows contain, how
 * events move the tallies, what an earned badge pays and how its notice drops onto the overlay. An
 * event reaches the manager through a record call or through the user data, the tally rises, and
 * reaching the target marks the badge as held, pays once and queues its notice. Tallies and held
 * badges belong to the slot, while the queue and the notice on screen outlive a change of slot.
 */
#include "varovaZadi/managers/ChallengeManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/ChallengeTable.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/BadgeNotice.h"

namespace {

using varovaZadi::Challenge;
using varovaZadi::ChallengeManager;
using varovaZadi::UserData;

// What a notice's child shows; empty, hidden or frame 0 when it has none.
std::string textOf(const rt::ClipPtr& clip, const char* path) {
  auto field = clip ? clip->find<rt::TextField>(path) : nullptr;
  return field ? field->text() : "";
}
bool shownOf(const rt::ClipPtr& clip, const char* path) {
  auto child = clip ? clip->find<rt::DisplayObject>(path) : nullptr;
  return child && child->visible();
}
int frameOf(const rt::ClipPtr& clip) {
  auto thumb = clip ? clip->find<rt::Clip>("panel.thumb") : nullptr;
  return thumb ? thumb->currentFrame() : 0;
}

// The whole game with a fresh slot open: the badges pay into its user data
// and drop their notices onto its badge overlay.
class ChallengeManagerTest : public ::testing::Test {
 public:
  ChallengeManagerTest() {
    h.platform.addSound("getstar.wav", 100);
    h.game->userData->createNewSlot(1, "Pim");
    // Clearing after the slot is open leaves just the sounds a test itself causes, so getstars()
    // can be compared with exact counts.
    h.platform.mixer.clear();
  }
  ChallengeManager& badges() { return dynamic_cast<ChallengeManager&>(*h.game->challengeManager); }
  UserData& user() { return *h.game->userData; }
  Challenge& badge(int i) { return badges().badges[static_cast<size_t>(i)]; }
  std::vector<int> held() {
    std::vector<int> out;
    for (int i = 0; i < ChallengeManager::BADGE_COUNT; ++i)
      if (user().hasBadge(i)) out.push_back(i);
    return out;
  }
  std::vector<int> queued() { return {badges().badgeQueue.begin(), badges().badgeQueue.end()}; }
  void serve(const std::string& name, double wait, double grill, double build, std::vector<std::string> items = {},
             const std::string& hat = "visor") {
    badges().recordServeOrder(name, wait, grill, build, 0, 100, items, hat);
  }
  int getstars() {
    const auto names = h.platform.mixer.playedNames();
    return static_cast<int>(std::count(names.begin(), names.end(), "getstar.wav"));
  }
  rt::ClipPtr notice() { return badges().dropdown() ? badges().dropdown()->clip : nullptr; }
  // NaN stands for no notice because both == 0 and < 0 are then false; a plain 0 would look like a
  // notice at rest.
  double noticeY() {
    const rt::ClipPtr clip = notice();
    return clip ? clip->y() : std::nan("");
  }

  testsupport::GameHarness h{640, 480};
};

TEST_F(ChallengeManagerTest, TableRowsBuildTheirRecords) {
  // Stops the test here if the table has another size, since the rows below are reached by fixed
  // index.
  ASSERT_EQ(badges().badges.size(), 70u);
  EXPECT_EQ(badges().getNumberOfBadges(), 70);
  const Challenge& gold = badge(21);
  EXPECT_EQ(gold.challengeType, Challenge::SEALS);
  EXPECT_EQ(gold.sealType, "gold");
  EXPECT_EQ(gold.targetAmount, 65);
  // Rewards are held in cents: these 50000 show as + $500 on the notice.
  EXPECT_EQ(badges().getChallengeRewardAmount(21), 50000);
  EXPECT_EQ(badges().getChallengeTicketAmount(21), 3);
  EXPECT_EQ(badges().getChallengeTitle(21), "Go For the Gold");
  // A criterion is either a list or a single word, so these lines also fix which form each row
  // takes.
  EXPECT_EQ(badge(16).upgrades.asList()->size(), 12u);
  EXPECT_EQ(*badge(12).upgrades.asText(), "poster");
  EXPECT_EQ(*badge(35).customers.asText(), "all");
  EXPECT_EQ(badge(38).toppings.asList()->size(), 17u);
  EXPECT_EQ(badge(25).scoreType, "Overall");
  EXPECT_EQ(badge(25).score, 100);
  EXPECT_EQ(badge(25).customer, "any");
  EXPECT_EQ(badge(29).percentQuality, 95);
  EXPECT_EQ(badge(53).topping, "rare");
  EXPECT_EQ(badge(50).hat, "crown");
  EXPECT_EQ(badges().getChallengeDescription(69), "Serve 30 orders with Awesome Sauce");
  for (int i = 0; i < 70; ++i) {
    const bool hidden = i <= 5 || i == 26 || i == 30;
    EXPECT_EQ(badge(i).showTally, !hidden) << i;
    EXPECT_FALSE(badge(i).title.empty()) << i;
  }
  for (int outside : {-1, 70}) {
    EXPECT_EQ(badges().getChallengeTitle(outside), "");
    EXPECT_EQ(badges().getChallengeDescription(outside), "");
    EXPECT_EQ(badges().getChallengeRewardAmount(outside), 0);
    EXPECT_EQ(badges().getChallengeTicketAmount(outside), 0);
    EXPECT_EQ(badges().getBadgeTallyString(outside), "");
  }
}

// A criterion that names nothing in the game could never be met.
TEST_F(ChallengeManagerTest, EveryNamedCustomerAndToppingExists) {
  const auto& toppings = UserData::toppingIndexes;
  const auto isTopping = [&](const std::string& tag) {
    return std::any_of(toppings.begin(), toppings.end(), [&](const char* t) { return tag == t; });
  };
  for (const Challenge& b : badges().badges) {
    // A row whose customers are one word, such as all, has no names to look up and is passed over.
    if (b.challengeType == Challenge::SERVECUSTOMERS && b.customers.isList()) {
      for (const auto& name : *b.customers.asList())
        EXPECT_GE(h.game->customerData->getCustomerIndex(*name.asText()), 1) << b.title << ": " << *name.asText();
    }
    if (b.challengeType == Challenge::UNLOCKTOPPING) {
      for (const auto& tag : *b.toppings.asList()) EXPECT_TRUE(isTopping(*tag.asText())) << b.title;
    }
    // Doneness words stand where a topping tag would, but they describe the patty, so they are
    // exempt from the topping lookup.
    const bool doneness = b.topping == "rare" || b.topping == "medium" || b.topping == "welldone";
    if (b.challengeType == Challenge::USETOPPING && !doneness) {
      EXPECT_TRUE(isTopping(b.topping)) << b.title;
    }
  }
}

TEST_F(ChallengeManagerTest, TallyStringShowsOnlyBelowTheTarget) {
  badge(8).setTally(3);
  EXPECT_EQ(badges().getBadgeTallyString(8), "(3/20)");
  badge(8).setTally(25);
  EXPECT_EQ(badges().getBadgeTallyString(8), "");
  badge(30).setTally(0);  // pay day's first wage shows no count
  EXPECT_EQ(badges().getBadgeTallyString(30), "");
}

TEST_F(ChallengeManagerTest, LoadingSetsTalliesAndEarnsNothing) {
  badge(40).setTally(9);
  // NaN marks a missing entry in the list and is read as 0, while the entries after it keep their
  // places.
  const double empty = std::numeric_limits<double>::quiet_NaN();
  badges().populateMedalProgress({1, empty, 3, 4, 5, 6, 7, 25});
  EXPECT_EQ(badge(0).tally, 1);
  EXPECT_EQ(badge(1).tally, 0);
  EXPECT_EQ(badge(7).tally, 25);  // at its target, yet not earned on loading
  EXPECT_EQ(badge(40).tally, 9);  // beyond the list: kept
  EXPECT_TRUE(held().empty());
  EXPECT_TRUE(queued().empty());

  // Twenty entries more than there are badges: the surplus is dropped and the progress array stays
  // at 70.
  std::vector<double> longer(90, 2);
  badges().populateMedalProgress(longer);
  EXPECT_EQ(badges().getMedalProgressArray(), std::vector<double>(70, 2));
  badges().resetAllTallies();
  EXPECT_EQ(badges().getMedalProgressArray(), std::vector<double>(70, 0));

  // Loaded at its target, the badge is earned at the next event of its kind.
  badges().populateMedalProgress({0, 0, 0, 0, 0, 0, 0, 1});
  badges().recordEarningPrize();
  EXPECT_EQ(held(), std::vector<int>({7}));
}

TEST_F(ChallengeManagerTest, SlotKeepsTalliesAndHeldBadges) {
  user().customers[8].visits = 0;
  badge(22).setTally(19);
  serve("nobody", 100, 0, 0);
  ASSERT_TRUE(user().hasBadge(22));
  user().saveData(false);
  // Wiping the tallies between save and load means that the 20 found below can come only from the
  // stored slot.
  badges().resetAllTallies();
  user().loadData(1);
  EXPECT_EQ(badge(22).tally, 20);
  EXPECT_TRUE(user().hasBadge(22));
}

TEST_F(ChallengeManagerTest, NewSlotCountsItsStartingToppings) {
  // Badge 38 lists 17 toppings, of which a new slot already has 9, and badge 36 starts with 1 of
  // its cheeses. These counts come with opening the slot, without an event called by the test.
  EXPECT_EQ(badge(36).tally, 1);
  EXPECT_EQ(badge(37).tally, 2);
  EXPECT_EQ(badge(38).tally, 9);
  EXPECT_TRUE(held().empty());
}

// Each hook family from a small fake save: what is set up, the event, the
// badges then held and the tallies then standing.
TEST_F(ChallengeManagerTest, HookFamilies) {
  struct Case {
    const char* name;
    std::function<void(ChallengeManagerTest&)> setUp;
    std::function<void(ChallengeManager&)> event;
    // The earned list must match in full, whereas the tallies name just the badges a case cares
    // about; a null setUp is skipped.
    std::vector<int> earned;
    std::vector<std::pair<int, double>> tallies;
  };
  // In the prize rows badge 9 counts games with at least one prize, and badge 10 counts up to five
  // prizes from each game. With {9, 1, 1, 1, 1, 1, 1} that gives 7 games and 5 + 6 = 11 prizes;
  // with five or more everywhere it gives 7 * 5 = 35. In the bronze row badge 17 goes from 4 to 5
  // and is earned, badge 18 counts the same seal, and badge 19 does not move.
  const Case cases[] = {
      {"rank passes several targets", nullptr, [](ChallengeManager& m) { m.recordRank(20); }, {0, 1, 2}, {{2, 0}}},
      {"rank below a target", nullptr, [](ChallengeManager& m) { m.recordRank(4); }, {}, {}},
      {"bronze seal", [](ChallengeManagerTest& t) { t.badge(17).setTally(4); },
       [](ChallengeManager& m) { m.recordCustomerSeal(1); }, {17}, {{17, 5}, {18, 1}, {19, 0}}},
      {"silver seal counts only silver", nullptr, [](ChallengeManager& m) { m.recordCustomerSeal(2); }, {},
       {{17, 0}, {19, 1}, {20, 0}}},
      {"ribbon", nullptr, [](ChallengeManager& m) { m.recordRibbon(); }, {26}, {{26, 1}, {27, 1}}},
      {"pay day", [](ChallengeManagerTest& t) { t.badge(31).setTally(3); },
       [](ChallengeManager& m) { m.recordPayDay(); }, {30, 31}, {{31, 4}}},
      {"service quality 92", nullptr, [](ChallengeManager& m) { m.recordServiceQuality(92); }, {},
       {{28, 1}, {29, 0}}},
      {"timer upgrade", [](ChallengeManagerTest& t) { t.badge(14).setTally(2); },
       [](ChallengeManager& m) { m.recordUpgrade("raretimer"); }, {14}, {{14, 3}, {15, 1}, {16, 0}}},
      {"hat upgrade", nullptr, [](ChallengeManager& m) { m.recordUpgrade("crown"); }, {}, {{15, 0}, {16, 1}}},
      {"poster purchase", nullptr, [](ChallengeManager& m) { m.recordFurniture("poster_1", "poster", false); }, {},
       {{11, 1}, {12, 1}, {13, 0}}},
      {"wallpaper counts only for any", nullptr,
       [](ChallengeManager& m) { m.recordFurniture("wall_1", "wallpaper", false); }, {}, {{11, 1}, {12, 0}, {13, 0}}},
      {"prize item is no purchase", nullptr, [](ChallengeManager& m) { m.recordFurniture("f", "furni", true); }, {},
       {{11, 0}, {13, 0}}},
      {"mini-games played", [](ChallengeManagerTest& t) { t.user().minigamesPlayed = {1, 3, 0, 1, 1, 1, 1}; },
       [](ChallengeManager& m) { m.recordPlayingMinigame(); }, {}, {{6, 6}}},
      {"all mini-games played", [](ChallengeManagerTest& t) { t.user().minigamesPlayed = {1, 3, 2, 1, 1, 1, 1}; },
       [](ChallengeManager& m) { m.recordPlayingMinigame(); }, {6}, {{6, 7}}},
      {"ten prizes in one game count once", [](ChallengeManagerTest& t) { t.user().minigamePrizes = {10, 0, 0, 0, 0, 0, 0}; },
       [](ChallengeManager& m) { m.recordEarningPrize(); }, {7}, {{7, 1}, {9, 1}, {10, 5}}},
      {"a prize in each game", [](ChallengeManagerTest& t) { t.user().minigamePrizes = {9, 1, 1, 1, 1, 1, 1}; },
       [](ChallengeManager& m) { m.recordEarningPrize(); }, {7, 9}, {{9, 7}, {10, 11}}},
      {"five in each game", [](ChallengeManagerTest& t) { t.user().minigamePrizes = {5, 5, 5, 5, 5, 5, 9}; },
       [](ChallengeManager& m) { m.recordEarningPrize(); }, {7, 9, 10}, {{10, 35}}},
      {"every cheese", [](ChallengeManagerTest& t) {
         for (const char* tag : {"swiss", "pepperjack"}) {
           const auto& tags = UserData::toppingIndexes;
           const auto at = std::find_if(tags.begin(), tags.end(), [&](const char* x) { return std::string(x) == tag; });
           // The position of a tag in toppingIndexes is also its place in toppingsUnlocked. Swiss
           // and pepperjack take badge 36 from its starting 1 to 3 and badge 38 from 9 to 11.
           t.user().toppingsUnlocked[static_cast<size_t>(at - tags.begin())] = 1;
         }
       },
       [](ChallengeManager& m) { m.recordUnlockTopping(); }, {36}, {{36, 3}, {38, 11}}},
  };
  for (const Case& c : cases) {
    ChallengeManagerTest& t = *this;
    // A new slot before each case clears the tallies and held badges, so no case builds on the one
    // before. The notice queue is not cleared by this, which is why held badges are compared and
    // not the queue.
    t.user().createNewSlot(1, "Pim");
    if (c.setUp) c.setUp(t);
    c.event(t.badges());
    EXPECT_EQ(t.held(), c.earned) << c.name;
    for (const auto& [i, tally] : c.tallies) EXPECT_EQ(t.badge(i).tally, tally) << c.name << " badge " << i;
  }
}

TEST_F(ChallengeManagerTest, ServedOrderCountsToppingsHatsAndScores) {
  // Each of these three stands one short of its target, so a single order completes them together.
  badge(51).setTally(4);   // medium patties
  badge(43).setTally(39);  // sombrero
  badge(22).setTally(19);  // waiting 100
  serve("nobody", 100, 100, 99, {"medium", "cheese"}, "sombrero");
  // One order finishing three badges queues them in table order.
  EXPECT_EQ(held(), std::vector<int>({22, 43, 51}));
  EXPECT_EQ(queued(), std::vector<int>({22, 43, 51}));
  EXPECT_EQ(badge(25).tally, 0);  // overall 99 is no perfect score
  // The grill score of 100 counts for badge 23, while the build score of 99 leaves badge 24 at 0.
  EXPECT_EQ(badge(23).tally, 1);
  EXPECT_EQ(badge(24).tally, 0);
  EXPECT_EQ(badge(52).tally, 1);
  EXPECT_EQ(badge(55).tally, 1);
  EXPECT_EQ(badge(53).tally, 0);
  EXPECT_EQ(badge(39).tally, 0);
}

TEST_F(ChallengeManagerTest, EarningPaysOnceAndHeldBadgesKeepCounting) {
  const int tips = user().totalTips, tickets = user().totalTickets;
  badges().recordRank(53);
  // Rank 53 passes six targets in one call, so six rewards and their tickets are paid together.
  EXPECT_EQ(user().totalTips - tips, 3000 + 5000 + 7000 + 9000 + 9000 + 20000);
  EXPECT_EQ(user().totalTickets - tickets, 1 + 2 + 3 + 4 + 5 + 6);
  EXPECT_EQ(queued().size(), 6u);

  badges().recordRibbon();
  // Taken after the first ribbon has paid; the second still raises the tally to 2 but adds no tips
  // and no further queue entry.
  const int afterRibbon = user().totalTips;
  badges().recordRibbon();
  EXPECT_EQ(badge(26).tally, 2);
  EXPECT_EQ(user().totalTips, afterRibbon);
  const std::vector<int> waiting = queued();
  EXPECT_EQ(std::count(waiting.begin(), waiting.end(), 26), 1);
}

TEST_F(ChallengeManagerTest, GoForTheGoldTakesAGoldAwardOnEveryCustomer) {
  const int total = h.game->customerData->getCustomerTotal();
  ASSERT_EQ(total, 65);
  // Customers are numbered from 1, and each gets the levels in rising order. Level 3 is gold and
  // moves badge 21, so 65 customers give exactly its target.
  for (int n = 1; n <= total; ++n)
    for (int level = 1; level <= 3; ++level) user().earnCustomerSeal(n, level);
  EXPECT_TRUE(user().hasBadge(21));
  EXPECT_EQ(badge(21).tally, 65);
  EXPECT_TRUE(user().hasBadge(20));
}

TEST_F(ChallengeManagerTest, GangsAllHereCountsTheStandInsVisitAtTheNextServe) {
  const int total = h.game->customerData->getCustomerTotal();
  // Customer 8 alone is left without a visit, so the count stands at 64 of 65 until that one
  // comes.
  for (int n = 1; n <= total; ++n) user().customers[static_cast<size_t>(n)].visits = n == 8 ? 0 : 1;
  const std::string regular = h.game->customerData->getCustomerName(9);
  serve(regular, 0, 0, 0);
  EXPECT_EQ(badge(35).tally, 64);
  EXPECT_FALSE(user().hasBadge(35));

  // The stand-in for the other worker is served under the worker's name, which
  // no roster record carries: the visit counts, the tally waits.
  user().recordCustomerVisit(8);
  serve("Pim", 0, 0, 0);
  EXPECT_EQ(badge(35).tally, 64);
  // Serving a known customer recounts the visits, and customer 8, recorded in the meantime, now
  // brings the tally from 64 to 65.
  serve(regular, 0, 0, 0);
  EXPECT_EQ(badge(35).tally, 65);
  EXPECT_TRUE(user().hasBadge(35));
}

TEST_F(ChallengeManagerTest, NoticesDropOneAtATime) {
  badges().recordRank(10);
  auto first = notice();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent(), h.game->badgeOverlay.get());
  EXPECT_EQ(first->x(), 158);
  EXPECT_EQ(noticeY(), -48);
  EXPECT_EQ(getstars(), 1);
  EXPECT_EQ(textOf(first, "panel.title_txt"), "Work up the Ranks");
  EXPECT_EQ(textOf(first, "panel.reward_txt"), "+ $30");
  EXPECT_EQ(textOf(first, "panel.tickets_txt"), "1");
  EXPECT_EQ(frameOf(first), 1);

  // The queue and the notice belong to the run: opening another slot keeps
  // them, and the notice runs on its own frames, paused or not.
  user().createNewSlot(2, "Ada");
  EXPECT_EQ(notice(), first);
  // The notice on screen stays at the head of the queue and is taken off when it leaves, so both
  // indexes are still there.
  EXPECT_EQ(queued(), std::vector<int>({0, 1}));
  h.game->isPaused = true;
  int arrived = 0;
  // The counter stays 0 if the notice never gets to the top, and the bound of 20 frames keeps a
  // failure finite.
  for (int frame = 1; frame <= 20 && arrived == 0; ++frame) {
    h.step();
    if (noticeY() == 0) arrived = frame;
  }
  EXPECT_EQ(arrived, 15);
  // The notice rests for 119 frames after arriving and starts back up on the 120th.
  h.step(119);
  EXPECT_EQ(noticeY(), 0);
  h.step();
  EXPECT_LT(noticeY(), 0);
  int left = 0;
  for (int frame = 1; frame <= 30 && left == 0; ++frame) {
    h.step();
    if (notice() != first) left = frame;
  }
  EXPECT_GT(left, 10);
  EXPECT_EQ(first->parent(), nullptr);
  // The next one starts in the frame the first one leaves.
  EXPECT_EQ(queued(), std::vector<int>({1}));
  EXPECT_EQ(getstars(), 2);
  EXPECT_EQ(frameOf(notice()), 2);
}

TEST_F(ChallengeManagerTest, APressSendsTheNoticeAwayEarly) {
  badges().recordRibbon();
  // Twenty frames lie past the arrival on the 15th and far before the notice would leave by itself
  // on the 135th, so what moves it later must be the press.
  h.step(20);
  ASSERT_EQ(noticeY(), 0);
  auto clip = notice();
  ASSERT_NE(clip, nullptr);
  clip->dispatchEvent(rt::events::kMouseDown, false);
  // The first frame after the press still shows the notice at rest; it moves from the second.
  h.step();
  EXPECT_EQ(noticeY(), 0);
  h.step();
  EXPECT_LT(noticeY(), 0);
  h.step(30);
  EXPECT_EQ(badges().dropdown(), nullptr);
  EXPECT_TRUE(queued().empty());
}

// The ticket icon shows only for a badge that gives tickets; the reward reads
// in dollars with commas.
TEST_F(ChallengeManagerTest, NoticeShowsTheRewardAndThePicture) {
  const struct {
    int width, height;
    bool tickets;
  } sizes[] = {{640, 480, false}, {1920, 1080, true}};
  for (const auto& s : sizes) {
    testsupport::GameHarness g(s.width, s.height);
    g.game->userData->createNewSlot(1, "Pim");
    auto& m = dynamic_cast<ChallengeManager&>(*g.game->challengeManager);
    if (s.tickets) {
      // A tally of 64 out of 65 leaves one gold seal to go, which brings the notice with tickets;
      // a single ribbon brings the one without.
      m.badges[21].setTally(64);
      m.recordCustomerSeal(3);
    } else {
      m.recordRibbon();
    }
    const rt::ClipPtr clip = m.dropdown() ? m.dropdown()->clip : nullptr;
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(textOf(clip, "panel.reward_txt"), s.tickets ? "+ $500" : "+ $40");
    EXPECT_EQ(shownOf(clip, "panel.ticketicon"), s.tickets);
    EXPECT_EQ(textOf(clip, "panel.tickets_txt"), s.tickets ? "3" : "");
    EXPECT_FALSE(shownOf(clip, "panel.graybox"));
    // The thumbnail frame is the badge index plus one: 21 gives 22, and the ribbon badge 26 gives
    // 27.
    EXPECT_EQ(frameOf(clip), s.tickets ? 22 : 27);
    testsupport::saveShotIfAsked(g.headless, std::string("badge-notice-") + (s.tickets ? "gold" : "ribbon"), s.width,
                                 s.height);
  }
}

}  // namespace
