/*
 * Runs the pause menu: it takes the game stage out of the display, shows one page at a time and
 * puts the stage back on closing. The container's events lead to the click handlers, and those for
 * pages go through setSection(), which also updates the title and reports the visit. Quitting
 * first asks through a confirmation panel, while going back to the game closes at once. Both ways
 * out meet in closeMainMenuScreen(), and destroy() repeats the restoring steps in case the menu
 * was removed some other way.
 */
#include "varovaZadi/screens/MainMenuScreen.h"

#include "api/assets/SmartButton.h"
#include "clips/menu/MenuSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/GameModuleParts.h"
#include "varovaZadi/core/MenuScreenHost.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/MenuBadgesPage.h"
#include "varovaZadi/screens/MenuCreditsPage.h"
#include "varovaZadi/screens/MenuCustomersPage.h"
#include "varovaZadi/screens/MenuHelpPage.h"
#include "varovaZadi/screens/MenuInfoPage.h"
#include "varovaZadi/screens/MenuRules.h"
#include "varovaZadi/utils/APIHelper.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

namespace {
// Names of the page clips inside the menu clip; setSection() is given the same words, so the two
// must match.
const char* const PAGES[] = {"info", "customers", "medals", "help", "credits"};
}  // namespace

MainMenuScreen::MainMenuScreen(GameModule& game, Container screenContainer, const rt::PropertyBag&)
    : gameObj(game), container(std::move(screenContainer)) {
  // Out of the display while the menu is open: neither drawn nor touched.
  if (gameObj.gameStage) gameObj.gameStage->removeFromParent();
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerMenuSymbols(library);
  clip = library.createClip(art::menu::MAIN_MENU_CLIP);
  if (clip) clip->setName("mainmenuMC");
  if (container && clip) container->addChild(clip);
  const std::pair<const char*, void (MainMenuScreen::*)()> events[] = {
      {"clickInfo", &MainMenuScreen::clickInfo},         {"clickCustomers", &MainMenuScreen::clickCustomers},
      {"clickMedals", &MainMenuScreen::clickMedals},     {"clickHelp", &MainMenuScreen::clickHelp},
      {"clickCredits", &MainMenuScreen::clickCredits},   {"clickBackToGame", &MainMenuScreen::clickBackToGame},
      {"clickQuit", &MainMenuScreen::clickQuit},
  };
  if (container) {
    for (const auto& [event, handler] : events) {
      // The member pointer is copied into the listener, because the events table is gone once the
      // constructor returns. Passing this as owner lets destroy() remove the listeners together.
      container->addEventListener(event, [this, handler = handler](rt::Event&) { (this->*handler)(); }, this);
    }
  }
  // These three pages are built at once; the customers and medals pages wait for their first
  // click.
  info_ = std::make_unique<MenuInfoPage>(gameObj, partOf<rt::Clip>(clip, "info"));
  help_ = std::make_unique<MenuHelpPage>(gameObj, partOf<rt::Clip>(clip, "help"));
  credits_ = std::make_unique<MenuCreditsPage>(gameObj, partOf<rt::Clip>(clip, "credits"));
  setupConfirmQuit(true);
  setSection("info");
  if (gameObj.soundManager) gameObj.soundManager->switchMusic("none");
}

MainMenuScreen::~MainMenuScreen() { destroy(); }

void MainMenuScreen::playClick() {
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
}

void MainMenuScreen::clickInfo() {
  playClick();
  setSection("info");
}

void MainMenuScreen::clickCustomers() {
  playClick();
  // Built on the first visit and kept for later ones, so coming back finds the same page object.
  if (!hasSetupCustomers) {
    hasSetupCustomers = true;
    customers_ = std::make_unique<MenuCustomersPage>(gameObj, partOf<rt::Clip>(clip, "customers"));
  }
  setSection("customers");
}

void MainMenuScreen::clickMedals() {
  playClick();
  if (!hasSetupBadges) {
    hasSetupBadges = true;
    badges_ = std::make_unique<MenuBadgesPage>(gameObj, partOf<rt::Clip>(clip, "medals"));
  }
  setSection("medals");
}

void MainMenuScreen::clickHelp() {
  playClick();
  setSection("help");
}

void MainMenuScreen::clickCredits() {
  playClick();
  setSection("credits");
}

// Switches pages. Asking for the page already shown does nothing, so a repeated press is not
// counted as another visit. The name is stored before the title is set, because getSectionTitle()
// reads it.
void MainMenuScreen::setSection(const std::string& name) {
  if (name == currentSection || !clip) return;
  currentSection = name;
  // One page at a time, whatever was shown before.
  for (const char* page : PAGES) {
    if (auto p = partOf(clip, page)) p->setVisible(name == page);
  }
  if (gameObj.menuScreens) gameObj.menuScreens->setScreenTitle(getSectionTitle());
  if (auto fader = partOf<rt::Clip>(clip, "fader")) fader->gotoAndPlay("fadein");
  const menu::Section* section = menu::sectionNamed(name);
  // The page has already changed by now; an unknown section or a missing helper only drops the
  // metrics.
  if (!section || !gameObj.apiHelper) return;
  gameObj.apiHelper->trackCustomMetric(section->uniqueMetric, "Unique_Menu_Visits", true);
  gameObj.apiHelper->trackCustomMetric(section->totalMetric, "Total_Menu_Visits", false);
  if (name == "medals" && gameObj.userData && !gameObj.userData->hasVisitedBadgesScreen) {
    gameObj.apiHelper->trackCustomMetric("NoticedBadgesScreen", "Screens", true);
    gameObj.userData->hasVisitedBadgesScreen = true;
  }
}

