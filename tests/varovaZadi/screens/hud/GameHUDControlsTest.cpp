/*
 * Presses the HUD's buttons and calls its alert methods during a day, then checks which parts
 * show, which sounds played and how the station fade responds. Most tests build a day, let the
 * opening fade finish and work from the lobby. The current station, the fade's destination and the
 * tutorial step together decide what a press or an alert may do. Sounds are counted from the start
 * of the test, so several tests note the count first and compare the difference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "runtime/display/Event.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/Customer.h"

using varovaZadi::GameModule;

namespace {

using Controls = hudtest::Hud;

TEST_F(Controls, TheTutorialLetsEachStationButtonActOnlyAtItsSteps) {
  buildDay(1);
  GameModule& g = game();
  const std::map<std::string, std::set<int>> allowed = {
      {"grill_btn", {1, 8}}, {"build_btn", {2, 16}}, {"order_btn", {3, 25}}};
  for (int step = 1; step <= 25; ++step) {
    // The step is set directly, so the answer has to follow the field's present value. At step 8,
    // for example, the grill button may act and the other two may not.
    g.trainingStep = step;
    for (const auto& [button, steps] : allowed) {
      EXPECT_EQ(hud().canClickInTraining(button), steps.count(step) == 1) << button << " at step " << step;
    }
    EXPECT_FALSE(hud().canClickInTraining("drink_btn")) << step;
  }
  // The step is still 25 here, where only the order button was allowed, so clearing the flag alone
  // must lift the limits.
  g.training = false;
  for (const char* button : {"grill_btn", "build_btn", "order_btn"}) EXPECT_TRUE(hud().canClickInTraining(button));
}

TEST_F(Controls, ButtonsTheTutorialRefusesShowAsRefusingPresses) {
  buildDay(1);
  GameModule& g = game();
  const auto refusing = [&](const char* button) { return part(button)->refusesPresses(); };
  // Step 1 asks for the grill.
  EXPECT_FALSE(refusing("grill_btn"));
  EXPECT_TRUE(refusing("build_btn"));
  EXPECT_TRUE(refusing("order_btn"));
  // Moves from step 1 to step 2, which belongs to the build button, so the refusal passes from
  // build to grill.
  g.nextTrainingStep();
  EXPECT_TRUE(refusing("grill_btn"));
  EXPECT_FALSE(refusing("build_btn"));
  // Past the last step every button takes presses again.
  g.trainingStep = g.totalTrainingSteps;
  // Advancing from the last step takes the count beyond the total, and that is what ends training.
  g.nextTrainingStep();
  ASSERT_FALSE(g.training);
  for (const char* button : {"grill_btn", "build_btn", "order_btn"}) EXPECT_FALSE(refusing(button)) << button;
}

TEST_F(Controls, StationButtonsClickAlwaysAndSwitchOnlyWhenTheyMay) {
  buildDay(2);
  startDay();
  GameModule& g = game();
  ASSERT_EQ(hud().currentStationName(), "order");
  const int clicksBefore = played("buttonclick.wav");
  const int forcingBefore = g.orderScreen->clicksToStation;

  // The button of the station on show.
  ASSERT_TRUE(clickPart("order_btn"));
  EXPECT_FALSE(hud().duringTransition());
  EXPECT_EQ(g.orderScreen->clicksToStation, forcingBefore);

  // A press during a fade is lost, but an Order press away from the lobby
  // still counts towards forcing a customer.
  ASSERT_TRUE(clickPart("grill_btn"));
  EXPECT_EQ(hud().transitionToScreenName(), "grill");
  ASSERT_TRUE(clickPart("build_btn"));
  ASSERT_TRUE(h.stepUntil([&] { return !hud().duringTransition(); }));
  EXPECT_EQ(hud().currentStationName(), "grill");
  EXPECT_FALSE(g.buildScreen->isActive);
  // Presses count while nobody stands in the order line: two of them send
  // a customer early.
  g.customerManager->orderline.front()->moveToLeaveLine();
  // The first press starts the fade back to the lobby and the second lands while that fade runs.
  // Both must count, or the customer would not be forced.
  ASSERT_TRUE(clickPart("order_btn"));
  ASSERT_TRUE(clickPart("order_btn"));
  EXPECT_TRUE(g.orderScreen->willForceCustomer);
  ASSERT_TRUE(h.stepUntil([&] { return !hud().duringTransition(); }));
  EXPECT_EQ(hud().currentStationName(), "order");
  // Five presses, five clicks: order, grill, build, order, order. The build press that was lost to
  // the fade is among them.
  EXPECT_EQ(played("buttonclick.wav"), clicksBefore + 5);
}

TEST_F(Controls, TheMenuOpensOnTheSecondStepAfterAPressAndAFadeWaitsForIt) {
  buildDay(2);
  startDay();
  GameModule& g = game();
  ASSERT_TRUE(clickPart("grill_btn"));
  h.step(1);
  // Noted in the middle of the fade, to measure later how far it moved before the menu paused the
  // game.
  const double opacity = hud().transitionOpacity();
  const int clicks = played("buttonclick.wav");
  ASSERT_TRUE(clickPart("menu_btn"));
  EXPECT_TRUE(hud().waitingToOpenMenu);
  EXPECT_TRUE(shown("pausedBG"));
  EXPECT_EQ(h.open(GameModule::MAIN_MENU), 0);
  // A second press before the menu opens: nothing, not even a click.
  hud().clickPause();
  EXPECT_EQ(played("buttonclick.wav"), clicks + 1);
  h.step(1);
  EXPECT_EQ(h.open(GameModule::MAIN_MENU), 1);
  EXPECT_TRUE(g.isPaused);
  EXPECT_FALSE(shown("pausedBG"));
  EXPECT_FALSE(hud().waitingToOpenMenu);
  EXPECT_EQ(hud().waitingToOpenTimer, 0);
  // The fade went on for the two steps, then stands still while paused.
  const double held = hud().transitionOpacity();
  // Two speeds' worth of change, although only one explicit step lies between the readings: the
  // other passes while the press is delivered.
  EXPECT_DOUBLE_EQ(held, opacity + 2 * varovaZadi::GameHUD::transitionSpeed);
  h.step(10);
  // Compared exactly, because a paused fade must not change its value at all in ten steps.
  EXPECT_EQ(hud().transitionOpacity(), held);
  // Closing the menu lets the held fade run on, and it still arrives at the grill it was started
  // for.
  g.removeMenuScreen();
  ASSERT_TRUE(h.stepUntil([&] { return !hud().duringTransition(); }));
  EXPECT_EQ(hud().currentStationName(), "grill");
}

TEST_F(Controls, MuteButtonsFollowTheSoundAndOnlyUnmutingClicks) {
  buildDay(2);
  startDay();
  GameModule& g = game();
  EXPECT_TRUE(shown("mute_btn"));
  EXPECT_FALSE(shown("unmute_btn"));
  const int clicks = played("buttonclick.wav");
  ASSERT_TRUE(clickPart("mute_btn"));
  EXPECT_TRUE(g.soundManager->isMute);
  EXPECT_FALSE(shown("mute_btn"));
  EXPECT_TRUE(shown("unmute_btn"));
  EXPECT_EQ(played("buttonclick.wav"), clicks);
  ASSERT_TRUE(clickPart("unmute_btn"));
  EXPECT_FALSE(g.soundManager->isMute);
  EXPECT_TRUE(shown("mute_btn"));
  EXPECT_EQ(played("buttonclick.wav"), clicks + 1);
  // A menu screen's sound button reaches them through the sound manager.
  rt::Event mute(varovaZadi::SoundManager::MUTE_SOUND);
  // No HUD button is pressed here: the event goes straight to the sound manager, and the HUD's
  // pair of buttons must swap all the same.
  g.soundManager->apiMutedSound(mute);
  EXPECT_TRUE(g.soundManager->isMute);
  EXPECT_TRUE(shown("unmute_btn"));
}

TEST_F(Controls, TimerAlertsTakeTheirColourFromTheCountOfRings) {
  buildDay(2);
  hud().startHUD();
  finishFade();
  // Row n lists the alerts showing after ring n + 1. The fourth row repeats the third: there is no
  // further colour, but the count still goes up to 4.
  const std::vector<std::vector<std::string>> afterRing = {
      {"blue_timer"}, {"blue_timer", "yellow_timer"}, {"blue_timer", "yellow_timer", "red_timer"},
      {"blue_timer", "yellow_timer", "red_timer"}};
  for (size_t ring = 0; ring < afterRing.size(); ++ring) {
    // The argument alternates between 2 and 6 so that a colour chosen from the timer's number
    // would not match the rows.
    hud().showTimerAlert(ring % 2 == 0 ? 2 : 6);  // whichever timer rang
    EXPECT_EQ(hud().timersGoingOff, static_cast<int>(ring) + 1);
    for (const char* alert : {"blue_timer", "yellow_timer", "red_timer"}) {
      const bool expected = std::find(afterRing[ring].begin(), afterRing[ring].end(), alert) != afterRing[ring].end();
      EXPECT_EQ(shown(alert), expected) << alert << " after ring " << ring + 1;
      EXPECT_EQ(playing(alert), expected) << alert;
    }
  }
  hud().hideTimerAlerts();
  EXPECT_EQ(hud().timersGoingOff, 0);
  EXPECT_FALSE(shown("blue_timer") || shown("yellow_timer") || shown("red_timer"));
  EXPECT_FALSE(playing("red_timer"));

  // On the way to the grill, and at it, a ring raises no alert.
  hud().startTransition(varovaZadi::StationId::grill);
  // The fade has only been asked for and the lobby is still on show, so the destination alone must
  // be enough to hold the alert back. The second call, after arrival, tests the current station.
  hud().showTimerAlert(4);
  finishFade();
  hud().showTimerAlert(4);
  EXPECT_EQ(hud().timersGoingOff, 0);
  EXPECT_FALSE(shown("blue_timer"));
}

TEST_F(Controls, TheDoorChimeNeedsTheBellAndShowsAwayFromTheLobby) {
  buildDay(2);
  GameModule& g = game();
  hud().startHUD();
  finishFade();
  hud().startTransition(varovaZadi::StationId::build);
  finishFade();
  varovaZadi::CustomerManager& customers = *g.customerManager;
  ownUpgrade("doorbell");
  hud().showCustomerAlert();  // nobody in the order line
  EXPECT_EQ(played("doorchime.wav"), 0);

  // Sets every bonus upgrade to 0 and keeps the vector's length, which takes the doorbell away
  // while customers are waiting.
  g.userData->bonusUpgrades.assign(g.userData->bonusUpgrades.size(), 0);
  for (int i = 0; i < 3; ++i) customers.addCustomer(customers.customerLineup.at(static_cast<size_t>(i)));
  ASSERT_EQ(customers.orderline.size(), 3u);
  hud().showCustomerAlert();  // no doorbell
  EXPECT_FALSE(shown("doorchime_alert"));
  EXPECT_EQ(played("doorchime.wav"), 0);

  ownUpgrade("doorbell");
  hud().showCustomerAlert();
  EXPECT_TRUE(shown("doorchime_alert"));
  EXPECT_TRUE(playing("doorchime_alert"));
  auto number = hud().clip->find<rt::TextField>("doorchime_alert.num_txt");
  ASSERT_TRUE(number);
  // The number is the length of the order line, three here, not the number of times the alert was
  // raised.
  EXPECT_EQ(number->text(), "3");
  EXPECT_EQ(played("doorchime.wav"), 1);

  // On the way to the lobby only the chime sounds.
  part("doorchime_alert")->setVisible(false);
  hud().startTransition(varovaZadi::StationId::order);
  hud().showCustomerAlert();
  EXPECT_FALSE(shown("doorchime_alert"));
  EXPECT_EQ(played("doorchime.wav"), 2);
}

TEST_F(Controls, EdgeControlsHugTheEdgesTheDayWasLaidOutFor) {
  // Has to come before buildDay, which lays the HUD out. At 16:9 a height of 480 is 853.3 wide,
  // 213.3 more than 640, or 106.7 a side, which gives the rounded edges.
  h.headless.stage().setSize(1280, 720);  // edges -107 and 747
  buildDay(2);
  // Controls on the right are placed back from 747 and the menu button forward from -107: pause at
  // 681, menu at -98.
  const std::vector<std::pair<std::string, double>> places = {
      {"pause_btn", 747 - 66}, {"menu_btn", -107 + 9},     {"mute_btn", 747 - 35},     {"unmute_btn", 747 - 35},
      {"ticketline_left", -107}, {"ticketline_right", 747}, {"photo_btn", 747 - 97},   {"photopopup", 747 - 84}};
  for (const auto& [name, x] : places) EXPECT_DOUBLE_EQ(part(name)->x(), x) << name;
  for (const char* hidden : {"pausedBG", "photo_btn", "fps_txt", "transition", "order_ring", "doorchime_alert",
                             "blue_timer", "drink_btn", "drink_lock"}) {
    EXPECT_FALSE(shown(hidden)) << hidden;
  }
  EXPECT_FALSE(hud().clip->mouseEnabled());
  // A resize mid-day shows the day's span letterboxed: nothing moves.
  h.headless.stage().setSize(1024, 768);
  EXPECT_DOUBLE_EQ(part("pause_btn")->x(), 747 - 66);
  EXPECT_DOUBLE_EQ(part("menu_btn")->x(), -107 + 9);
  EXPECT_DOUBLE_EQ(part("ticketline_right")->x(), 747);
}

TEST_F(Controls, ThePhotoNoticePlaysFromItsSecondFrame) {
  buildDay(2);
  hud().showPhotoPopup();
  EXPECT_EQ(played("takephoto.wav"), 1);
  // Read before any step has run, so showPhotoPopup itself must have put the clip on frame 2.
  EXPECT_EQ(frameOf("photopopup"), 2);
  EXPECT_TRUE(playing("photopopup"));
}

}  // namespace
