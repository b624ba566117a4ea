#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/CustomerOrder.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/BurgerPatty.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/screens/GrillScreen.h"

namespace testsupport {

// A player's hands on a day in play. Everything it does is a pointer press,
// move or release on what the screen shows, found by name; it waits on what
// the screen shows or the model tells, never on a count of frames. Points of
// the stations' layout are mapped to the stage, so any size does.
//
// Each operation says whether it got where it meant to; a failure adds a
// test failure naming what it waited for.
class DayBot {
 public:
  // The burger's centre line and base, in the build station's points.
  static constexpr double BURGER_X = varovaZadi::BuildScreen::burgerX + varovaZadi::BuildScreen::stackCenterX;
  static constexpr double BURGER_Y = varovaZadi::BuildScreen::burgerY;

  // With TOLVENNA_SHOT_DIR set, the renderer starts at once, so that the
  // pictures the day draws at set-up (the lobby's, the tickets') are drawn.
  explicit DayBot(GameHarness& harness) : h(harness) {
    if (std::getenv("TOLVENNA_SHOT_DIR") != nullptr) renderer_ = rt::RenderSystem::start(nullptr);
  }

  varovaZadi::GameModule& game() { return *h.game; }
  varovaZadi::GameHUD& hud() { return *game().hud; }
  rt::StageDriver& driver() { return h.driver(); }

  // A point of the 640 by 480 layout on the stage.
  rt::Point design(double x, double y) { return game().gameOverlay->localToGlobal({x, y}); }
  // Whether the path names one object on show.
  bool shown(const std::string& path) { return driver().expect(path, "visible"); }

