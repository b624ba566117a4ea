#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/GameHarness.h"
#include "varovaZadi/core/Stations.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/BurgerPatty.h"
#include "varovaZadi/models/BurgerTopping.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GrillScreen.h"

namespace testsupport {

// A day in play on a plain 640 by 480 stage (unless told otherwise), its
// lobby shown. Its customers queue and wait, since nobody takes their orders
// yet, so the day does not end by itself. Helpers move between stations and
// put patties where a test wants them.
class KitchenDay {
 public:
  explicit KitchenDay(double day = 2, int width = 640, int height = 480) : h(width, height, false) {
    // Silent stand-ins for the kitchen's sounds, so that loops have channels.
    for (const char* name : {"grillburger.wav", "timeralarm.wav", "boosting.wav", "droptopping.wav", "grabtopping.wav",
                             "trayslide.wav", "landburger1.wav", "landburger2.wav", "press_machine_button.wav",
                             "release_button.wav"}) {
      h.platform.addSound(name, 500);
    }
    h.launch();
    game().userData->createNewSlot(1, "Pim");
    game().userData->currentDay = day;
    game().removeSplashScreen();
    startDay();
  }

  // Sets the day up and plays its opening until the order station is shown.
  void startDay() {
    game().setupGame();
    if (game().userData->currentDay == 1) {
      EXPECT_TRUE(h.stepUntil([&] { return !game().startDayScreen; }, 3000));
    } else {
      h.press(varovaZadi::GameModule::START_DAY_PANEL, "clickContinue");
      EXPECT_TRUE(h.stepUntil([&] { return game().controls && game().controls->gameplayTimer > 0; }, 3000));
    }
    EXPECT_TRUE(settled("order"));
  }
  // Starts the day again, so that what was bought or unlocked since is set out.
  void restartDay() {
    game().removeGame();
    startDay();
  }

  varovaZadi::GameModule& game() { return *h.game; }
  varovaZadi::GrillScreen& grill() { return *game().grillScreen; }
  varovaZadi::BuildScreen& build() { return *game().buildScreen; }
  varovaZadi::Burger& burger() { return *build().currentBurger; }
  rt::StageDriver& driver() { return h.headless.driver(); }

  // Fades to a station and waits until it is shown and the fade is over.
  bool goTo(const std::string& station) {
    game().hud->startTransition(varovaZadi::fromName(station));
    return settled(station);
  }
  // Waits until the station is the one shown, a fade still under way or not.
  bool reaches(const std::string& station, int limit = 200) {
    return h.stepUntil([&] { return game().hud->currentStationName() == station; }, limit);
  }
  bool settled(const std::string& station) {
    return h.stepUntil([&] { return game().hud->currentStationName() == station && !game().hud->duringTransition(); },
                       200);
  }

  void own(const std::string& upgrade) {
    const int index = game().gameData->getUpgradeIndexFromTag(upgrade);
    auto& list = game().userData->bonusUpgrades;
    if (index >= static_cast<int>(list.size())) list.resize(static_cast<size_t>(index) + 1, 0);
    list[static_cast<size_t>(index)] = 1;
  }
  void unlock(const std::string& topping) {
    const auto& tags = varovaZadi::UserData::toppingIndexes;
    const auto it = std::find(tags.begin(), tags.end(), topping);
    game().userData->toppingsUnlocked[static_cast<size_t>(it - tags.begin())] = 1;
  }
  // Every topping and sauce the shops sell.
  void unlockEverything() {
    for (const char* t : {"mayo", "bbq", "special", "swiss", "pepperjack", "bacon", "mushroom", "onionring"}) unlock(t);
  }

  // A patty lying still on a grid slot, already cooked by the given units.
  std::shared_ptr<varovaZadi::BurgerPatty> pattyOnSlot(int column, int row, double bottom = 0, double top = 0) {
    varovaZadi::GrillScreen& g = grill();
    auto patty = varovaZadi::BurgerPatty::create(game(), g.clip, varovaZadi::GrillScreen::slotX(column),
                                                 varovaZadi::GrillScreen::slotY(row), false);
    g.patties.push_back(patty);
    patty->setState(varovaZadi::BurgerPatty::State::OnGrill);
    patty->spotOnGrillX = column;
    patty->spotOnGrillY = row;
    patty->bottomTime = bottom;
    patty->topTime = top;
    g.grillArray[static_cast<size_t>(row)][static_cast<size_t>(column)] = patty;
    patty->updateBurgerGraphic();
    return patty;
  }
  // A patty resting in the cooked stack.
  std::shared_ptr<varovaZadi::BurgerPatty> pattyInStack(double total = 2600) {
    varovaZadi::GrillScreen& g = grill();
    auto patty = varovaZadi::BurgerPatty::create(
        game(), g.cookedStack, 0, -varovaZadi::GrillScreen::cookedStackSpacing * static_cast<double>(g.cookedArray.size()),
        false);
    g.patties.push_back(patty);
    patty->setState(varovaZadi::BurgerPatty::State::InCookedStack);
    patty->bottomTime = total / 2;
    patty->topTime = total / 2;
    patty->updateBurgerGraphic();
    g.addToCookedStack(patty);
    return patty;
  }

