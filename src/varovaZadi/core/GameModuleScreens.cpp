/*
 * Opens and closes the game module's screens by two routes. Most screens are owned fields: make
 * builds one where none is held, and release destroys it and empties the field. The start-of-day
 * panel, upgrade, furniture shop and main menu go by label through menuScreens, which may be null
 * and is tested before use. The main menu also pauses the game, with isPaused and wasPaused
 * carrying the pause state from opening to closing. The save notice follows neither route: one
 * clip is kept and replayed.
 */
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/GameModuleParts.h"
#include "varovaZadi/core/MenuScreenHost.h"
#include "clips/dayend/DayEndSymbols.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

void GameModule::showSplashScreen(bool useIris) {
  if (menuScreens) menuScreens->removeScreen(END_OF_DAY);
  removeMenuScreen();
  // removeMenuScreen has just copied wasPaused into isPaused, so the flags are cleared after it.
  // Clearing wasPaused too keeps a later menu removal from bringing an old pause back.
  isPaused = false;
  wasPaused = false;
  splashScreen.make(useIris);
}

void GameModule::removeSplashScreen() { splashScreen.release(); }

void GameModule::showIntroScreen() { introScreen.make(); }
void GameModule::removeIntroScreen() { introScreen.release(); }

void GameModule::showStartDayScreen() { startDayScreen.make(); }

void GameModule::removeStartDayScreen() {
  startDayScreen.release();
  if (controls) controls->resetKeyFocus();
  // Once a day, with yesterday gone and today's lobby made: art that two
  // days in a row did not use goes, so a long career holds what its
  // recent days draw rather than every customer and prize game it has met.
  rt::SymbolLibrary::shared().releaseUnused();
  runGarbageCollection();
}

void GameModule::showNewCustomerScreen() { newCustomerScreen.make(); }
void GameModule::removeNewCustomerScreen() { newCustomerScreen.release(); }
void GameModule::showNewToppingScreen() { newToppingScreen.make(); }
void GameModule::removeNewToppingScreen() { newToppingScreen.release(); }
void GameModule::showPayDayScreen() { paydayScreen.make(); }
void GameModule::removePayDayScreen() { paydayScreen.release(); }
// While a parade screen is held, make returns that one and fromButton has no effect.
void GameModule::showParadeScreen(bool fromButton) { paradeScreen.make(fromButton); }
void GameModule::removeParadeScreen() { paradeScreen.release(); }
void GameModule::showLobbyEditorScreen() { lobbyEditorScreen.make(); }

void GameModule::removeLobbyEditorScreen() {
  lobbyEditorScreen.release();
  runGarbageCollection();
}

void GameModule::showMiniGameScreen(const std::string& forceGame) {
  // make would not build a second screen anyway, but without this return a repeated call would
  // still tear down the game and close the end-of-day screen.
  if (miniGameScreen) return;
  removeGame();
  if (menuScreens) menuScreens->removeScreen(END_OF_DAY);
  miniGameScreen.make(forceGame);
}

void GameModule::removeMiniGameScreen() { miniGameScreen.release(); }

void GameModule::showSaveNotice() {
  if (!badgeOverlay) return;
  // An empty saveNotice gives null here, and that is what sends the first call on to build the
  // clip.
  auto notice = std::dynamic_pointer_cast<rt::Clip>(saveNotice);
  if (!notice) {
    rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
    registerDayEndSymbols(library);
    notice = library.createClip("saveNoticeMC");
    // saveNotice is still unset at this point, so a later call tries again.
    if (!notice) return;
    notice->setName("savenotice");
    notice->setPosition(320, 70);
    notice->setMouseEnabled(false);
    notice->setMouseChildren(false);
    // Gone once it has faded, so it never covers a later screen.
    notice->addEventListener(
        rt::events::kEnterFrame,
        [clip = notice.get()](rt::Event&) {
          // The raw pointer keeps the clip's own listener from owning the clip. Removal takes it
          // off the overlay, while saveNotice still holds it for the next save.
          if (clip->currentFrame() == clip->totalFrames()) clip->removeFromParent();
        },
        this);
    saveNotice = notice;
  }
  // A reused clip may have left the overlay after fading, so it is added again, and playback
  // restarts from "show" even when the last notice is still fading.
  badgeOverlay->addChild(notice);
  notice->gotoAndPlay("show");
}

void GameModule::showLoadingScreen() { loadingScreen.make(); }
void GameModule::removeLoadingScreen() { loadingScreen.release(); }
void GameModule::showSponsorLogoScreen() { sponsorLogoScreen.make(); }
void GameModule::removeSponsorLogoScreen() { sponsorLogoScreen.release(); }
void GameModule::showLicenseLogoScreen() { licenseLogoScreen.make(); }
void GameModule::removeLicenseLogoScreen() { licenseLogoScreen.release(); }
void GameModule::showQuarrowLogoScreen() { quarrowLogoScreen.make(); }
void GameModule::removeQuarrowLogoScreen() { quarrowLogoScreen.release(); }

void GameModule::showStartDayPanel() {
  rt::PropertyBag params;
  params.set("showAd", false);
  if (userData && userData->playedALevel) {
    // With a level played, day 4 sets showAd to true, while day 3 leaves it false and sets
    // showClickaway. Before any level is played, showAd stays false and showClickaway is not set.
    if (userData->currentDay > 3) {
      params.set("showAd", true);
    } else {
      params.set("showClickaway", true);
    }
  }
  if (menuScreens) menuScreens->showScreen(START_DAY_PANEL, params);
}

void GameModule::removeStartDayPanel() {
  if (menuScreens) menuScreens->removeScreen(START_DAY_PANEL);
}

void GameModule::showUpgradeScreen() {
  if (menuScreens) menuScreens->showScreen(UPGRADE_SCREEN);
}

void GameModule::removeUpgradeScreen() {
  if (menuScreens) menuScreens->removeScreen(UPGRADE_SCREEN);
}

void GameModule::showFurniShopScreen() {
  if (menuScreens) menuScreens->showScreen(FURNI_SHOP_SCREEN);
}

void GameModule::removeFurniShopScreen() {
  if (menuScreens) menuScreens->removeScreen(FURNI_SHOP_SCREEN);
}

void GameModule::showMenuScreen() {
  isShowingMenu = true;
  // Saved before the pause is set, so that closing the menu resumes a running game but leaves an
  // already paused one paused.
  wasPaused = isPaused;
  isPaused = true;
  if (menuScreens) menuScreens->showScreen(MAIN_MENU);
}

void GameModule::removeMenuScreen() {
  isShowingMenu = false;
  isPaused = wasPaused;
  if (menuScreens) menuScreens->removeScreen(MAIN_MENU);
}

void GameModule::quitToTitle() {
  removeUpgradeScreen();
  removeFurniShopScreen();
  removeStartDayPanel();
  removeMenuScreen();
  removeGame();
  // Comes last because it clears the pause flags once the menu and the game are gone. It also
  // closes the end-of-day screen, which the calls above leave out.
  showSplashScreen(true);
}

}  // namespace varovaZadi