std::string MainMenuScreen::getSectionTitle() const { return menu::sectionTitle(currentSection); }

// Builds the two buttons of the confirmation panel when init is true, and takes them down again
// when it is false. The second form can be repeated, since empty pointers are skipped.
void MainMenuScreen::setupConfirmQuit(bool init) {
  auto panel = partOf<rt::DisplayObjectContainer>(clip, "confirmquit");
  if (!init) {
    // Addresses of the fields, so that reset() empties the members themselves and not copies.
    for (auto* button : {&confirmYesButton, &confirmNoButton}) {
      if (!*button) continue;
      (*button)->removeListenersOf(this);
      (*button)->destroy();
      button->reset();
    }
    return;
  }
  if (!panel) return;
  const auto make = [&](const char* name, const char* words, const char* event, double x,
                        void (MainMenuScreen::*handler)()) {
    api::SmartButton::Settings s;
    s.label = words;
    s.size = "small";
    s.clickType = "button";
    s.eventLabel = event;
    s.fixedWidth = 80;
    auto button = api::SmartButton::make(s);
    button->setName(name);
    button->setPosition(x, 230);
    // The button's own event label is the event listened for, so each button reaches just the
    // handler passed with it.
    button->addEventListener(event, [this, handler](rt::Event&) { (this->*handler)(); }, this);
    panel->addChild(button);
    return button;
  };
  confirmYesButton = make("yes_btn", "YES", "clickYesQuit", 203, &MainMenuScreen::clickConfirmQuit);
  confirmNoButton = make("no_btn", "NO", "clickNoQuit", 356, &MainMenuScreen::clickCancelQuit);
}

// Shows the confirmation and disables the menu's buttons, so the page cannot be changed while the
// question is open. clickCancelQuit() undoes both.
void MainMenuScreen::clickQuit() {
  if (auto panel = partOf(clip, "confirmquit")) panel->setVisible(true);
  playClick();
  if (gameObj.menuScreens) gameObj.menuScreens->disableAllButtons();
}

void MainMenuScreen::clickCancelQuit() {
  if (auto panel = partOf(clip, "confirmquit")) panel->setVisible(false);
  playClick();
  if (gameObj.menuScreens) gameObj.menuScreens->enableButtons();
}

void MainMenuScreen::clickConfirmQuit() {
  if (auto panel = partOf(clip, "confirmquit")) panel->setVisible(false);
  playClick();
  closeMainMenuScreen(true);
}

void MainMenuScreen::clickBackToGame() {
  playClick();
  closeMainMenuScreen(false);
}

void MainMenuScreen::closeMainMenuScreen(bool quitting) {
  // One close per opening: a second press on the way out changes nothing.
  if (closing_) return;
  closing_ = true;
  // Kept in a local because removeGame() or removeMenuScreen() may delete this object, after which
  // gameObj could no longer be read.
  GameModule& game = gameObj;
  restoreGameStage();
  if (quitting) {
    // The day in progress is dropped: nothing of it is saved.
    game.removeGame();
    game.showSplashScreen();
    return;
  }
  // Needed only when play goes on; the quitting branch has returned by now.
  restoreDaySound();
  game.removeMenuScreen();
}

// Puts the game stage back into the display. It does nothing if the stage already has a parent, so
// closing and destroy() can both call it.
void MainMenuScreen::restoreGameStage() {
  GameModule& g = gameObj;
  if (!g.gameStage || !g.resizerClip || g.gameStage->parent() != nullptr) return;
  const int overlayIndex = g.gameOverlay ? g.resizerClip->getChildIndex(g.gameOverlay.get()) : -1;
  // Inserting at the overlay's index pushes the overlay up by one: with the overlay at 2, the
  // stage takes 2 and the overlay 3, so it still covers the stage. Without an overlay the stage
  // goes to the bottom.
  g.resizerClip->addChildAt(g.gameStage, overlayIndex >= 0 ? overlayIndex : 0);
}

// The active station's music, and in the lobby its furniture's music and the
// waiting customers back at what they were doing.
void MainMenuScreen::restoreDaySound() {
  if (gameObj.hud) gameObj.hud->resumeAfterMenu();
}

// Can be called more than once; the flag lets only the first call through. The pages go before the
// clip whose parts they were given.
void MainMenuScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (container) container->removeListenersOf(this);
  info_.reset();
  customers_.reset();
  badges_.reset();
  help_.reset();
  credits_.reset();
  setupConfirmQuit(false);
  // Whatever closed the menu, the day's layer is never left out of the
  // display, nor the day paused behind a menu that is gone.
  restoreGameStage();
  if (gameObj.isShowingMenu) {
    gameObj.isShowingMenu = false;
    // Goes back to the stored value instead of plain false, so a game with wasPaused set stays
    // paused after the menu.
    gameObj.isPaused = gameObj.wasPaused;
  }
  if (clip) {
    clip->removeFromParent();
    clip.reset();
  }
}

}  // namespace varovaZadi