  // Puts a piece on top of the counter's burger where it would have landed,
  // its left edge at burger x; a topping of a kind with alignment looks
  // takes the look for where it lies.
  void stackOnBurger(const std::shared_ptr<varovaZadi::BurgerPart>& part, double x) {
    varovaZadi::Burger& b = burger();
    const double height = b.getNextHeight();
    part->clip->setPosition(x, part->type == "bun_heel" && b.parts.empty() ? 0 : -height - part->padding);
    b.addPart(part);
  }
  void stackTopping(const std::string& tag, double x) {
    auto piece = varovaZadi::BurgerTopping::create(game(), tag, burger().clip, 0, 0, false);
    stackOnBurger(piece, x);
    if (piece->hasAlignFrames) piece->clip->gotoAndStop(burger().alignmentFrameFor(*piece));
    piece->onBurger = true;
  }
  // A patty of that cook total, from the cooked stack onto the burger.
  std::shared_ptr<varovaZadi::BurgerPatty> stackPatty(double total, double x) {
    auto patty = pattyInStack(total);
    grill().removeFromCookedStack(patty.get());
    burger().clip->addChild(patty->clip);
    patty->clip->setScale(varovaZadi::BuildScreen::toppingScale);
    patty->clipWidth = varovaZadi::BurgerPatty::clipNormalWidth * varovaZadi::BuildScreen::toppingScale;
    stackOnBurger(patty, x);
    return patty;
  }

  // The centre of a display object in stage points, where a player presses it.
  rt::Point centreOf(const rt::DisplayObject& object) {
    return const_cast<rt::DisplayObject&>(object).getBounds(&h.headless.stage()).centre();
  }
  // Presses at a point, moves to another in a few steps and lets go there.
  void dragFrom(rt::Point from, rt::Point to, int steps = 4) {
    driver().pressAt(from);
    for (int i = 1; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      driver().moveTo({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    driver().releaseAt(to);
  }
  // The order's ticket as the counter leaves it: written, frozen and hanging
  // on the hanger.
  std::shared_ptr<varovaZadi::Ticket> ticketFor(int customer) {
    auto ticket = game().ticketManager->addTicket(customer);
    for (int i = 0; i < static_cast<int>(ticket->order.size()); ++i) ticket->drawTicketDetails(i);
    h.stepUntil([&] { return !ticket->isMoving; }, 30);
    ticket->finishDrawingTicket();
    return ticket;
  }
  // Takes a ticket by its peg and lets go of it at a point of the game's
  // stage (the tray's spot lies at (148, 328)), in a few steps.
  void dropTicket(const varovaZadi::Ticket& ticket, rt::Point at) {
    dragFrom(ticket.clip->localToGlobal({0, 0}), ticket.clip->parent()->localToGlobal(at), 2);
  }
  void tap(rt::Point at) {
    driver().pressAt(at);
    driver().releaseAt(at);
  }

  // With TOLVENNA_SHOT_DIR set, writes the stage as it is drawn to a PNG
  // of that name there, for a person to look at.
  void shootIfAsked(const std::string& name) {
    const char* dir = std::getenv("TOLVENNA_SHOT_DIR");
    if (dir == nullptr) return;
    std::string error;
    rt::RenderSystem* system = shotRenderSystem();
    ASSERT_TRUE(system);
    rt::Stage& stage = h.headless.stage();
    rt::FrameSurface frame(stage.stageWidth(), stage.stageHeight());
    system->renderer().setQuality(rt::RenderQuality::High);
    frame.render(stage, system->renderer(), 0x000000);
    ASSERT_TRUE(frame.writePng(std::string(dir) + "/" + name + ".png", &error)) << error;
  }

  GameHarness h;
};

}  // namespace testsupport
