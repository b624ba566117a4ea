/*
 * Shows the panel between days and carries the player's choice to the next screen. The constructor
 * fills the board and starts the slide-in; the frame handler then enables the buttons, skips the
 * advert frame and acts at the clip's last frame. A press does not change screen at once: it
 * stores the action and plays the closing run, and dispatch reads that action when the run ends.
 * Listeners are registered under this panel's pointer, which lets destroy find and remove them.
 */
#include "varovaZadi/screens/StartDayPanel.h"

#include <algorithm>
#include <string_view>

#include "api/utils/StringUtility.h"
#include "api/utils/Tracer.h"
#include "clips/dayend/DayEndSymbols.h"
#include "clips/hud/HudSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/DayStartChain.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/MenuScreenHost.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/GameData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/CounterBackdrop.h"
#include "varovaZadi/screens/ParadeLineup.h"
#include "varovaZadi/screens/PremiumStorePopup.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

namespace {

const char* const BUTTON_EVENTS[] = {"clickUpgradeShop", "clickFurniShop", "clickEditLobby",
                                     "clickContinue",    "clickQuit",      "clickParade"};

// A field the clip does not have is passed over in silence, so the board can be filled without
// checking each one.
void setText(const rt::ClipPtr& clip, const std::string& path, const std::string& text) {
  if (auto field = partOf<rt::TextField>(clip, path)) field->setText(text);
}

void playFrom(const rt::ClipPtr& clip, const std::string& path, const std::string& label) {
  if (auto part = partOf<rt::Clip>(clip, path)) part->gotoAndPlay(label);
}

}  // namespace

StartDayPanel::StartDayPanel(GameModule& game, Container screenContainer, const rt::PropertyBag& params)
    : gameObj(game),
      container(std::move(screenContainer)),
      stopFrame(art::dayend::PANEL_STOP),
      adFrame(art::dayend::PANEL_AD),
      shouldShowAd(params.flag("showAd")),
      shouldShowClickaway(params.flag("showClickaway")) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerDayEndSymbols(library);
  clip = library.createClip("startDayPanelMC");
  if (container) container->addChild(clip);
  createBackdrop();
  drawBoard();
  const std::pair<const char*, Action> events[] = {
      {"clickUpgradeShop", Action::upgrade}, {"clickFurniShop", Action::furniShop}, {"clickEditLobby", Action::lobbyEditor},
      {"clickContinue", Action::continueDay}, {"clickQuit", Action::quit},        {"clickParade", Action::parade},
  };
  // The buttons arrive as named events on the container, not as clicks on the clip. The table
  // turns each name into an action, and all of them share the one path through press.
  if (container) {
    for (const auto& [event, which] : events) {
      container->addEventListener(event, [this, which = which](rt::Event&) { press(which); }, this);
    }
  }
  for (const char* name : CHEAT_BUTTONS) {
    auto button = partOf(clip, name);
    if (!button) continue;
    // The handler is attached in either mode; outside cheat mode the button is merely hidden.
    button->addEventListener(rt::events::kClick, [this, name](rt::Event&) { clickMiniGame(name); }, this);
    if (!gameObj.isCheatMode) button->setVisible(false);
  }
  // Both stay at their defaults without user data. They decide which optional buttons updateScreen
  // enables: upgrades need an available bonus, decorating needs something in the furniture
  // inventory.
  if (const UserData* user = gameObj.userData.get()) {
    shouldEnableUpgradeShop = !user->getAvailableBonuses().empty();
    shouldEnableEditLobby = !user->furniInventory.empty();
  }
  clip->gotoAndPlay(1);
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { updateScreen(); }, this);
  if (gameObj.soundManager) {
    gameObj.soundManager->switchMusic("none");
    gameObj.soundManager->playSound("trayslide.wav");
  }
  for (const char* advert : {"clickawayMC", "clickaway_btn"}) {
    if (auto part = partOf(clip, advert)) part->setVisible(false);
  }
  // Until the lobby has been decorated once, a hint points at its button.
  if (gameObj.userData && !gameObj.userData->hasTrainedDecorate && shouldEnableEditLobby && gameObj.badgeOverlay) {
    registerHudSymbols(library);
    trainingClip = library.createClip("trainingMC");
    if (trainingClip) {
      // The hint ignores the mouse so that it cannot block the button it points at. It sits on the
      // badge overlay, not in the panel's clip, so removing the clip does not take it away and
      // removeDecorateHint has to.
      trainingClip->setMouseEnabled(false);
      trainingClip->setMouseChildren(false);
      gameObj.badgeOverlay->addChild(trainingClip);
      trainingClip->gotoAndStop("decorate");
    }
  }
  const int floats = getFloatsInParade();
  const int seen = gameObj.userData ? gameObj.userData->seenFloatsInParade : 0;
  api::Tracer::debug("Floats in the parade: " + std::to_string(floats) + ", seen: " + std::to_string(seen));
  if (auto tip = partOf<rt::Clip>(clip, "paradetip")) {
    // The tip appears when the parade has grown: with 3 floats now and 2 seen it shows, with 3 and
    // 3 it stays hidden. The seen count is only read here.
    tip->setVisible(floats > seen);
    if (floats > seen) tip->gotoAndPlay("show");
  }
  // The game has no premium store, so its tab never shows.
  if (auto bonus = partOf<rt::Clip>(clip, "bonus")) {
    bonus->gotoAndPlay("show");
    bonus->setVisible(false);
  }
  if (auto store = partOf(clip, "bonus.inside.store_btn")) {
    store->addEventListener(rt::events::kClick, [this](rt::Event&) { clickStore(); }, this);
  }
}

