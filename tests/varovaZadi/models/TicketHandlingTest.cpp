#include <gtest/gtest.h>

#include "runtime/display/Event.h"
#include "support/TicketDay.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/GameHUD.h"

using testsupport::TicketDay;
using varovaZadi::Ticket;

namespace {

struct Place {
  double x, y, scale;
};

Place at(const Ticket& t) { return {t.clip->x(), t.clip->y(), t.clip->scaleX()}; }

}  // namespace

TEST(TicketDrag, ScalesByHeightHangerAndTray) {
  TicketDay day;
  auto ticket = day.order(2);
  struct Case {
    double x, y, trayDistance, scale;
  };
  for (const Case c : {
           Case{300, 15, -1, 0.25},     // the top of the drag area
           Case{300, 10, -1, 0.25},     // never smaller
           Case{300, 97.5, -1, 0.625},  // half way down
           Case{300, 180, -1, 1},       // full size from y 180
           Case{300, 300, -1, 1},       // never larger
           Case{458, 15, -1, 0.25},     // where the hanger's pull begins
           Case{508, 15, -1, 0.625},
           Case{558, 15, -1, 1},        // full size at the hanger
           Case{620, 15, -1, 1},
           Case{508, 180, -1, 1},       // the larger of the two
           Case{148, 328, 0, 0.25},     // on the tray's spot
           Case{148, 328, 75, 0.625},   // half way to it
           Case{148, 328, 149, 0.995},  // just within reach
           Case{148, 328, 150, 1},      // out of reach
           Case{148, 30, 75, 0.25 + 0.75 * 15 / 165},  // already smaller than the tray asks
       }) {
    EXPECT_NEAR(ticket->dragScale(c.x, c.y, c.trayDistance), c.scale, 1e-9) << c.x << "," << c.y << " d " << c.trayDistance;
  }
}

// A dragged ticket follows the pointer within its bounds, grows as it is
// brought down and shrinks back near the top; the point pressed stays
// under the pointer whatever its size.
TEST(TicketDrag, FollowsThePointerWithinItsBounds) {
  TicketDay day;
  auto ticket = day.order(2);
  const rt::Point grab = ticket->clip->localToGlobal({0, 60});
  day.driver().pressAt(grab);
  EXPECT_TRUE(ticket->isDragging);
  EXPECT_EQ(day.keeper().hangerTicket, nullptr);
  day.driver().moveTo({300, 97.5 + 60 * 0.625});
  EXPECT_EQ(ticket->clip->x(), 300);
  EXPECT_NEAR(ticket->clip->y(), 97.5, 0.01);
  EXPECT_NEAR(ticket->clip->scaleX(), 0.625, 1e-4);
  day.driver().moveTo({grab.x - 258, grab.y - 98});  // origin at (300, -40): held at the top
  day.h.step();
  EXPECT_EQ(ticket->clip->x(), 300);
  EXPECT_EQ(ticket->clip->y(), 15);
  EXPECT_EQ(ticket->clip->scaleX(), 0.25);
  day.driver().moveTo({grab.x - 258, grab.y + 400});  // origin far below: held at y 335
  day.h.step();
  EXPECT_EQ(ticket->clip->y(), 335);
  EXPECT_EQ(ticket->clip->scaleX(), 1);
  day.driver().moveTo({grab.x - 900, grab.y + 100});  // far left: held at x 22
  EXPECT_EQ(ticket->clip->x(), 22);
  day.driver().releaseAt({grab.x - 900, grab.y + 100});
  EXPECT_FALSE(ticket->isDragging);
  EXPECT_FALSE(day.game().hasEventListener(rt::events::kMouseUp, ticket.get()));
}

// Where a released ticket goes, by where it stands and what hangs on the
// hanger.
TEST(TicketDrop, GoesToTheHangerTheTrayOrTheRail) {
  enum class Hanger { Free, Finished, Dictating };
  enum class Goes { Hanger, RailAtDrop, RailEnd };
  struct Case {
    const char* name;
    Hanger hanger;
    double x, y;
    Goes goes;
  };
  for (const Case c : {
           Case{"hanger free", Hanger::Free, 600, 250, Goes::Hanger},
           Case{"hanger zone at any height", Hanger::Free, 469, 20, Goes::Hanger},
           Case{"just left of the zone", Hanger::Free, 468, 100, Goes::RailAtDrop},
           Case{"swaps with a finished ticket", Hanger::Finished, 500, 100, Goes::Hanger},
           Case{"never over one being written", Hanger::Dictating, 500, 100, Goes::RailEnd},
           Case{"anywhere else", Hanger::Free, 300, 200, Goes::RailAtDrop},
           Case{"the rail's left end", Hanger::Free, 22, 20, Goes::RailAtDrop},
           Case{"right of the rail", Hanger::Free, 450, 300, Goes::RailAtDrop},
           Case{"the tray's zone without a tray", Hanger::Finished, 148, 328, Goes::RailAtDrop},
       }) {
    SCOPED_TRACE(c.name);
    TicketDay day;
    auto moved = day.order(2);
    day.keeper().hangerTicket = nullptr;
    moved->moveToLine(200);
    ASSERT_TRUE(day.settle(*moved));
    std::shared_ptr<Ticket> hanging;
    if (c.hanger != Hanger::Free) hanging = day.order(3, c.hanger == Hanger::Dictating);
    ASSERT_EQ(day.keeper().hangerTicket, hanging.get());

    ASSERT_EQ(day.dragTo(*moved, c.x, c.y), (rt::Point{c.x, c.y}));
    ASSERT_TRUE(day.settle(*moved));
    if (hanging) day.settle(*hanging);
    const Place p = at(*moved);
    switch (c.goes) {
      case Goes::Hanger:
        EXPECT_EQ(day.keeper().hangerTicket, moved.get());
        EXPECT_EQ(p.x, 558);
        EXPECT_EQ(p.y, 58);
        EXPECT_EQ(p.scale, 1);
        if (hanging) {
          EXPECT_EQ(at(*hanging).y, 20);
          EXPECT_GE(at(*hanging).x, 433 - 29);
        }
        break;
      case Goes::RailAtDrop:
      case Goes::RailEnd:
        EXPECT_EQ(day.keeper().hangerTicket, hanging.get());
        if (c.goes == Goes::RailAtDrop) {
          EXPECT_EQ(p.x, std::min(c.x, 433.0));
        } else {
          EXPECT_GE(p.x, 433 - 29);
          EXPECT_LE(p.x, 433);
        }
        EXPECT_EQ(p.y, 20);
        EXPECT_EQ(p.scale, 0.25);
        if (hanging) {
          EXPECT_EQ(at(*hanging).x, 558);
        }
        break;
    }
    EXPECT_FALSE(moved->isOnTray);
  }
}

