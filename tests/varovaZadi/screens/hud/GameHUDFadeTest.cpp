/*
 * Follows the HUD's station fade update by update and checks what changes at each point. The fade
 * raises a cover, attaches the new station once the cover is opaque, switches stations on the next
 * update and then clears the cover. Requests made meanwhile are dropped, except for the give-order
 * station, which is held. The switch also decides whether the station buttons show, whether the
 * day ends and whether the tutorial moves on, so the tests step exact counts when timing matters
 * and use finishFade when only the arrival does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "varovaZadi/core/MenuScreenHost.h"
#include "varovaZadi/core/Stations.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/screens/TakeOrderScreen.h"

using varovaZadi::GameModule;

namespace {

using Fade = hudtest::Hud;

// What one display step leaves behind.
struct FadeFrame {
  double opacity;
  bool coverShown;
  bool grillOnStage;
  bool grillActive;
  bool lobbyOnStage;
  std::string current;
};


TEST_F(Fade, TheDaysFirstFadeAttachesTheLobbyThenSwitchesThenClears) {
  buildDay(2);
  GameModule& g = game();
  hud().startHUD();
  EXPECT_TRUE(hud().duringTransition());
  // The day's first fade starts opaque, with no rise, because no station is on show to be covered.
  // The lobby is therefore attached on the very next step.
  EXPECT_EQ(hud().transitionOpacity(), 1);
  EXPECT_TRUE(shown("transition"));
  steps(1);
  EXPECT_TRUE(onStage("order"));
  EXPECT_FALSE(g.orderScreen->isActive);
  EXPECT_EQ(hud().currentStationName(), "none");
  steps(1);
  EXPECT_TRUE(g.orderScreen->isActive);
  EXPECT_EQ(hud().currentStationName(), "order");
  EXPECT_EQ(hud().transitionToScreenName(), "none");
  EXPECT_TRUE(shown("order_ring"));
  // The switch left the cover opaque, so four steps of a fifth bring it to 0.2 and the fade still
  // counts as running. The fifth step clears it.
  steps(4);
  EXPECT_TRUE(hud().duringTransition());
  steps(1);
  EXPECT_FALSE(hud().duringTransition());
  EXPECT_FALSE(shown("transition"));
}

TEST_F(Fade, AFadeFromTheLobbyToTheGrillFrameByFrame) {
  buildDay(2);
  hud().startHUD();
  finishFade();
  hud().startTransition(varovaZadi::StationId::grill);
  EXPECT_EQ(hud().transitionOpacity(), 0);
  EXPECT_TRUE(shown("transition"));
  // Rising a fifth a frame; the grill put on the stage on the first opaque
  // frame, the lobby giving way on the next; then clearing, and exactly
  // clear on the fifth frame after the switch.
  const std::vector<FadeFrame> expected = {
      {0.2, true, false, false, true, "order"}, {0.4, true, false, false, true, "order"},
      {0.6, true, false, false, true, "order"}, {0.8, true, false, false, true, "order"},
      {1.0, true, true, false, true, "order"},  {1.0, true, true, true, false, "grill"},
      {0.8, true, true, true, false, "grill"},  {0.6, true, true, true, false, "grill"},
      {0.4, true, true, true, false, "grill"},  {0.2, true, true, true, false, "grill"},
      {0.0, false, true, true, false, "grill"},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    steps(1);
    // Taken once per step, so row i holds the state after step i + 1. In the fifth row both
    // stations are on the stage while the lobby is still the current one; the sixth hands over in
    // a single step.
    const FadeFrame got = {hud().transitionOpacity(),    shown("transition"), onStage("grill"),
                           game().grillScreen->isActive, onStage("order"),    hud().currentStationName()};
    EXPECT_DOUBLE_EQ(got.opacity, expected[i].opacity);
    // The cover's alpha must be the very value the HUD reports, while the value itself is compared
    // with a small tolerance because fifths are not exact in binary.
    EXPECT_EQ(part("transition")->alpha(), got.opacity);
    EXPECT_EQ(got.coverShown, expected[i].coverShown);
    EXPECT_EQ(got.grillOnStage, expected[i].grillOnStage);
    EXPECT_EQ(got.grillActive, expected[i].grillActive);
    EXPECT_EQ(got.lobbyOnStage, expected[i].lobbyOnStage);
    EXPECT_EQ(got.current, expected[i].current);
  }
  EXPECT_FALSE(hud().duringTransition());
  EXPECT_FALSE(game().orderScreen->isActive);
  EXPECT_TRUE(shown("grill_ring"));
  EXPECT_FALSE(shown("order_ring"));
}

TEST_F(Fade, RequestsDuringAFadeAreLostButTheGiveOrderStationIsHeldForAfterIt) {
  buildDay(2);
  hud().startHUD();
  finishFade();
  hud().startTransition(varovaZadi::StationId::grill);
  // Three steps in, the cover is at 0.6 and still rising, so both requests below meet a fade that
  // has not switched yet.
  steps(3);
  hud().startTransition(varovaZadi::StationId::build);
  hud().startTransition(varovaZadi::StationId::ending);
  finishFade();
  EXPECT_EQ(hud().currentStationName(), "grill");
  EXPECT_FALSE(game().buildScreen->isActive);
  // The ending request was dropped as well. Had it been held like the give-order one, the day
  // would have ended.
  EXPECT_FALSE(game().dayIsOver);

  // A give-order request meeting a fade starts on the step that clears it.
  hud().startTransition(varovaZadi::StationId::order);
  steps(2);
  hud().startTransition(varovaZadi::StationId::giveOrder);
  EXPECT_TRUE(hud().holdingGiveOrder);
  // Ten steps of this fade have now run, two before the request and eight after, which is the 0.2
  // row of the frame table above.
  steps(8);
  EXPECT_EQ(hud().currentStationName(), "order");
  EXPECT_TRUE(hud().holdingGiveOrder);
  EXPECT_DOUBLE_EQ(hud().transitionOpacity(), 0.2);
  // The eleventh step clears the old fade and starts the held one at once: the destination is set
  // and the opacity is back at 0, with no idle frame between.
  steps(1);
  EXPECT_FALSE(hud().holdingGiveOrder);
  EXPECT_TRUE(hud().duringTransition());
  EXPECT_EQ(hud().transitionToScreenName(), "giveOrder");
  EXPECT_EQ(hud().transitionOpacity(), 0);
  finishFade();
  EXPECT_EQ(hud().currentStationName(), "giveOrder");
  EXPECT_TRUE(game().giveOrderScreen->isActive);
}

TEST_F(Fade, TheSwitchHidesTheButtonsForTheCounterStationsTheDaysEndAndADelivery) {
  buildDay(2);
  hud().startHUD();
  finishFade();
  // The bar the buttons stand on goes with them.
  const auto buttonsShown = [&] {
    return shown("order_btn") && shown("grill_btn") && shown("build_btn") && shown("hudbar");
  };
  const auto buttonsHidden = [&] {
    return !shown("order_btn") && !shown("grill_btn") && !shown("build_btn") && !shown("hudbar");
  };
  EXPECT_TRUE(buttonsShown());
  EXPECT_EQ(part("drink_btn")->x(), 10000);  // shown with the others, out of sight

  for (const char* counter : {"takeOrder", "giveOrder"}) {
    hud().startTransition(varovaZadi::fromName(counter));
    finishFade();
    EXPECT_TRUE(buttonsHidden()) << counter;
    EXPECT_FALSE(shown("order_ring") || shown("grill_ring") || shown("build_ring")) << counter;
    // Goes to an ordinary station after each counter, so the second round also starts with the
    // buttons showing.
    hud().startTransition(varovaZadi::StationId::build);
    finishFade();
    EXPECT_TRUE(buttonsShown()) << counter;
  }

  // The ticket lands on the tray: no switch brings the buttons back until
  // the give-order station has been shown.
  hud().disableStationButtons();
  EXPECT_TRUE(buttonsHidden());
  // An ordinary switch, made to show that arriving at the grill does not undo
  // disableStationButtons.
  hud().startTransition(varovaZadi::StationId::grill);
  finishFade();
  EXPECT_TRUE(buttonsHidden());
  hud().startTransition(varovaZadi::StationId::giveOrder);
  finishFade();
  // The give-order station hides the buttons itself, so the release can be seen only after one
  // more switch.
  hud().startTransition(varovaZadi::StationId::build);
  finishFade();
  EXPECT_TRUE(buttonsShown());

  // The lobby waiting to end the day keeps them hidden too.
  customersToCome(false);
  hud().startTransition(varovaZadi::StationId::order);
  finishFade();
  EXPECT_TRUE(game().orderScreen->isWaitingToEnd);
  EXPECT_TRUE(buttonsHidden());
}

TEST_F(Fade, TheEndingSwitchEndsTheDayAndDropsAWaitingMenu) {
  buildDay(2);
  hud().startHUD();
  finishFade();
  hud().startTransition(varovaZadi::StationId::ending);
  // Five steps make the cover opaque. The next update is the one that switches, so the menu
  // request below is still waiting when the day ends.
  steps(5);
  ASSERT_TRUE(game().hud);
  EXPECT_TRUE(game().orderScreen->isActive);  // still on show under the cover
  hud().clickMenu();
  // Runs that one update directly. The game has let go of its HUD and order screen by the time the
  // call returns, so hud() must not be used from here on.
  game().hud->updateHUD();
  EXPECT_FALSE(game().hud);
  EXPECT_FALSE(game().orderScreen);
  EXPECT_EQ(h.open(GameModule::END_OF_DAY), 1);
  EXPECT_EQ(h.open(GameModule::MAIN_MENU), 0);
  EXPECT_FALSE(game().isPaused);
}

TEST_F(Fade, TutorialStepsAdvanceOnArrivalAtTheirStationsOnly) {
  buildDay(1);
  GameModule& g = game();
  ASSERT_TRUE(hud().trainingClip);
  hud().startHUD();
  finishFade();
  EXPECT_EQ(g.trainingStep, 1);  // the day's first arrival ends no step
  struct Arrival {
    const char* station;
    double stepBefore;
    double stepAfter;
  };
  // The rows that stay put show that both station and step matter: the grill ends neither step 4
  // nor step 25. The last row goes past the end and turns training off.
  const Arrival arrivals[] = {
      {"grill", 1, 2}, {"build", 2, 3}, {"order", 3, 4}, {"grill", 4, 4}, {"order", 6, 7}, {"grill", 8, 9},
      {"build", 16, 17}, {"build", 24, 25}, {"grill", 25, 25}, {"order", 25, 26},
  };
  for (const Arrival& a : arrivals) {
    g.trainingStep = a.stepBefore;
    // Set again for each row so that no row depends on whether an earlier one ended the training.
    g.training = true;
    // A request for the station already on show would bring no arrival, so the test goes elsewhere
    // first. In this table that happens for the build row at step 24, which follows another build
    // row.
    if (hud().currentStationName() == a.station) {
      // The std::string makes this compare the text; two plain C strings would be compared by
      // address.
      hud().startTransition(a.station == std::string("grill") ? varovaZadi::StationId::build
                                                              : varovaZadi::StationId::grill);
      finishFade();
      // Puts the step back in case the detour's own arrival advanced it.
      g.trainingStep = a.stepBefore;
    }
    hud().startTransition(varovaZadi::fromName(a.station));
    finishFade();
    EXPECT_EQ(g.trainingStep, a.stepAfter) << a.station << " at step " << a.stepBefore;
  }
  EXPECT_FALSE(g.training);
  // The clip moved a frame at each of the eight advances.
  EXPECT_EQ(hud().trainingClip->currentFrame(), 9);
}

}  // namespace