void StartDayPanel::clickStore() {
  if (pressed_) return;
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  removeDecorateHint();
  storePopup.show();
}

StartDayPanel::~StartDayPanel() { destroy(); }

void StartDayPanel::drawBoard() {
  const UserData* user = gameObj.userData.get();
  if (!user) return;
  auto board = partOf<rt::DisplayObjectContainer>(clip, "board");
  if (board && gameObj.gameData) {
    rankText = gameObj.gameData->getTextSheet("large", user->getRank());
    if (rankText) {
      // Centres the number on x = 105 whatever its width: a picture 60 wide is placed at 75, one
      // 100 wide at 55.
      rankText->setPosition(105 - rankText->width() / 2, 74);
      board->addChild(rankText);
    }
  }
  setText(clip, "board.ranktitle_txt", user->getRankTitle());
  // Clamped so that a negative remainder reads as 0.
  setText(clip, "board.nextrank_txt", api::StringUtility::addCommasToNumber(std::max(0, user->getPointsUntilNextRank())));
  setText(clip, "board.tips_txt", user->getTipsTotalText());
  setText(clip, "board.payday_txt", user->getPaydayMessage());
}

void StartDayPanel::createBackdrop() {
  // Any earlier picture is released first, so a repeated call does not stack backdrops.
  releasePicture(backdropBitmap);
  backdropBitmap = addCounterBackdrop(gameObj, partOf<rt::DisplayObjectContainer>(clip, "backdrop_holder"), -20);
}

// A float counts once if at least one of its riders has ever ordered: riders with order totals 0,
// 0 and 4 make one float, and all zeros make none. Returns 0 when the user data or the customer
// roster is absent.
int StartDayPanel::getFloatsInParade() const {
  const UserData* user = gameObj.userData.get();
  const CustomerData* roster = gameObj.customerData.get();
  if (!user || !roster) return 0;
  // The floats the parade counts, each with its riders as the parade seats them.
  int floats = 0;
  for (const ParadeGroupRow& row : ParadeLineup::rows()) {
    // The string view makes the search compare the text of the keys, not their addresses.
    if (std::find(std::begin(ParadeLineup::COUNTED_FLOATS), std::end(ParadeLineup::COUNTED_FLOATS),
                  std::string_view(row.key)) == std::end(ParadeLineup::COUNTED_FLOATS)) {
      continue;
    }
    const bool rides = std::any_of(row.members.begin(), row.members.end(), [&](const char* rider) {
      return user->getCustomerTotalOrders(roster->getCustomerIndex(rider)) > 0;
    });
    if (rides) floats += 1;
  }
  return floats;
}