TEST(TicketDrop, ARailPlaceIsClampedToTheRail) {
  TicketDay day;
  auto ticket = day.order(2);
  for (auto [asked, settled] : {std::pair{5.0, 22.0}, {300.0, 300.0}, {500.0, 433.0}}) {
    ticket->moveToLine(asked);
    ASSERT_TRUE(day.settle(*ticket));
    EXPECT_EQ(ticket->clip->x(), settled) << asked;
  }
}

// Presses that the rules refuse change nothing; in the first day's tutorial
// a ticket is taken only at the steps that ask for it, and its moves there
// advance the tutorial.
TEST(TicketGrab, RefusesWhatTheRulesRefuse) {
  TicketDay day;
  auto written = day.order(2, true);
  day.driver().pressAt(written->clip->localToGlobal({0, 60}));
  EXPECT_FALSE(written->isDragging) << "being written";
  day.driver().releaseAt({300, 300});

  auto ticket = day.order(3);
  ticket->moveToLine(250);
  day.h.step();
  day.driver().pressAt(ticket->clip->localToGlobal({0, 30}));
  EXPECT_FALSE(ticket->isDragging) << "gliding";
  day.driver().releaseAt({300, 300});
  ASSERT_TRUE(day.settle(*ticket));

  day.game().isPaused = true;
  day.driver().pressAt(ticket->clip->localToGlobal({0, 30}));
  EXPECT_FALSE(ticket->isDragging) << "paused";
  day.driver().releaseAt({300, 300});
  day.game().isPaused = false;
  EXPECT_EQ(ticket->clip->x(), 250);
}

TEST(TicketGrab, TheTutorialLetsATicketBeTakenOnlyWhenItAsks) {
  TicketDay day;
  auto ticket = day.order(2);
  varovaZadi::GameModule& game = day.game();
  game.training = true;
  for (double step : {1.0, 6.0, 8.0, 10.0, 22.0, 24.0}) {
    game.trainingStep = step;
    EXPECT_FALSE(ticket->canClickInTraining()) << step;
  }
  // Step 7: the ticket is taken to the rail, which moves the tutorial on.
  game.trainingStep = 7;
  day.dragTo(*ticket, 300, 200);
  EXPECT_EQ(game.trainingStep, 8);
  ASSERT_TRUE(day.settle(*ticket));
  day.dragTo(*ticket, 250, 200);
  EXPECT_EQ(ticket->clip->x(), 300) << "not taken at step 8";
  // Step 9: back onto the hanger.
  game.trainingStep = 9;
  day.dragTo(*ticket, 600, 200);
  EXPECT_EQ(game.trainingStep, 10);
  ASSERT_TRUE(day.settle(*ticket));
  EXPECT_EQ(day.keeper().hangerTicket, ticket.get());
  game.training = false;
  EXPECT_TRUE(ticket->canClickInTraining());
}

// Torn down while it glides or is held, a ticket stops: no handler of its
// is left and its clip is out of the game.
TEST(TicketTeardown, StopsEveryHandlerAndLeavesTheLayer) {
  TicketDay day;
  auto held = day.order(3);
  day.driver().pressAt(held->clip->localToGlobal({0, 60}));
  ASSERT_TRUE(held->isDragging);
  auto gliding = day.keeper().addTicket(2);
  day.h.step(2);
  ASSERT_TRUE(gliding->isMoving);
  day.keeper().destroy();
  for (const auto& t : {gliding, held}) {
    EXPECT_EQ(t->clip->parent(), nullptr);
    EXPECT_FALSE(t->clip->hasEventListener(rt::events::kEnterFrame));
    EXPECT_FALSE(t->clip->hasEventListener(rt::events::kMouseDown));
    EXPECT_FALSE(day.game().hasEventListener(rt::events::kMouseUp, t.get()));
  }
  EXPECT_EQ(held->image, nullptr);
  const double y = gliding->clip->y();
  day.driver().releaseAt({300, 300});
  day.h.step(3);
  EXPECT_EQ(gliding->clip->y(), y);

  // One that no layer holds says so and is let go all the same.
  Ticket loose(day.game(), 2, 7);
  loose.clip->removeFromParent();
  day.h.headless.log().clear();
  loose.destroy();
  EXPECT_TRUE(day.h.headless.log().contains("Error removing ticket from parent"));
  EXPECT_TRUE(loose.isDestroyed);
}