  // --- Hands ---
  rt::Point centreOf(const rt::DisplayObject& object) {
    return const_cast<rt::DisplayObject&>(object).getBounds(&h.headless.stage()).centre();
  }
  void tap(rt::Point at) {
    driver().pressAt(at);
    driver().releaseAt(at);
  }
  void drag(rt::Point from, rt::Point to, int steps = 4) {
    driver().pressAt(from);
    for (int i = 1; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      driver().moveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    driver().releaseAt(to);
  }
  // Where a player presses the object: its centre, which nothing may cover.
  rt::Point pressPoint(rt::DisplayObject& object) {
    const rt::Point centre = object.getBounds(&h.headless.stage()).centre();
    if (const rt::DisplayObject* over = driver().coveredBy(object, centre)) {
      ADD_FAILURE() << "'" << over->name() << "' lies over the middle of '" << object.name() << "'";
    }
    return centre;
  }

  // Steps until the condition holds; a failure names `what` was waited for.
  template <class Condition>
  bool waitFor(const std::string& what, Condition condition, int limit) {
    if (h.stepUntil(condition, limit)) return true;
    ADD_FAILURE() << "waited " << limit << " frames for " << what;
    return false;
  }

  // --- Stations ---
  bool onShow(const std::string& station) {
    return game().hud && hud().currentStationName() == station && !hud().duringTransition();
  }
  bool settled(const std::string& station, int limit = 300) {
    return waitFor("the " + station + " station", [&] { return onShow(station); }, limit);
  }
  // Presses a station button as it is shown and waits for its station.
  bool goTo(const std::string& station) {
    if (!waitFor(station + "_btn", [&] { return shown(station + "_btn"); }, 60)) return false;
    return driver().click(station + "_btn") && settled(station);
  }

  // --- The lobby ---
  // The take-order bubble's button, normal or a closer's, once shown.
  std::string takeOrderButton() {
    for (const char* name : {"takeorder_btn", "takeorder_closer_btn"}) {
      if (shown(name)) return name;
    }
    return "";
  }
  bool customerAtCounter(int limit = 3000) {
    return waitFor("a customer at the counter", [&] { return !takeOrderButton().empty(); }, limit);
  }
  // Presses the bubble and waits while the order is dictated, back in the
  // lobby with the new ticket on the hanger; `hint` is the one-off hint the
  // counter showed, "none" when it showed none.
  std::shared_ptr<varovaZadi::Ticket> takeOrder(std::string* hint = nullptr) {
    if (!customerAtCounter()) return nullptr;
    const int before = game().ticketManager->openTicketCount();
    if (!driver().click(takeOrderButton()) || !settled("takeOrder", 60)) return nullptr;
    if (hint) *hint = hud().whichContextTraining;
    if (!settled("order", 2000)) return nullptr;
    if (game().ticketManager->openTicketCount() != before + 1) {
      ADD_FAILURE() << "no new ticket";
      return nullptr;
    }
    return game().ticketManager->tickets.back();
  }

  // --- Tickets ---
  bool ticketAtRest(const varovaZadi::Ticket& ticket) { return !ticket.isMoving && !ticket.isDragging; }
  // Carries a ticket from where it hangs to a stage point, and lets it settle.
  bool carryTicket(varovaZadi::Ticket& ticket, rt::Point to) {
    if (!waitFor("the ticket to come to rest", [&] { return ticketAtRest(ticket); }, 120)) return false;
    drag(centreOf(*ticket.clip), to);
    return waitFor("the ticket to settle", [&] { return ticket.isDestroyed || ticketAtRest(ticket); }, 120);
  }
  // Where a carried ticket is let go: anywhere along the rail, on the
  // hanger (which keeps to the right edge), over the burger's tray.
  rt::Point rail() { return design(240, 150); }
  rt::Point hanger() { return design(game().OFFSCREEN_RIGHT - 60, 200); }
  rt::Point tray() { return design(147, 350); }

  // --- The grill ---
  varovaZadi::GrillScreen& grill() { return *game().grillScreen; }
  rt::Point slotCentre(int column, int row) {
    return grill().clip->localToGlobal({varovaZadi::GrillScreen::slotX(column) + varovaZadi::GrillScreen::grillSizingX / 2,
                                        varovaZadi::GrillScreen::slotY(row) + varovaZadi::GrillScreen::grillSizingY / 2});
  }
  static bool still(const varovaZadi::BurgerPatty& p) {
    return !p.isMoving() && !p.isDragging() && !p.isTossingForFlip() && !p.isDroppingFromFlip();
  }
  // A raw patty from the stack onto a free slot; the patty that landed.
  std::shared_ptr<varovaZadi::BurgerPatty> layPatty(int column, int row) {
    auto stack = driver().find("rawstack");
    if (!stack) return nullptr;
    const int before = grill().getTotalPattiesOnGrill();
    drag(centreOf(*stack), slotCentre(column, row));
    if (grill().getTotalPattiesOnGrill() != before + 1) {
      ADD_FAILURE() << "no patty landed on the grill";
      return nullptr;
    }
    std::shared_ptr<varovaZadi::BurgerPatty> landed;
    for (const auto& line : grill().grillArray) {
      for (const auto& p : line) {
        if (p && p->getTotalTime() == 0 && !landed) landed = p;
      }
    }
    if (landed) waitFor("the patty to land", [&] { return still(*landed); }, 60);
    return landed;
  }
  // Two taps: the first opens the patty's info, the second tosses it over.
  bool flip(varovaZadi::BurgerPatty& p) {
    if (!waitFor("the patty to lie still", [&] { return still(p); }, 60)) return false;
    if (!p.hudclip) tap(centreOf(*p.clip));
    if (!waitFor("the patty to lie still", [&] { return still(p); }, 60)) return false;
    tap(centreOf(*p.clip));
    if (!p.isTossingForFlip()) {
      ADD_FAILURE() << "the patty did not flip";
      return false;
    }
    return waitFor("the patty to land again", [&] { return still(p); }, 90);
  }
  bool toCookedStack(varovaZadi::BurgerPatty& p) {
    const size_t before = grill().cookedArray.size();
    drag(centreOf(*p.clip), grill().clip->localToGlobal({563, 330}));
    if (grill().cookedArray.size() != before + 1) {
      ADD_FAILURE() << "the patty did not go onto the cooked stack";
      return false;
    }
    return waitFor("the patty to settle on the stack", [&] { return still(p); }, 90);
  }
  // Cooks one patty for each level, each to its own target with both sides
  // alike: laid on the grill so that all are done at once, flipped half
  // way, taken off when the two sides match, and put on the cooked stack.
  std::vector<std::shared_ptr<varovaZadi::BurgerPatty>> grillPatties(std::vector<int> levels) {
    std::sort(levels.rbegin(), levels.rend());
    const double T = game().totalCookTime;
    struct Cooking {
      double target;
      std::shared_ptr<varovaZadi::BurgerPatty> patty;
      bool flipped = false;
      bool done = false;
    };
    std::vector<Cooking> pans;
    for (int level : levels) pans.push_back({std::floor(level / 8.0 * T + 0.5), nullptr});
    const double longest = pans.empty() ? 0 : pans.front().target;
    std::vector<std::shared_ptr<varovaZadi::BurgerPatty>> out;
    for (int frame = 0; frame < 20000 && out.size() < pans.size(); ++frame) {
      const double elapsed = pans.front().patty ? pans.front().patty->getTotalTime() : 0;
      for (size_t i = 0; i < pans.size(); ++i) {
        Cooking& c = pans[i];
        if (c.done) continue;
        if (!c.patty) {
          // Started late enough to finish with the longest.
          if (i == 0 || elapsed >= longest - c.target) {
            c.patty = layPatty(static_cast<int>(i % 3), static_cast<int>(i / 3));
            if (!c.patty) return {};
          }
          continue;
        }
        if (!c.flipped && c.patty->bottomTime >= c.target / 2) {
          if (!flip(*c.patty)) return {};
          c.flipped = true;
        } else if (c.flipped && still(*c.patty) && c.patty->getTopPercent() == 50 &&
                   c.patty->getTotalTime() >= c.target - T / 8) {
          if (!toCookedStack(*c.patty)) return {};
          c.done = true;
          out.push_back(c.patty);
        }
      }
      h.step();
    }
    if (out.size() != pans.size()) ADD_FAILURE() << "the patties did not cook";
    return out;
  }

  // --- The build station ---
  varovaZadi::Burger& burger() { return *game().buildScreen->currentBurger; }
  bool burgerSettled() {
    for (const auto& p : burger().parts) {
      if (p->clip && p->clip->hasEventListener("enterFrame")) return false;
    }
    return true;
  }
  // Where a piece lands straight on the stack: on its centre line, a little
  // above its top (a sauce bottle well above it).
  rt::Point overBurger(bool sauce) {
    const double top = BURGER_Y - burger().getNextHeight();
    return game().buildScreen->clip->localToGlobal({BURGER_X, sauce ? top - 110 : top - 24});
  }
  // One entry of an order onto the burger: a topping from its tray, a
  // sauce from its bottle, a patty from the cooked stack.
  bool addToBurger(const std::string& tag, const std::shared_ptr<varovaZadi::BurgerPatty>& patty = nullptr) {
    const size_t before = burger().parts.size();
    const bool sauce = tag == "ketchup" || tag == "mustard" || tag == "mayo" || tag == "bbq" || tag == "special";
    rt::Point from;
    if (tag == "patty") {
      if (!patty) return false;
      from = centreOf(*patty->clip);
    } else {
      auto control = driver().find("build." + tag + (sauce ? "_bottle" : "_btn"));
      if (!control) {
        ADD_FAILURE() << "no control for " << tag;
        return false;
      }
      from = pressPoint(*control);
    }
    const rt::Point base = game().buildScreen->clip->localToGlobal({BURGER_X, BURGER_Y + 8});
    drag(from, tag == "bun_heel" && before == 0 ? base : overBurger(sauce));
    if (!waitFor(tag + " on the burger", [&] { return burger().parts.size() == before + 1 && burgerSettled(); }, 120)) {
      return false;
    }
    return true;
  }
  // The whole order, bottom to top, with the patties cooked for it.
  bool build(const varovaZadi::OrderList& order, std::vector<std::shared_ptr<varovaZadi::BurgerPatty>> patties) {
    for (const auto& entry : order) {
      std::shared_ptr<varovaZadi::BurgerPatty> patty;
      if (entry.tag == "patty") {
        if (patties.empty()) return false;
        patty = patties.back();
        patties.pop_back();
      }
      if (!addToBurger(entry.tag, patty)) return false;
    }
    return waitFor("the tray", [&] { return burger().trayClip && !burger().animatingTrayIn; }, 120);
  }
  // The whole of an order after its ticket is written: its patties grilled,
  // its burger stacked and served with the ticket.
  bool makeAndServe(varovaZadi::Ticket& ticket) {
    std::vector<int> levels;
    for (const auto& entry : ticket.order) {
      if (entry.cookLevel) levels.push_back(*entry.cookLevel);
    }
    if (!goTo("grill")) return false;
    auto patties = grillPatties(levels);
    if (patties.size() != levels.size() || !goTo("build")) return false;
    return build(ticket.order, patties) && serve(ticket);
  }
  // The ticket onto the tray: the burger goes out to the counter.
  bool serve(varovaZadi::Ticket& ticket) {
    if (!carryTicket(ticket, tray())) return false;
    return waitFor(
        "the give-order station", [&] { return hud().currentStationName() == "giveOrder"; }, 300);
  }

  // --- A whole day ---
  // Every customer of the day in play, from the lobby at its start: each
  // order taken, made and served, until the day's tally opens. With a
  // `limit`, only that many are served and the day is left standing.
  bool serveEveryCustomer(size_t limit = SIZE_MAX) {
    const size_t customers = game().customerManager->customerLineup.size();
    const size_t serving = std::min(limit, customers);
    for (size_t served = 0; served < serving; ++served) {
      if (!onShow("order") && !goTo("order")) return false;
      auto ticket = takeOrder();
      if (!ticket || !makeAndServe(*ticket)) return false;
      if (!settled(served + 1 < customers ? "build" : "order", 900)) return false;
    }
    if (serving < customers) return true;
    return waitFor("the end of the day", [&] { return h.open(varovaZadi::GameModule::END_OF_DAY) > 0; }, 900);
  }

  // With TOLVENNA_SHOT_DIR set, writes the stage as it is drawn there as
  // NAME.png, for a person to look at.
  void shootIfAsked(const std::string& name) {
    const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
    if (dir == nullptr) return;
    ASSERT_TRUE(renderer_) << "no renderer";
    std::string error;
    rt::Stage& stage = h.headless.stage();
    rt::FrameSurface frame(stage.stageWidth(), stage.stageHeight());
    renderer_->renderer().setQuality(rt::RenderQuality::High);
    frame.render(stage, renderer_->renderer(), 0x000000);
    ASSERT_TRUE(frame.writePng(std::string(dir) + "/" + name + ".png", &error)) << error;
  }

  GameHarness& h;

 private:
  std::unique_ptr<rt::RenderSystem> renderer_;
};

}  // namespace testsupport
