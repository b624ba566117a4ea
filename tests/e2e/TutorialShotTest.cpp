#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "support/KitchenDay.h"
#include "varovaZadi/core/TrainingRules.h"

using testsupport::KitchenDay;
using varovaZadi::TrainingRules;

namespace {

// With TOLVENNA_SHOT_DIR set, draws every step of the first day's tutorial
// over the station it waits on, and each one-off hint, at the plain and a
// wide size, for a person to look at.
class TutorialShots : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TutorialShots, EveryStepOverItsStation) {
  if (std::getenv("TOLVENNA_SHOT_DIR") == nullptr) GTEST_SKIP() << "set TOLVENNA_SHOT_DIR to write the steps";
  const auto [w, h] = GetParam();
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  KitchenDay day(1, w, h);
  varovaZadi::GameModule& game = day.game();
  for (const TrainingRules::Step& step : TrainingRules::steps()) {
    // Reach the station with the tutorial held, so that arriving ends nothing.
    game.training = false;
    // The counter stations need a customer to stay on: without one they
    // send the player straight back, and the picture shows where that is.
    if (game.hud->currentStationName() != step.shown) day.goTo(step.shown);
    game.training = true;
    game.trainingStep = step.number - 1;
    game.hud->trainingClip->gotoAndStop(step.number == 1 ? 1 : step.number - 1);
    if (step.number > 1) game.nextTrainingStep();
    day.h.step(step.number >= 17 && step.number <= 23 ? 60 : 10);
    day.shootIfAsked("tutorial_step" + std::to_string(step.number) + "_" + size);
  }
  game.nextTrainingStep();
  ASSERT_FALSE(game.training);
  ASSERT_TRUE(day.goTo("order"));
  day.shootIfAsked("tutorial_done_" + size);
  for (const char* hint : {"critic", "ribbon", "boost"}) {
    game.hud->trainingClip->gotoAndStop(hint);
    day.h.step(10);
    day.shootIfAsked(std::string("tutorial_hint_") + hint + "_" + size);
  }
  game.hud->showTrainingWarning("waitgrill");
  day.h.step(10);
  day.shootIfAsked("tutorial_warning_" + size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialShots, ::testing::Values(std::make_pair(640, 480), std::make_pair(1920, 1080)));

}  // namespace