void StartDayPanel::updateScreen() {
  if (!clip) return;
  const int frame = clip->currentFrame();
  // One frame before the stop the buttons become usable. The check on pressed_ keeps them from
  // being enabled again once the panel is on its way out.
  if (frame == stopFrame - 1 && !pressed_) {
    std::vector<std::string> strip{"Continue >", "Furniture Shop", "View Parade"};
    if (shouldEnableUpgradeShop) strip.emplace_back("Upgrade Shop");
    if (shouldEnableEditLobby) strip.emplace_back("Decorate Lobby");
    if (gameObj.menuScreens) gameObj.menuScreens->enableButtonsOf(GameModule::START_DAY_PANEL, strip);
  } else if (frame == adFrame) {
    // Adverts are switched off: the closing run goes straight on.
    clip->gotoAndPlay(adFrame + 1);
  } else if (frame == clip->totalFrames()) {
    // The listener is removed before the action runs, so it runs once. Dispatch stays last because
    // it may lead to this panel being removed.
    clip->removeEventListener(rt::events::kEnterFrame, this);
    if (gameObj.soundManager) gameObj.soundManager->restoreSoundAfterAd();
    dispatch();
  }
}

void StartDayPanel::press(Action which) {
  // The first press wins; later ones are ignored while the panel slides out.
  if (pressed_ || !clip) return;
  pressed_ = true;
  action = which;
  if (which == Action::lobbyEditor) {
    // Choosing the lobby editor counts as having learnt it, so the hint is not made for later
    // panels that see this flag.
    if (gameObj.userData) gameObj.userData->hasTrainedDecorate = true;
    removeDecorateHint();
  }
  clip->gotoAndPlay("hide");
  playFrom(clip, "fader", "quickfadeout");
  if (gameObj.soundManager) gameObj.soundManager->playSound("trayslide.wav");
  // Its click is heard though the popup never opens.
  storePopup.close();
  for (const char* part : {"paradetip", "bonus"}) {
    if (auto c = partOf<rt::Clip>(clip, part)) c->gotoAndStop(1);
  }
  if (gameObj.menuScreens) {
    // Buttons are switched off before the transition starts, so none can be used during the slide.
    gameObj.menuScreens->disableAllButtons();
    gameObj.menuScreens->transitionScreenOut(GameModule::START_DAY_PANEL);
  }
}

void StartDayPanel::clickMiniGame(const std::string& buttonName) {
  if (pressed_) return;
  // The part before the first underscore names the mini-game: "abc_btn" would give "abc", and a
  // name with no underscore is used whole. It is set before press because dispatch passes it on
  // later.
  whichMinigame = buttonName.substr(0, buttonName.find('_'));
  press(Action::miniGame);
}

void StartDayPanel::dispatch() {
  GameModule& game = gameObj;
  switch (action) {
    // Quitting returns here and so skips the removal below. The other actions open their next
    // screen first and remove this panel afterwards.
    case Action::quit: game.quitToTitle(); return;
    case Action::continueDay: DayStartChain::showFrom(game, DayStartStep::parade); break;
    case Action::upgrade: game.showUpgradeScreen(); break;
    case Action::furniShop: game.showFurniShopScreen(); break;
    case Action::lobbyEditor: game.showLobbyEditorScreen(); break;
    case Action::miniGame: game.showMiniGameScreen(whichMinigame); break;
    case Action::parade: game.showParadeScreen(true); break;
  }
  game.removeStartDayPanel();
}

void StartDayPanel::removeDecorateHint() {
  if (!trainingClip) return;
  trainingClip->removeFromParent();
  trainingClip.reset();
}

// Runs from the destructor too, so it must cope with being called twice: the pointers are checked,
// and with the clip gone it stops early. Parts inside the clip are found by path, so their
// listeners have to be removed before the clip is reset.
void StartDayPanel::destroy() {
  removeDecorateHint();
  storePopup.destroy();
  if (auto store = partOf(clip, "bonus.inside.store_btn")) store->removeListenersOf(this);
  releasePicture(rankText);
  releasePicture(backdropBitmap);
  // The container is shared and may outlive this panel, and its handlers hold a pointer to the
  // panel, so they must not stay behind.
  if (container) container->removeListenersOf(this);
  if (!clip) return;
  for (const char* name : CHEAT_BUTTONS) {
    if (auto button = partOf(clip, name)) button->removeListenersOf(this);
  }
  clip->removeListenersOf(this);
  clip->removeFromParent();
  clip.reset();
}

}  // namespace varovaZadi
