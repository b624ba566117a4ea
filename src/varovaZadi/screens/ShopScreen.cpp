/*
 * Frames a shop around its pager: it records the visit, builds the clip, routes clicks and leaves
 * for the game or the title. A derived shop calls setupScreen with its item count and supplies
 * fillPanel; from then on the frame listener drives the pager, which calls back into
 * populatePanels when a new set is due. Purchases report through completePurchase, so the tips on
 * the sign are refreshed whether they succeed or not.
 */
#include "varovaZadi/screens/ShopScreen.h"

#include "api/utils/Tracer.h"
#include "clips/shops/ShopSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/ServiceMetrics.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

// Member pointers let the shared code set the right visited flag and call the right remove
// operation without knowing which shop it is.
const ShopScreen::Kind ShopScreen::UPGRADE_SHOP = {
    .clipName = "upgradeShopMC",
    .metric = "UpgradeShop",
    .firstVisitMetric = "NoticedUpgradeShop",
    .visited = &UserData::hasVisitedUpgradeShop,
    .removeShop = &GameModule::removeUpgradeScreen,
};
const ShopScreen::Kind ShopScreen::FURNI_SHOP = {
    .clipName = "furniShopMC",
    .metric = "FurniShop",
    .firstVisitMetric = "NoticedFurniShop",
    .visited = &UserData::hasVisitedFurniShop,
    .removeShop = &GameModule::removeFurniShopScreen,
};

ShopScreen::ShopScreen(GameModule& game, Container screenContainer, const Kind& kind)
    : gameObj(game), container(std::move(screenContainer)), kind_(kind) {
  if (gameObj.metrics) gameObj.metrics->trackCustomMetric(kind_.metric, "Screens", false);
  // The first-visit metric depends on a flag kept in the user data, so it is sent once for that
  // data and not once per screen.
  if (UserData* user = gameObj.userData.get(); user && !(user->*kind_.visited)) {
    if (gameObj.metrics) gameObj.metrics->trackCustomMetric(kind_.firstVisitMetric, "Screens", true);
    user->*kind_.visited = true;
  }
}

ShopScreen::~ShopScreen() { destroy(); }

// Reaches the pure virtual fillPanel through populatePanels, so it must not be called from this
// class's own constructor; the derived part has to exist first.
void ShopScreen::setupScreen(int itemCount) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerShopSymbols(library);
  clip = library.createClip(kind_.clipName);
  if (container && clip) container->addChild(clip);
  showTips();
  // Must come before populatePanels, which does nothing without a pager. The callback is the same
  // fill, used again at each refill.
  pager.emplace(gameObj, clip, itemCount, [this] { populatePanels(); });
  populatePanels();
  if (container) {
    container->addEventListener("clickBackToGame", [this](rt::Event&) { clickBackToGame(); }, this);
    container->addEventListener("clickQuit", [this](rt::Event&) { clickQuit(); }, this);
  }
  if (clip) {
    clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { updateScreen(); }, this);
    // The first set slides in by itself.
    if (pager->panels) pager->panels->gotoAndPlay(1);
  }
  if (gameObj.soundManager) gameObj.soundManager->switchMusic("other");
}

int ShopScreen::bankedTips() const { return gameObj.userData ? gameObj.userData->getTipsTotal() : 0; }

void ShopScreen::showTips() {
  if (!gameObj.userData) return;
  setText(clip, "tips_txt", gameObj.userData->getTipsTotalText());
}

void ShopScreen::populatePanels() {
  if (!pager) return;
  for (int p = 1; p <= ShopPager::panelsPerSet; ++p) {
    if (rt::ClipPtr panel = pager->panel(p)) fillPanel(p, panel);
  }
  pager->updatePaging();
}

bool ShopScreen::completePurchase(bool stored) {
  if (!stored) {
    api::Tracer::error("(Error Purchasing)");
    showTips();
    return false;
  }
  if (gameObj.soundManager) gameObj.soundManager->playSound("multicoin.wav");
  showTips();
  return true;
}

// The handler gets the panel's number, not a list position, because the same button serves a
// different item on each set; positionAt turns it into the position at the time of the press.
// Panels without a button at the path are passed over.
void ShopScreen::onPanelPress(const std::string& path, std::function<void(int)> handler) {
  if (!pager) return;
  for (int p = 1; p <= ShopPager::panelsPerSet; ++p) {
    listeners.on(partOf(pager->panel(p), path), rt::events::kClick, [this, p, handler] {
      if (pager && pager->standing()) handler(p);
    });
  }
}

void ShopScreen::setText(const rt::ClipPtr& panel, const std::string& path, const std::string& text) {
  if (auto field = partOf<rt::TextField>(panel, path)) field->setText(text);
}

void ShopScreen::setShown(const rt::ClipPtr& panel, const std::string& path, bool shown) {
  if (auto part = partOf(panel, path)) part->setVisible(shown);
}

void ShopScreen::updateScreen() {
  if (pager) pager->update();
}

void ShopScreen::clickNext() {
  if (pager) pager->clickNext();
}

void ShopScreen::clickPrevious() {
  if (pager) pager->clickPrevious();
}

void ShopScreen::clickBackToGame() {
  // Taken before the removal, which ends the shop; the start-of-day panel is opened first because
  // nothing can follow that last call.
  GameModule& game = gameObj;
  if (game.soundManager) game.soundManager->playSound("buttonclick.wav");
  game.showStartDayPanel();
  // This closes the shop, so nothing of it is touched afterwards.
  (game.*kind_.removeShop)();
}

void ShopScreen::clickQuit() { gameObj.quitToTitle(); }

void ShopScreen::destroy() {
  listeners.clear();
  if (pager) pager->destroy();
  if (container) container->removeListenersOf(this);
  if (!clip) return;
  clip->removeListenersOf(this);
  clip->removeFromParent();
  clip.reset();
}

}  // namespace varovaZadi
