/*
 * Follows a finished burger from the tray to the customer and checks the grade, the timed steps of
 * the presentation, the stars, seals and tips saved, and the station that comes next. The fixture
 * supplies the steps, and their order matters: ordered() puts a customer in the leave line, a
 * deliver call drops the ticket on the tray, and untilActive() stops on frame 1 of the
 * presentation, from which the frame counts run. The meter tests skip all this and call
 * updateScreen() themselves. Cases in a loop often share one game, so each must leave the station
 * settled for the next.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "support/CustomerManagerPeer.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/serving/GiveOrderFixture.h"

namespace {

using varovaZadi::GiveOrderScreen;
using varovaZadi::LobbyLine;

TEST_F(GiveOrderTest, TheRequestToLeaveComesOnTheFrameTheSealAllows) {
  // Each seal step saves 35 frames: 240 - 35 * 2 = 170 for seal 2.
  const std::pair<double, int> cases[] = {{0, 240}, {1, 205}, {2, 170}, {3, 135}};
  int number = 20;
  for (const auto& [seal, frame] : cases) {
    // A fresh number in each pass keeps the records apart, and the one customer still to come
    // makes the build station the next stop.
    auto customer = ordered(++number, 1);
    game().userData->customers[static_cast<size_t>(number)].seal = seal;
    deliver(number);
    ASSERT_TRUE(untilActive());
    EXPECT_EQ(station().currentCustomer, customer) << "taken from the leave line and served";
    std::string to;
    EXPECT_EQ(framesToLeave(&to), frame) << "seal " << seal;
    EXPECT_EQ(to, "build");
    // The next pass builds a new burger, so the change of station has to be over first.
    ASSERT_TRUE(day.settled("build"));
    EXPECT_FALSE(customer->clip) << "the served customer goes";
  }
}

TEST_F(GiveOrderTest, AfterTheDaysLastCustomerThePlayerGoesToTheLobby) {
  // One more still to come, though nobody else is in the shop: the build
  // station. The day's last: the lobby.
  for (const auto& [more, station] : {std::pair{1, "build"}, {0, "order"}}) {
    // Cuts off the customer whom the pass before announced but never sent. Left in the lineup,
    // number 42 would still be to come in the second pass, and customer 40 would not be the day's
    // last.
    manager().customerLineup.resize(static_cast<size_t>(manager().totalCustomers));
    for (LobbyLine which : {LobbyLine::Wait, LobbyLine::Order, LobbyLine::Leave})
      varovaZadi::CustomerManagerPeer(manager()).line(which).clear();
    ordered(40 + more, more);
    deliver(40 + more);
    ASSERT_TRUE(untilActive());
    std::string to;
    framesToLeave(&to);
    EXPECT_EQ(to, station);
    ASSERT_TRUE(day.settled(station));
  }
}

TEST_F(GiveOrderTest, ABurgerForNobodyIsThrownAwayWithItsTicket) {
  const double tips = game().userData->getTipsToday();
  const double visits = game().userData->getCustomerTotalOrders(11);
  // Nobody with number 63 was sent in by ordered(), so the ticket finds no one in the leave line.
  auto ticket = deliver(63);
  ASSERT_TRUE(untilActive());
  EXPECT_FALSE(station().currentCustomer);
  EXPECT_FALSE(station().isPresentingOrder);
  const auto& lines = day.h.headless.log().lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("no waiting customer") != std::string::npos; }));
  // The ticket and the burger are looked at only after the station has been left.
  ASSERT_TRUE(day.settled("build"));
  EXPECT_TRUE(ticket->isDestroyed);
  EXPECT_TRUE(game().ticketManager->outOfTickets());
  EXPECT_EQ(day.burger().getPartsTotal(), 0);
  EXPECT_EQ(game().userData->getTipsToday(), tips);
  EXPECT_EQ(game().userData->getCustomerTotalOrders(11), visits);
  // rfind(text, 0) gives 0 only when the string begins with that text, so this passes if the last
  // recorded call is anything but a serve.
  EXPECT_TRUE(badges.calls.empty() || badges.calls.back().rfind("recordServeOrder", 0) != 0);
}

TEST_F(GiveOrderTest, AnOrderIsGradedAtOnceAndRevealedStepByStep) {
  const int number = 30;
  auto customer = ordered(number, 1);
  // Three stars to lose: the failed order takes them all, which is why loseStarNumber is 3 below.
  game().userData->earnCustomerStar(number, 3);
  game().userData->addToDailyScore(0, 0, 0, 0, 0, 300);
  // Stacks only the two bun halves, so there is no patty to score and the grill score is 0.
  deliver(number);
  ASSERT_TRUE(untilActive());
  // Graded on activation: a burger without its patty, cheese and the rest
  // fails, and the day's sums already hold it.
  const auto& grade = station().grade;
  EXPECT_EQ(grade.grillScore, 0);
  EXPECT_LT(grade.useForTipScore, 60);
  EXPECT_EQ(grade.loseStarNumber, 3);
  EXPECT_EQ(game().userData->getCustomerTotalOrders(number), 1);
  EXPECT_EQ(at<rt::TextField>("bubbles.grill_score.score_txt")->text(), "0%");
  EXPECT_EQ(at<rt::TextField>("bubbles.total_score.score_txt")->text(),
            std::to_string(grade.totalScore) + " POINTS");
  EXPECT_FALSE(at<rt::DisplayObject>("bubbles.perfect")->visible());
  EXPECT_FALSE(at<rt::DisplayObject>("bubbles.drink_score")->visible());
  EXPECT_EQ(at<rt::Clip>("stars.star3")->currentFrame(), 2);
  // The jar shows the tips before this order: $3.00, one step.
  EXPECT_EQ(at<rt::Clip>("tipjar.clip.coins")->currentFrame(), 2);
  EXPECT_EQ(game().userData->getCustomerStars(number), 3) << "saved only at the reaction";

  // The reaction, 71 + 31 frames in: the stars go, and the serve is told.
  day.h.step(70 + 31 - 1);
  // Activation was frame 1, so 100 steps lead to frame 101, the last one of the bubbles. The
  // single step below reaches 102, which is 71 + 31.
  EXPECT_EQ(station().currentStep, GiveOrderScreen::BUBBLES);
  day.h.step();
  EXPECT_EQ(station().currentStep, GiveOrderScreen::REACT);
  EXPECT_EQ(customer->clip->currentLabel(), grade.customerReaction);
  // Frame 4 is a star being lost; before the reaction the same stars stood on frame 2.
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(at<rt::Clip>("stars.star" + std::to_string(i))->currentFrame(), 4);
  EXPECT_EQ(game().userData->getCustomerStars(number), 0);
  ASSERT_FALSE(badges.calls.empty());
  // The space after the name keeps a longer name with the same beginning from matching.
  EXPECT_EQ(badges.calls.back().rfind("recordServeOrder " + customer->customerName + " ", 0), 0u) << badges.calls.back();
  EXPECT_TRUE(station().shouldAnimateMeter);
  // The coins, then the jar with this tip.
  day.h.step(46);
  EXPECT_EQ(at<rt::Clip>("tips")->currentFrame(), grade.coinFrame);
  day.h.step(31);
  EXPECT_EQ(station().currentStep, GiveOrderScreen::TIP_TOTAL);
  // The total now includes this order's tip, unlike the jar checked at activation.
  EXPECT_EQ(at<rt::Clip>("tipjar.clip.coins")->currentFrame(),
            GiveOrderScreen::jarFillFrame(game().userData->getTipsToday()));
  EXPECT_EQ(at<rt::TextField>("starburst.burst.money")->text(), grade.tipText);
}

TEST_F(GiveOrderTest, TheReactionShowsAndSavesTheStarsSealsAndRibbonWon) {
  struct Case {
    const char* why;
    int number;
    double stars, seal;
    bool wellMade;
    // One frame for each star: 1 is empty, 2 was held before, 3 is won by this order and 4 is lost
    // by it.
    std::vector<int> starFrames;
    bool award, fireworks, ribbon;
    double savedStars, savedSeal;
  };
  // In the first case 4 stars and a new one fill the row of five, so the stars go back to 0 and
  // seal 1 becomes 2. At seal 3 the row empties in the same way but the seal stays, so the
  // fireworks play without the award.
  const Case cases[] = {
      {"a fifth star raises the seal", 30, 4, 1, true, {2, 2, 2, 2, 3}, true, true, false, 0, 2},
      {"a fifth star at gold starts a new row", 31, 4, 3, true, {2, 2, 2, 2, 3}, false, true, false, 0, 3},
      {"a poor order loses every star", 32, 2, 0, false, {4, 4, 1, 1, 1}, false, false, false, 0, 0},
      // Last: the ribbon stays won for the days after.
      {"the critic's star pins the ribbon on", 1, 0, 0, true, {3, 1, 1, 1, 1}, false, true, true, 1, 0},
  };
  varovaZadi::UserData& user = *game().userData;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    auto customer = ordered(c.number, 1);
    // The standing is set before the hand-over, because the order is graded as soon as the station
    // becomes active.
    user.earnCustomerStar(c.number, c.stars);
    user.customers[static_cast<size_t>(c.number)].seal = c.seal;
    if (c.wellMade) {
      deliverWellMade(*customer);
    } else {
      deliver(c.number);
    }
    ASSERT_TRUE(untilActive());
    ASSERT_TRUE(day.h.stepUntil([&] { return station().currentStep == std::string(GiveOrderScreen::REACT); }, 200));
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(at<rt::Clip>("stars.star" + std::to_string(i))->currentFrame(), c.starFrames[static_cast<size_t>(i - 1)])
          << "star " << i;
    }
    EXPECT_EQ(at<rt::Clip>("stars.award")->isPlaying(), c.award);
    if (c.award) {
      // The award shows the seal just reached, not the one held before: frame 2 in the first case.
      EXPECT_EQ(at<rt::Clip>("stars.award.seal")->currentFrame(), c.savedSeal);
    }
    EXPECT_EQ(at<rt::Clip>("stars.fireworks")->isPlaying(), c.fireworks);
    EXPECT_EQ(at<rt::Clip>("stars.ribbon")->isPlaying(), c.ribbon);
    EXPECT_EQ(user.getCustomerStars(c.number), c.savedStars);
    EXPECT_EQ(user.getCustomerSeal(c.number), c.savedSeal);
    EXPECT_EQ(user.hasRibbon(), c.ribbon);
    // Waits until the presentation is over and the build station is back, since the next case
    // stacks its burger there.
    ASSERT_TRUE(
        day.h.stepUntil([&] { return !station().isActive && day.game().hud->currentStationName() == "build"; }, 300));
  }
}

TEST(GiveOrderJar, FillFollowsTodaysTips) {
  // The frames fit one step for each 300 cents, rounded up: 601 gives 3 and 2701 gives 10.
  // Anything above zero shows at least frame 2, an empty jar shows 1, and the jar is full at 10.
  const std::pair<double, int> cases[] = {{0, 1},    {1, 2},    {300, 2},   {301, 2},   {600, 2},
                                          {601, 3},  {2700, 9}, {2701, 10}, {3000, 10}, {99999, 10}};
  for (const auto& [cents, frame] : cases) EXPECT_EQ(GiveOrderScreen::jarFillFrame(cents), frame) << cents;
}

TEST_F(GiveOrderTest, TheMeterAwardsATicketAtEachMarkItReaches) {
  // The marks lie at 30, 60 and 90, and reaching one exactly is enough: 29 earns nothing, 30 earns
  // the first ticket.
  const std::pair<double, int> cases[] = {{29, 0}, {30, 1}, {36, 1}, {63, 2}, {90, 3}, {100, 3}};
  for (const auto& [target, tickets] : cases) {
    // A screen of its own for each target, so that the ticket count and the bar start from
    // nothing.
    GiveOrderScreen fresh(game());
    fresh.targetMeterPercent = target;
    fresh.shouldAnimateMeter = true;
    // At 0.025 a frame the full bar takes 40 updates, so 60 leave time to spare for each target.
    for (int i = 0; i < 60; ++i) fresh.updateScreen();
    EXPECT_EQ(fresh.ticketsEarned, tickets) << target;
    EXPECT_EQ(fresh.prizeTickets.size(), static_cast<size_t>(tickets));
    // The bar must stop on the target itself: 0.63 is no multiple of 0.025, so the last step is
    // cut short.
    EXPECT_NEAR(testsupport::partOf<rt::DisplayObject>(*fresh.clip, "ticketmeter.bar")->scaleX(), target / 100, 1e-9);
    fresh.destroy();
  }
}

TEST_F(GiveOrderTest, TicketsPassedInOneGoComeOnFollowingFramesAndPileUp) {
  GiveOrderScreen& meter = station();
  const double before = game().userData->getTicketsTotal(true);
  meter.targetMeterPercent = 63;
  meter.shouldAnimateMeter = true;
  std::vector<int> awardedOn;
  for (int frame = 1; frame <= 40; ++frame) {
    // Noted before the update, so that a rise can be put down to this very frame.
    const int earned = meter.ticketsEarned;
    meter.updateScreen();
    if (meter.ticketsEarned > earned) awardedOn.push_back(frame);
  }
  // 0.025 a frame: 0.3 on frame 12, 0.6 on frame 24.
  EXPECT_EQ(awardedOn, (std::vector<int>{12, 24}));
  EXPECT_EQ(game().userData->getTicketsTotal(true), before + 2);
  EXPECT_EQ(testsupport::partOf<rt::Clip>(*meter.clip, "ticketmeter.ball2")->currentLabel(), "earn");
  // One jump past both marks: two frames running.
  GiveOrderScreen jump(game());
  jump.targetMeterPercent = 100;
  jump.shouldAnimateMeter = true;
  // 0.65 lies beyond the marks at 0.3 and 0.6, so two tickets are due at once, yet one update
  // gives out only one.
  testsupport::partOf<rt::DisplayObject>(*jump.clip, "ticketmeter.bar")->setScaleX(0.65);
  jump.updateScreen();
  EXPECT_EQ(jump.ticketsEarned, 1);
  jump.updateScreen();
  EXPECT_EQ(jump.ticketsEarned, 2);
  // The tickets fall from above and lie 4 points apart.
  for (int i = 0; i < 40; ++i) jump.updateScreen();
  // The third ticket comes during the 40 updates: from 0.65 the bar needs about ten steps to 0.9.
  ASSERT_EQ(jump.prizeTickets.size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    // Exact heights of 0, -4 and -8, while the sideways position is only held to a range.
    EXPECT_EQ(jump.prizeTickets[k]->y(), -4.0 * static_cast<double>(k));
    EXPECT_GE(jump.prizeTickets[k]->x(), -3);
    EXPECT_LE(jump.prizeTickets[k]->x(), 3);
  }
  EXPECT_FALSE(jump.shouldAnimateTickets);
  jump.destroy();
}

}  // namespace
