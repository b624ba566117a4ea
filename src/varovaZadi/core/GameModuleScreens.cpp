#include "api/utils/Tracer.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/GameModuleParts.h"
#include "varovaZadi/core/MenuScreenHost.h"

namespace varovaZadi {

namespace {

// Makes a screen into its field only when none is shown.
template <class T, class... Args>
void showOnce(std::unique_ptr<T>& field, GameModule& game, Args&&... args) {
  if (field) return;
  field = std::make_unique<T>(game, std::forward<Args>(args)...);
}

}  // namespace

void GameModule::showSplashScreen(bool useIris) {
  if (menuScreens) menuScreens->removeScreen(END_OF_DAY);
  removeMenuScreen();
  isPaused = false;
  wasPaused = false;
  showOnce(splashScreen, *this, useIris);
}

void GameModule::removeSplashScreen() { release(splashScreen); }

void GameModule::showIntroScreen() { showOnce(introScreen, *this); }
void GameModule::removeIntroScreen() { release(introScreen); }

void GameModule::showStartDayScreen() { showOnce(startDayScreen, *this); }

void GameModule::removeStartDayScreen() {
  release(startDayScreen);
  if (controls) controls->resetKeyFocus();
  runGarbageCollection();
}

void GameModule::showNewCustomerScreen() { showOnce(newCustomerScreen, *this); }
void GameModule::removeNewCustomerScreen() { release(newCustomerScreen); }
void GameModule::showNewToppingScreen() { showOnce(newToppingScreen, *this); }
void GameModule::removeNewToppingScreen() { release(newToppingScreen); }
void GameModule::showPayDayScreen() { showOnce(paydayScreen, *this); }
void GameModule::removePayDayScreen() { release(paydayScreen); }
void GameModule::showParadeScreen(bool fromButton) { showOnce(paradeScreen, *this, fromButton); }
void GameModule::removeParadeScreen() { release(paradeScreen); }
void GameModule::showLobbyEditorScreen() { showOnce(lobbyEditorScreen, *this); }

void GameModule::removeLobbyEditorScreen() {
  release(lobbyEditorScreen);
  runGarbageCollection();
}

void GameModule::showMiniGameScreen(const std::string& forceGame) {
  if (miniGameScreen) return;
  removeGame();
  if (menuScreens) menuScreens->removeScreen(END_OF_DAY);
  showOnce(miniGameScreen, *this, forceGame);
}

void GameModule::removeMiniGameScreen() { release(miniGameScreen); }

void GameModule::showLoadingScreen() { showOnce(loadingScreen, *this); }
void GameModule::removeLoadingScreen() { release(loadingScreen); }
void GameModule::showSponsorLogoScreen() { showOnce(sponsorLogoScreen, *this); }
void GameModule::removeSponsorLogoScreen() { release(sponsorLogoScreen); }
void GameModule::showLicenseLogoScreen() { showOnce(licenseLogoScreen, *this); }
void GameModule::removeLicenseLogoScreen() { release(licenseLogoScreen); }
void GameModule::showQuarrowLogoScreen() { showOnce(quarrowLogoScreen, *this); }
void GameModule::removeQuarrowLogoScreen() { release(quarrowLogoScreen); }

void GameModule::showStartDayPanel() {
  rt::PropertyBag params;
  params.set("showAd", false);
  if (userData && userData->playedALevel) {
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
  showSplashScreen(true);
}

}  // namespace varovaZadi
