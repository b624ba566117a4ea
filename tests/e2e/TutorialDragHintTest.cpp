#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "clips/hud/HudSymbols.h"
#include "support/KitchenDay.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/BuildSurface.h"
#include "varovaZadi/models/BurgerPatty.h"
#include "varovaZadi/models/Ticket.h"

using testsupport::KitchenDay;

namespace {

// A new player who does what the teacher's hand shows: press where it
// presses, let go where it lets go. On the plain stage, a wide one (whose
// edges the hint keeps to) and a tall window, every drag hint of the build
// station starts on its own control or on the hanging ticket, with nothing
// over it (the ticket hangs there all along), and ends where the piece or
// the ticket is taken, so following the hand ends each step.
class TutorialDragHints : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TutorialDragHints, FollowingTheHandBuildsTheBurger) {
  const auto [w, h] = GetParam();
  KitchenDay day(1, w, h);
  varovaZadi::GameModule& game = day.game();
  // Up to the build station with the patty cooked, as after step 16.
  game.training = false;
  ASSERT_TRUE(day.goTo("build"));
  game.training = true;
  auto patty = day.pattyInStack(1600);
  // The order's ticket hangs on the hanger, where the player put it at step 9.
  auto ticket = day.ticketFor(11);
  ASSERT_TRUE(ticket);
  game.trainingStep = 16;
  game.hud->trainingClip->gotoAndStop(16);
  game.nextTrainingStep();

  rt::ClipPtr training = game.hud->trainingClip;
  const auto handAt = [&] {
    auto hand = training->find<rt::Clip>("dragger.mouseicon");
    return hand ? training->localToGlobal({hand->x(), hand->y()}) : rt::Point{-1, -1};
  };
  for (int step = 17; step <= 22; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    ASSERT_EQ(game.trainingStep, step);
    if (step == 18) {
      // No hand here: the card's arrow points at the patty under the lamp.
      day.dragFrom(day.centreOf(*patty->clip), day.centreOf(*game.buildScreen->currentBurger->parts[0]->clip));
    } else {
      const varovaZadi::TrainingDragHint* hint = nullptr;
      for (const auto& each : varovaZadi::trainingDragHints()) {
        if (each.frame == step) hint = &each;
      }
      ASSERT_TRUE(hint);
      ASSERT_TRUE(day.h.stepUntil([&] { return game.trainingTimer >= 3; }, 10));
      const rt::Point start = handAt();
      auto control = day.driver().find("build." + std::string(hint->from));
      ASSERT_TRUE(control);
      EXPECT_EQ(day.driver().coveredBy(*control, start), nullptr) << "the hand presses beside " << hint->from;
      ASSERT_TRUE(day.h.stepUntil([&] { return game.trainingTimer >= 90; }, 120));
      const rt::Point end = handAt();
      day.shootIfAsked("tutorial_hand_lets_go_step" + std::to_string(step) + "_" + std::to_string(w) + "x" +
                       std::to_string(h));
      // It lets go just over the burger, where the piece is seen to land.
      const auto& build = *game.buildScreen;
      const double stackTop = varovaZadi::BuildSurface::burgerY - build.currentBurger->getNextHeight();
      EXPECT_LT(stackTop - build.clip->globalToLocal(end).y, 90) << "the hand lets go far above the burger";
      day.dragFrom(start, end);
    }
    ASSERT_TRUE(day.h.stepUntil([&] { return game.trainingStep == step + 1; }, 30)) << "the step did not end";
    // The piece settles before the next hint is followed.
    day.h.step(20);
  }
  EXPECT_TRUE(game.buildScreen->currentBurger->hasTopBun());

  // The last: the order's ticket from the hanger onto the burger's tray.
  ASSERT_TRUE(day.h.stepUntil([&] { return game.trainingStep == 23; }, 120));
  ASSERT_TRUE(day.h.stepUntil([&] { return game.trainingTimer >= 3; }, 120));
  const rt::Point start = handAt();
  EXPECT_EQ(day.driver().coveredBy(*ticket->clip, start), nullptr) << "the hand presses beside the ticket";
  ASSERT_TRUE(day.h.stepUntil([&] { return game.trainingTimer >= 90; }, 120));
  day.dragFrom(start, handAt());
  EXPECT_TRUE(day.h.stepUntil([&] { return game.trainingStep == 24; }, 30)) << "the ticket missed the tray";
}

INSTANTIATE_TEST_SUITE_P(Sizes, TutorialDragHints,
                         ::testing::Values(std::make_pair(640, 480), std::make_pair(1280, 720),
                                           std::make_pair(600, 800)));

}  // namespace
