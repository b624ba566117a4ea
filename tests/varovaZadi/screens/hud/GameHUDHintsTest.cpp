/*
 * Checks when the display's training clip exists, what it shows and what takes it away. On day 1
 * the tutorial's clip is there as soon as the day is built, while on day 2 there is none until a
 * hint is asked for. The tests share the fixture's game and run fades by hand, since station
 * requests, hint removal and the ribbon hint all depend on whether a fade is under way or has just
 * ended.
 */
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"

using varovaZadi::GameModule;

namespace {

using Hints = hudtest::Hud;

TEST_F(Hints, AHintGetsItsOwnClipOnTopThatTheNextStationRequestTakesAway) {
  buildDay(2);
  hud().startHUD();
  finishFade();
  EXPECT_FALSE(hud().trainingClip);
  hud().showContextTraining("critic");
  rt::ClipPtr hint = hud().trainingClip;
  ASSERT_TRUE(hint);
  EXPECT_EQ(hud().whichContextTraining, "critic");
  EXPECT_EQ(hint->currentLabel(), "critic");
  EXPECT_FALSE(hint->isPlaying());
  EXPECT_EQ(hud().clip->getChildIndex(hint.get()), hud().clip->numChildren() - 1);
  EXPECT_FALSE(hint->mouseEnabled() || hint->mouseChildren());
  // The tutorial's clip carries this listener to drive its drag hint; a context hint is a still
  // card and has none.
  EXPECT_FALSE(hint->hasEventListener("enterFrame"));

  // A request during a fade removes nothing; an accepted one does.
  hud().startTransition(varovaZadi::StationId::grill);
  EXPECT_EQ(hud().whichContextTraining, "none");
  EXPECT_FALSE(hud().trainingClip);
  EXPECT_EQ(hint->parent(), nullptr);
  hud().showContextTraining("boost");
  // The fade begun by the grill request has not been finished, so this second request is refused
  // and "boost" survives until it is removed by hand.
  hud().startTransition(varovaZadi::StationId::build);
  EXPECT_EQ(hud().whichContextTraining, "boost");
  finishFade();
  hud().removeContextTraining();
  EXPECT_FALSE(hud().trainingClip);
  EXPECT_EQ(hud().whichContextTraining, "none");
}

TEST_F(Hints, TheTutorialsClipCarriesTheDragHintAndStaysWhenAHintIsRemoved) {
  buildDay(1);
  GameModule& g = game();
  rt::ClipPtr tutorial = hud().trainingClip;
  ASSERT_TRUE(tutorial);
  EXPECT_EQ(tutorial->currentFrame(), 1);
  EXPECT_EQ(tutorial->x(), 0);
  EXPECT_FALSE(tutorial->mouseEnabled() || tutorial->mouseChildren());
  EXPECT_TRUE(tutorial->hasEventListener("enterFrame"));
  // Zeroed so that the count after three steps is exact, one for each shown frame.
  g.trainingTimer = 0;
  h.step(3);  // the drag hint's driver runs on shown frames, the day not even started
  EXPECT_EQ(g.trainingTimer, 3);
  hud().removeContextTraining();
  EXPECT_EQ(hud().trainingClip, tutorial);

  // Warnings play on its warning clip; an unknown label does nothing.
  hud().showTrainingWarning("waitgrill");
  auto warning = tutorial->child<rt::Clip>("warningMC");
  ASSERT_TRUE(warning);
  EXPECT_EQ(warning->currentLabel(), "waitgrill");
  EXPECT_TRUE(warning->isPlaying());
  // The line count is taken first, so equality afterwards proves that the unknown label is not
  // even logged.
  const size_t logged = h.headless.log().lines().size();
  hud().showTrainingWarning("nosuchwarning");
  EXPECT_EQ(warning->currentLabel(), "waitgrill");
  EXPECT_EQ(h.headless.log().lines().size(), logged);
  // Moving to the next step must also hide a warning still on show, or it would hang over the new
  // card.
  g.nextTrainingStep();
  EXPECT_EQ(warning->currentLabel(), "hidden");

  hud().destroy();
  EXPECT_FALSE(hud().trainingClip);
  EXPECT_EQ(tutorial->parent(), nullptr);
  EXPECT_FALSE(tutorial->hasEventListener("enterFrame"));
}

TEST_F(Hints, TheRibbonHintShowsOnceOnArrivingInTheLobbyButNotAtTheDaysEnd) {
  buildDay(5);
  GameModule& g = game();
  g.userData->earnBlueRibbon();
  ASSERT_TRUE(g.userData->hasRibbon());

  // The lobby's arrival that starts the end of the day withholds it.
  customersToCome(false);
  hud().startHUD();
  finishFade();
  EXPECT_TRUE(g.orderScreen->isWaitingToEnd);
  EXPECT_EQ(hud().whichContextTraining, "none");
  EXPECT_FALSE(g.userData->hasTrainedRibbon);

  // Both are set back by hand; with the lineup still used up, the next lobby visit would end the
  // day again and withhold the hint.
  g.orderScreen->isWaitingToEnd = false;
  customersToCome(true);
  hud().startTransition(varovaZadi::StationId::grill);
  finishFade();
  hud().startTransition(varovaZadi::StationId::order);
  finishFade();
  EXPECT_EQ(hud().whichContextTraining, "ribbon");
  EXPECT_EQ(hud().trainingClip->currentLabel(), "ribbon");
  EXPECT_TRUE(g.userData->hasTrainedRibbon);

  // A second round trip to the lobby: hasTrainedRibbon is now set, so the same arrival shows
  // nothing.
  hud().startTransition(varovaZadi::StationId::grill);
  finishFade();
  hud().startTransition(varovaZadi::StationId::order);
  finishFade();
  EXPECT_EQ(hud().whichContextTraining, "none");
}

TEST_F(Hints, WithoutAClipWarningsAreSilent) {
  buildDay(2);
  const size_t logged = h.headless.log().lines().size();
  hud().showTrainingWarning("waitgrill");
  EXPECT_FALSE(hud().trainingClip);
  EXPECT_EQ(h.headless.log().lines().size(), logged);
}

}  // namespace
