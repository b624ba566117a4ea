#include "SoakBot.h"

#include <algorithm>

#include "api/assets/MenuScreen.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/FurnitureItem.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/screens/IntroScreen.h"
#include "varovaZadi/screens/LobbyEditorScreen.h"
#include "varovaZadi/screens/MiniGameScreen.h"

namespace soak {

using varovaZadi::GameModule;

namespace {

// Frames a player waits at most for what follows a press: long enough for
// every slide, fade and walk the game has, short of the day's length.
constexpr int SHORT_WAIT = 300;
constexpr int LONG_WAIT = 3000;

}  // namespace

SoakBot::SoakBot(testsupport::GameHarness& harness, Options options)
    : h(harness),
      options_(options),
      rng_(options.seed * 0x9e3779b97f4a7c15ULL + 1),
      bot_(harness),
      arcade_(harness, [this](int n) { return pick(n); }) {}

bool SoakBot::fail(const std::string& what) {
  if (where.empty()) where = what;
  return false;
}

bool SoakBot::startNewGame() {
  if (!driver().waitFor("play_btn", "enabled", SHORT_WAIT) || !driver().click("play_btn")) return fail("play_btn");
  if (!driver().waitFor("slot1MC.new_btn", "enabled", SHORT_WAIT) ||
      !driver().waitFor("<slotSelectMC>.slots", "stopped", SHORT_WAIT) || !driver().click("slot1MC.new_btn")) {
    return fail("slot1MC.new_btn");
  }
  const std::string worker = pick(2) ? "loretta_panel.select_btn" : "dwight_panel.select_btn";
  if (!driver().waitFor("<slotSelectMC>.character", "stopped", SHORT_WAIT) || !driver().click(worker)) {
    return fail(worker);
  }
  if (!waitUntil("the intro", [&] { return game().introScreen != nullptr; }, SHORT_WAIT)) return false;
  if (!waitUntil("the intro's end", [&] { return game().introScreen == nullptr; },
                 varovaZadi::IntroScreen::LAST_FRAME + 30)) {
    return false;
  }
  return waitUntil("the first day's lobby", [&] { return bot_.onShow("order"); }, 900);
}

bool SoakBot::dayOver() { return h.open(GameModule::END_OF_DAY) > 0; }

bool SoakBot::playDay(DayFigures& figures) {
  varovaZadi::UserData& user = *game().userData;
  figures.day = user.getDay();
  for (;;) {
    bool quit = false;
    const bool served = figures.day == 1 ? firstDay(figures) : (intoTheDay() && serveCustomers(figures, quit));
    if (!served) return false;
    if (!quit) break;
    // Back from the title the day starts over from its panel.
    ++figures.quits;
    figures.served = 0;
    figures.gradeSum = 0;
    if (!betweenDays()) return false;
  }
  figures.score = user.getTotalPoints();
  figures.tips = user.getTipsTotal();
  if (!throughTallyAndArcade()) return false;
  figures.rank = user.getRank();
  return betweenDays();
}

// The first day's lesson, a step at a time as the teacher asks, then the
// day's second customer without help.
bool SoakBot::firstDay(DayFigures& figures) {
  const auto step = [&](int n) { return game().training && game().trainingStep == n; };
  if (!bot_.goTo("grill") || !bot_.goTo("build") || !bot_.goTo("order")) return fail("the lesson's tour of the stations");
  if (!bot_.customerAtCounter(900) || !driver().click(bot_.takeOrderButton())) return fail("the lesson's first customer");
  if (!bot_.settled("takeOrder", 60) || !bot_.settled("order", 2000)) return fail("the lesson's first order");
  if (game().ticketManager->tickets.empty()) return fail("the lesson's ticket");
  std::shared_ptr<varovaZadi::Ticket> ticket = game().ticketManager->tickets.front();
  if (!bot_.carryTicket(*ticket, bot_.rail()) || !bot_.goTo("grill") || !bot_.carryTicket(*ticket, bot_.hanger())) {
    return fail("the lesson's ticket to the rail and back");
  }
  auto patty = bot_.layPatty(0, 0);
  if (!patty) return fail("the lesson's patty");
  bot_.tap(bot_.centreOf(*patty->clip));
  if (!waitUntil("the lesson's first side", [&] { return step(13); }, 1000) || !bot_.flip(*patty)) return false;
  if (!waitUntil("the lesson's second side", [&] { return step(15); }, 1000) || !bot_.toCookedStack(*patty)) {
    return false;
  }
  if (!bot_.goTo("build")) return fail("the lesson's build station");
  for (const auto& entry : ticket->order) {
    if (!bot_.addToBurger(entry.tag, patty)) return fail("the lesson's " + entry.tag);
  }
  if (!waitUntil("the lesson's tray", [&] { return bot_.burger().trayClip && !bot_.burger().animatingTrayIn; }, 120) ||
      !bot_.serve(*ticket)) {
    return fail("the lesson's hand-over");
  }
  figures.gradeSum += game().giveOrderScreen->grade.useForTipScore;
  ++figures.served;
  if (!bot_.settled("build", 900) || !bot_.goTo("order")) return fail("the lesson's end");
  bool quit = false;
  return serveCustomers(figures, quit);
}

// Every customer of the day, each order taken, grilled, built and handed
// over before the next is taken, until the tally opens. With `quit` set the
// bot left the day for the title and came back to its panel.
bool SoakBot::serveCustomers(DayFigures& figures, bool& quit) {
  const int day = game().userData->getDay();
  const bool menuDay = day > 1 && day >= lastMenuDay_ + 7;
  // One day in eight or so is left for the title after one of its orders.
  int quitAt = day > 1 && chance(8) ? 1 + pick(6) : 0;
  for (int guard = 0; guard < 200; ++guard) {
    if (dayOver()) return true;
    if (!bot_.onShow("order")) {
      if (!game().hud) {
        if (!waitUntil("the tally", [&] { return dayOver(); }, SHORT_WAIT)) return false;
        continue;
      }
      if (chance(4)) pressDuringFade();
      if (!bot_.goTo("order")) return fail("the lobby");
    }
    if (!waitUntil("a customer at the counter or the day's end",
                   [&] { return dayOver() || !bot_.takeOrderButton().empty(); }, LONG_WAIT * 2)) {
      return false;
    }
    if (dayOver()) return true;
    auto ticket = bot_.takeOrder();
    if (!ticket) return fail("an order taken at the counter");
    if (menuDay && lastMenuDay_ != day) {
      lastMenuDay_ = day;
      if (!browseInfoMenu()) return false;
    }
    if (quitAt > 0 && --quitAt == 0) {
      quit = true;
      return quitAndContinue();
    }
    if (chance(5)) dropTicketAstray(*ticket);
    if (!serveOne(ticket, figures)) return false;
  }
  return fail("the day's end after 200 orders");
}

bool SoakBot::serveOne(const std::shared_ptr<varovaZadi::Ticket>& ticket, DayFigures& figures) {
  std::vector<int> levels;
  for (const auto& entry : ticket->order) {
    if (entry.cookLevel) levels.push_back(*entry.cookLevel);
  }
  if (!bot_.goTo("grill")) return fail("the grill");
  auto patties = bot_.grillPatties(levels);
  if (patties.size() != levels.size()) return fail("the order's patties");
  if (chance(4)) pressDuringFade();
  if (!bot_.goTo("build")) return fail("the build station");
  if (chance(5)) dropToppingAstray();
  if (!bot_.build(ticket->order, patties)) return fail("the order's burger");
  if (!bot_.serve(*ticket)) return fail("the hand-over");
  figures.gradeSum += game().giveOrderScreen->grade.useForTipScore;
  ++figures.served;
  // The counter sends the player on by itself: to the next order, or to the
  // lobby, whose day may end.
  return waitUntil("the way back from the counter",
                   [&] { return dayOver() || (game().hud && game().hud->currentStationName() != "giveOrder" &&
                                              !game().hud->duringTransition()); },
                   900);
}

// From the tally through the arcade (a game for each ticket held) and
// whatever the day start shows, to the next day's panel.
bool SoakBot::throughTallyAndArcade() {
  if (!h.clickButton(GameModule::END_OF_DAY, "clickContinue")) return fail("the tally's Continue");
  // A game for every ticket held, however many: each must begin or the
  // arcade lead on within the wait.
  const auto onThePanel = [&] { return h.open(GameModule::START_DAY_PANEL) == 1 && !game().miniGameScreen; };
  while (!onThePanel()) {
    const int games = arcade_.gamesStarted;
    if (!waitUntil("the next day's panel, through the arcade",
                   [&] {
                     arcade_.work();
                     return onThePanel() || arcade_.gamesStarted != games;
                   },
                   LONG_WAIT)) {
      return false;
    }
  }
  return true;
}

// On the start-of-day panel: both shops, the lobby editor, as a player
// with money to spend does.
bool SoakBot::betweenDays() {
  if (!waitUntil("the start-of-day panel", [&] { return h.open(GameModule::START_DAY_PANEL) == 1; }, LONG_WAIT)) {
    return false;
  }
  tapWhilePanelSlides();
  if (!shop(GameModule::FURNI_SHOP_SCREEN, "clickFurniShop", "furniShopMC", true)) return false;
  if (!shop(GameModule::UPGRADE_SCREEN, "clickUpgradeShop", "upgradeShopMC", false)) return false;
  return decorate();
}

// Continue on the panel, through the day start's chain, to the lobby.
bool SoakBot::intoTheDay() {
  tapWhilePanelSlides();
  if (!h.clickButton(GameModule::START_DAY_PANEL, "clickContinue")) return fail("the panel's Continue");
  if (!waitUntil("the day's first tick", [&] { return game().controls && game().controls->gameplayTimer > 0; },
                 LONG_WAIT)) {
    return false;
  }
  return waitUntil("the day's lobby", [&] { return bot_.onShow("order"); }, 900);
}

// Into a shop when its button is on, everything affordable bought a few at
// a time page by page, and out again.
bool SoakBot::shop(const std::string& label, const std::string& button, const std::string& clip, bool confirm) {
  if (!h.clickButton(GameModule::START_DAY_PANEL, button, 30)) return true;  // not open yet on this day
  if (!waitUntil(label, [&] { return h.open(label) == 1; }, SHORT_WAIT)) return false;
  const std::string panels = "<" + clip + ">.panels";
  int budget = 1 + pick(3);
  for (int page = 0; page < 20; ++page) {
    if (!driver().waitFor(panels, "stopped", SHORT_WAIT)) return fail(panels + " stopped");
    for (int panel = 1; panel <= 6 && budget > 0; ++panel) {
      const std::string path = "<" + clip + ">.panel" + std::to_string(panel);
      if (!driver().expect(path + ".purchase_btn", "enabled") || chance(3)) continue;
      if (!driver().click(path + ".purchase_btn")) return fail(path + ".purchase_btn");
      if (confirm) {
        const std::string yes = path + ".confirm.yes_btn";
        if (!driver().waitFor(yes, "enabled", SHORT_WAIT) || !driver().click(yes)) return fail(yes);
      }
      --budget;
      ++tally.bought;
      if (!driver().waitFor(panels, "stopped", SHORT_WAIT)) return fail(panels + " stopped");
    }
    const std::string next = "<" + clip + ">.next_btn";
    if (budget == 0 || !driver().expect(next, "enabled")) break;
    if (!driver().click(next)) return fail(next);
  }
  if (!h.clickButton(label, "clickBackToGame")) return fail(label + "'s Leave Shop");
  return waitUntil("the panel after " + label,
                   [&] { return h.open(label) == 0 && h.open(GameModule::START_DAY_PANEL) == 1; }, SHORT_WAIT);
}

// Into the lobby editor when its button is on: a piece or two out of the
// drawer, each dragged to a spot picked at random (which may be taken, off
// the grids or the put-away zone), then DONE.
bool SoakBot::decorate() {
  if (!h.clickButton(GameModule::START_DAY_PANEL, "clickEditLobby", 30)) return true;
  if (!waitUntil("the lobby editor", [&] { return game().lobbyEditorScreen != nullptr; }, SHORT_WAIT)) return false;
  varovaZadi::LobbyEditorScreen& editor = *game().lobbyEditorScreen;
  for (int piece = 0, pieces = 1 + pick(2); piece < pieces; ++piece) {
    if (!driver().waitFor("lobbyEditorScreen.inventory_btn", "enabled", SHORT_WAIT) ||
        !driver().click("lobbyEditorScreen.inventory_btn")) {
      return fail("lobbyEditorScreen.inventory_btn");
    }
    if (!waitUntil("the editor's drawer", [&] { return editor.drawer.isOpen(); }, 60)) return false;
    std::vector<int> cards;
    for (int panel = 1; panel <= varovaZadi::LobbyEditorScreen::panelsPerSet; ++panel) {
      // The panel takes the press for its card.
      if (driver().expect("lobbyEditorScreen.inventory.panels.panel" + std::to_string(panel), "enabled") &&
          driver().expect("lobbyEditorScreen.inventory.panels.panel" + std::to_string(panel) + ".card", "visible")) {
        cards.push_back(panel);
      }
    }
    if (cards.empty()) {
      if (!driver().click("lobbyEditorScreen.inventory_btn")) return fail("the drawer closed");
      break;
    }
    const size_t before = editor.furniItems.size();
    const std::string card =
        "lobbyEditorScreen.inventory.panels.panel" + std::to_string(cards[static_cast<size_t>(pick(static_cast<int>(cards.size())))]) + ".card";
    if (!driver().click(card)) return fail(card);
    const auto shut = [&] { return !editor.drawer.takesItems() && !editor.drawer.isClosing(); };
    if (!h.stepUntil(shut, 60)) {
      // A piece with no room left for it stays in stock, the drawer open
      // with its warning: the player closes the drawer.
      if (!driver().click("lobbyEditorScreen.inventory_btn") || !waitUntil("the drawer to close", shut, 60)) {
        return fail("the drawer closed over a piece with no room");
      }
      continue;
    }
    // A wallpaper or a flooring goes up at once.
    if (editor.furniItems.size() <= before || !editor.furniItems.back()->clip) continue;
    const rt::Point from = bot_.centreOf(*editor.furniItems.back()->clip);
    const rt::Point to = editor.clip->localToGlobal({60.0 + pick(520), 20.0 + pick(420)});
    bot_.drag(from, to, 6);
    ++tally.placed;
    h.step(2);
  }
  if (!driver().waitFor("lobbyEditorScreen.backtogame_btn", "enabled", SHORT_WAIT) ||
      !driver().click("lobbyEditorScreen.backtogame_btn")) {
    return fail("lobbyEditorScreen.backtogame_btn");
  }
  return waitUntil("the panel after the editor",
                   [&] { return !game().lobbyEditorScreen && h.open(GameModule::START_DAY_PANEL) == 1; }, SHORT_WAIT);
}

bool SoakBot::openMainMenu() {
  if (!driver().waitFor("menu_btn", "enabled", SHORT_WAIT) || !driver().click("menu_btn")) return fail("menu_btn");
  return waitUntil("the info menu", [&] {
    api::MenuScreen* frame = h.menus().frame(GameModule::MAIN_MENU);
    return frame && !frame->isEasing();
  }, SHORT_WAIT);
}

// Every page of the info menu once, then back to the day where it stood.
bool SoakBot::browseInfoMenu() {
  if (!openMainMenu()) return false;
  ++tally.menuVisits;
  for (const char* page : {"clickCustomers", "clickMedals", "clickHelp", "clickCredits", "clickInfo"}) {
    if (!h.clickButton(GameModule::MAIN_MENU, page)) return fail(std::string("the info menu's ") + page);
    h.step(10 + pick(40));
  }
  if (!h.clickButton(GameModule::MAIN_MENU, "clickBackToGame")) return fail("the info menu's Back to Game");
  return waitUntil("the day again", [&] { return h.open(GameModule::MAIN_MENU) == 0 && !game().isPaused; },
                   SHORT_WAIT);
}

// QUIT in the info menu, YES, then PLAY and the slot's own card, back to its
// start-of-day panel.
bool SoakBot::quitAndContinue() {
  if (!openMainMenu()) return false;
  ++tally.quits;
  if (!h.clickButton(GameModule::MAIN_MENU, "clickQuit")) return fail("the info menu's QUIT");
  const std::string yes = "confirmquit.yes_btn";
  if (!driver().waitFor(yes, "enabled", SHORT_WAIT) || !driver().click(yes)) return fail(yes);
  if (!driver().waitFor("play_btn", "enabled", LONG_WAIT) || !driver().click("play_btn")) return fail("the title's PLAY");
  if (!driver().waitFor("<slotSelectMC>.slots", "stopped", SHORT_WAIT) ||
      !driver().waitFor("slot1MC.select_btn", "enabled", SHORT_WAIT) || !driver().click("slot1MC.select_btn")) {
    return fail("slot1MC.select_btn");
  }
  return true;
}

// A tap or two on the middle of the stage while the station fade runs.
void SoakBot::pressDuringFade() {
  const std::string stations[] = {"grill_btn", "build_btn", "order_btn"};
  const std::string& button = stations[pick(3)];
  if (!driver().expect(button, "enabled") || !driver().click(button)) return;
  ++tally.slips;
  for (int i = 0, taps = 1 + pick(2); i < taps && game().hud && game().hud->duringTransition(); ++i) {
    bot_.tap(bot_.design(100.0 + pick(440), 120.0 + pick(280)));
    h.step(1 + pick(4));
  }
  h.stepUntil([&] { return !game().hud || !game().hud->duringTransition(); }, SHORT_WAIT);
}

// A press while the start-of-day panel still slides in, where its buttons
// wait to be enabled.
void SoakBot::tapWhilePanelSlides() {
  api::MenuScreen* panel = h.menus().frame(GameModule::START_DAY_PANEL);
  if (!panel || !panel->isEasing() || !chance(3)) return;
  ++tally.slips;
  bot_.tap(bot_.design(120.0 + pick(400), 100.0 + pick(300)));
}

// The ticket let go over the lobby's floor, away from the rail, the hanger
// and the tray; it goes back where it hung.
void SoakBot::dropTicketAstray(varovaZadi::Ticket& ticket) {
  ++tally.slips;
  bot_.carryTicket(ticket, bot_.design(160.0 + pick(200), 330.0 + pick(100)));
}

// A topping taken from its tray and let go at the station's left edge, far
// from the burger.
void SoakBot::dropToppingAstray() {
  auto control = driver().find("build.lettuce_btn");
  if (!control) return;
  ++tally.slips;
  bot_.drag(bot_.centreOf(*control), bot_.design(20, 120.0 + pick(200)));
  h.step(30);
}

}  // namespace soak
