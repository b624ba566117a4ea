#pragma once

#include <memory>
#include <string>

#include "runtime/display/StageDriver.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/GameHUD.h"

namespace testsupport {

// A second day, on a plain 640 by 480 stage unless told otherwise, for
// handling tickets the way a player does: by pressing, moving and releasing
// the pointer. `play` starts the day too.
class TicketDay {
 public:
  explicit TicketDay(bool play = true, int width = 640, int height = 480) : h(width, height) {
    varovaZadi::GameModule& g = *h.game;
    g.userData->createNewSlot(1, "Pim");
    g.userData->currentDay = 2;
    g.removeSplashScreen();
    g.setupGame();
    if (play) {
      h.press(varovaZadi::GameModule::START_DAY_PANEL, "clickContinue");
      h.stepUntil([&] { return g.hud && g.hud->currentStationName() == "order" && !g.hud->duringTransition(); }, 3000);
    }
  }

  varovaZadi::GameModule& game() { return *h.game; }
  varovaZadi::TicketManager& keeper() { return *h.game->ticketManager; }
  rt::StageDriver& driver() { return h.headless.driver(); }

  // A ticket as the counter makes one: on the hanger with every line of the
  // customer's order written, and, unless `dictating`, frozen and free.
  std::shared_ptr<varovaZadi::Ticket> order(int customer, bool dictating = false) {
    auto ticket = keeper().addTicket(customer);
    for (int i = 0; i < static_cast<int>(ticket->order.size()); ++i) ticket->drawTicketDetails(i);
    settle(*ticket);
    if (!dictating) ticket->finishDrawingTicket();
    return ticket;
  }
  // Steps until the ticket's glide is over.
  bool settle(const varovaZadi::Ticket& ticket, int limit = 60) {
    return h.stepUntil([&] { return !ticket.isMoving; }, limit);
  }

  // Takes the ticket by its peg, where it hangs from, moves it to (x, y) of
  // its layer (the game's points) in a few steps and lets go there; gives
  // where it stood as it was let go.
  rt::Point dragTo(const varovaZadi::Ticket& ticket, double x, double y) {
    const rt::Point grab = ticket.clip->localToGlobal({0, 0});
    const rt::Point to = ticket.clip->parent()->localToGlobal({x, y});
    driver().pressAt(grab);
    for (int i = 1; i <= 4; ++i) {
      driver().moveTo({grab.x + (to.x - grab.x) * i / 4, grab.y + (to.y - grab.y) * i / 4});
    }
    const rt::Point dropped{ticket.clip->x(), ticket.clip->y()};
    driver().releaseAt(to);
    return dropped;
  }

  GameHarness h;
};

}  // namespace testsupport
