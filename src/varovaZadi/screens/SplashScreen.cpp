/*
 * Builds the title screen from a single clip, wires its buttons by path and then runs it from one
 * per-frame handler. That handler drifts the clouds, polls for the promotion icons and watches the
 * iris, whose frame position decides when the screen ends. Pressing play just starts the iris
 * closing; the hand-over to the slot screen follows when the iris reaches its last frame. Button
 * and frame listeners are held in one store, so the hand-over and the teardown can each drop them
 * together.
 */
#include "varovaZadi/screens/SplashScreen.h"

#include <algorithm>
#include <cctype>

#include "api/utils/Tracer.h"
#include "clips/frontend/FrontEndSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/Platform.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/MenuScreenHost.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/utils/APIHelper.h"
#include "varovaZadi/utils/AppPromoLoader.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

using api::Tracer;

SplashScreen::SplashScreen(GameModule& game, bool withIris) : gameObj(game), useIris(withIris) {
  // The user data must exist before this screen is made; the sound manager, stage and API helper
  // may be null and are checked.
  gameObj.userData->closeSaveSlot();

  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerFrontEndSymbols(library);
  clip = library.createClip("splashScreenMC");
  clip->setScale(screenScale);

  if (auto iris = clip->child<rt::Clip>("iris")) {
    // Without the iris effect the clip rests on its open frame. It must not rest on its last
    // frame, because animateScreen takes that as the signal to leave.
    if (useIris) {
      iris->gotoAndPlay("irisin");
    } else {
      iris->gotoAndStop("open");
    }
    // The iris lies in the same clip as the buttons, so it and its children are kept from taking
    // presses meant for them.
    iris->setMouseEnabled(false);
    iris->setMouseChildren(false);
  }
  if (gameObj.gameStage) gameObj.gameStage->addChild(clip);

  press("play_btn", [this] { clickStart(); });
  if (gameObj.soundManager) gameObj.soundManager->switchMusic("title");
  listeners_.on(clip, rt::events::kEnterFrame, [this] { animateScreen(); });

  // The settings panel.
  press("settings_btn", [this] { clickSettings(); });
  if (auto settings = partOf(clip, "settings")) settings->setVisible(false);
  press("settings.achievements_btn", [this] {
    if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  });
  press("settings.leaderboard_btn", [this] {
    if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  });
  press("settings.back_btn", [this] { clickBack(); });
  showMuteState();
  press("settings.mute_btn", [this] { clickMute(); });
  press("settings.unmute_btn", [this] { clickUnmute(); });
  if (auto restore = partOf(clip, "settings.restorepanel")) restore->setVisible(false);
  press("settings.restorepanel.back_btn", [this] { closeRestorePanel(); });
  if (auto version = partOf<rt::TextField>(clip, "settings.version_txt")) {
    rt::TextFormat format = version->format();
    format.bold = true;
    version->setFormat(format);
    version->setText(gameObj.apiHelper ? gameObj.apiHelper->gameVersion : "");
  }
  // The index is captured by value, so each of the four buttons reports its own digit, 1 to 4,
  // after the loop has ended.
  for (int i = 1; i <= 4; ++i) {
    press("settings.cheat" + std::to_string(i), [this, i] { clickCheatButton(i); });
  }
  // Without achievements both buttons are hidden and the logo is shown in their place; with them
  // it is the other way round.
  const bool achievements = gameObj.apiHelper && gameObj.apiHelper->hasAchievements();
  for (const char* name : {"settings.achievements_btn", "settings.leaderboard_btn"}) {
    if (auto b = partOf(clip, name)) b->setVisible(achievements);
  }
  if (auto logo = partOf(clip, "settings.logo")) logo->setVisible(!achievements);

  if (auto quality = partOf(clip, "settings.quality_panel")) quality->setVisible(true);
  // A lower-cased copy is compared, so "LOW" and "Low" both select the low button, while any other
  // setting shows as high. The cast to unsigned char matters because tolower is undefined for
  // negative values.
  std::string quality = gameObj.defaultQuality;
  std::transform(quality.begin(), quality.end(), quality.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (quality != "low") Tracer::log("(default is " + gameObj.defaultQuality + ")");
  showQuality(quality == "low");
  press("settings.quality_panel.low_btn", [this] { clickQuality(true); });
  press("settings.quality_panel.high_btn", [this] { clickQuality(false); });

  press("moregames_btn", [this] { clickMoreGames(); });
  setupPromo();
  if (auto more = partOf(clip, "moregamesMC")) more->setVisible(false);
  press("moregamesMC.close_btn", [this] { clickCloseMoreGames(); });
}

SplashScreen::~SplashScreen() { destroy(); }

// Reacts when the button goes down, not on a full click. A path that can't be wired is logged and
// skipped, so one absent part does not stop the rest of the screen from being set up.
void SplashScreen::press(const std::string& path, std::function<void()> handler) {
  if (!listeners_.on(partOf(clip, path), rt::events::kMouseDown, std::move(handler))) {
    Tracer::error("Title screen: no " + path);
  }
}

void SplashScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  // The promotion buttons are removed while their holders in the clip still exist; the clip is let
  // go last.
  cleanupPromo();
  listeners_.clear();
  if (clip) clip->removeFromParent();
  clip.reset();
}

void SplashScreen::animateScreen() {
  if (!clip) return;
  if (auto clouds = clip->getChildByName("clouds")) {
    // With the default values the clouds move 2 to the left each frame. On reaching -218 - 1460 =
    // -1678 they jump right by 1460, back to -218. Adding the width, instead of setting the start
    // position, keeps any overshoot, so the drift stays even at other speeds.
    clouds->setX(clouds->x() - cloudSpeed);
    if (clouds->x() <= cloudStartX - cloudWidth) clouds->setX(clouds->x() + cloudWidth);
  }
  if (isPollingPromos) checkForPromos();
  auto iris = clip->child<rt::Clip>("iris");
  if (iris && iris->currentFrame() == iris->totalFrames()) closeSplashScreen();
}

void SplashScreen::clickStart() {
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  if (auto iris = clip ? clip->child<rt::Clip>("iris") : nullptr) iris->gotoAndPlay("irisout");
}

void SplashScreen::closeSplashScreen() {
  // Once only: the hand-over ends this screen.
  if (destroyed_) return;
  // Listeners go first, so no later frame can start a second hand-over. The removal call comes
  // last because it may end this object, and no member is touched after it.
  listeners_.clear();
  if (gameObj.menuScreens) gameObj.menuScreens->showScreen(GameModule::SLOT_SELECT);
  gameObj.removeSplashScreen();
}

void SplashScreen::clickSettings() {
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  // A half-entered cheat sequence is forgotten each time the panel is opened.
  hitWhichCheat = 0;
  if (auto settings = partOf(clip, "settings")) settings->setVisible(true);
}

void SplashScreen::clickBack() {
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  if (auto settings = partOf(clip, "settings")) settings->setVisible(false);
}

// Reads the state back from the sound manager and shows the one button that applies, so it must
// run after a change. With no sound manager the mute button shows.
void SplashScreen::showMuteState() {
  const bool muted = gameObj.soundManager && gameObj.soundManager->isMute;
  if (auto b = partOf(clip, "settings.mute_btn")) b->setVisible(!muted);
  if (auto b = partOf(clip, "settings.unmute_btn")) b->setVisible(muted);
}

void SplashScreen::clickMute() {
  if (gameObj.soundManager) gameObj.soundManager->muteSound();
  showMuteState();
}

void SplashScreen::clickUnmute() {
  if (gameObj.soundManager) gameObj.soundManager->unmuteSound();
  showMuteState();
  // Played after unmuting so that the click can be heard.
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
}

// Frame 1 marks the chosen button and frame 2 the other, so the two are always set as a pair.
void SplashScreen::showQuality(bool low) {
  if (auto b = partOf<rt::Clip>(clip, "settings.quality_panel.low_btn")) b->gotoAndStop(low ? 1 : 2);
  if (auto b = partOf<rt::Clip>(clip, "settings.quality_panel.high_btn")) b->gotoAndStop(low ? 2 : 1);
}

void SplashScreen::clickQuality(bool lowChosen) {
  // The high choice is the stage's "medium": the best look that keeps the frame rate.
  gameObj.setDefaultStageQuality(lowChosen ? "low" : "medium");
  showQuality(lowChosen);
}

void SplashScreen::clickCheatButton(int which) {
  // The counter is both the number of correct presses so far and the index of the next expected
  // digit. Pressing 1, 3, 2, 4, 4 takes it through 1, 2, 3, 4 to 5. A wrong digit puts it back to
  // 0 and is not itself counted as a new start: after 1, 1 the sequence must begin again.
  // Resetting at 5 keeps the index within the array.
  hitWhichCheat = which == CHEAT_SEQUENCE[hitWhichCheat] ? hitWhichCheat + 1 : 0;
  if (hitWhichCheat < 5) return;
  hitWhichCheat = 0;
  gameObj.isCheatMode = !gameObj.isCheatMode;
  if (gameObj.soundManager) {
    gameObj.soundManager->playSound(gameObj.isCheatMode ? "customer_overjoyed.wav" : "customer_pissed.wav");
  }
}

void SplashScreen::clickMoreGames() {
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  // No embedded web view here: the page opens in the browser, through the
  // opener that lets only http and https links through.
  const std::string url = moreGamesURL + "?platform=" + moreGamesPlatform;
  if (gameObj.platform == nullptr || !gameObj.platform->links.open(url)) {
    Tracer::error("More Games Overlay Error: could not open " + url);
  }
}

void SplashScreen::clickCloseMoreGames() {
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  if (auto more = partOf(clip, "moregamesMC")) more->setVisible(false);
}

void SplashScreen::closeRestorePanel() {
  if (auto restore = partOf(clip, "settings.restorepanel")) restore->setVisible(false);
}

// Looked up afresh at each use, never stored here. The helper owns the loader, so callers must
// accept null and not delete it.
AppPromoLoader* SplashScreen::promoLoader() const {
  return gameObj.apiHelper ? gameObj.apiHelper->promoLoader.get() : nullptr;
}

void SplashScreen::setupPromo() {
  AppPromoLoader* loader = promoLoader();
  if (loader) {
    // The loader numbers its promotions from 1, the array from 0.
    for (int i = 0; i < 3; ++i) loader->setDefaultPromoURL(i + 1, promoDefaultURLs[i]);
  }
  // Holders and label stay hidden until the icons are attached, so no empty frames show while they
  // load.
  for (const char* name : {"promo1", "promo2", "promo3", "promolabel"}) {
    if (auto holder = partOf(clip, name)) holder->setVisible(false);
  }
  if (auto label = partOf(clip, "promolabel")) {
    label->setMouseEnabled(false);
    if (auto c = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(label)) c->setMouseChildren(false);
  }
  if (!loader) return;
  loader->loadPromoButtonImages();
  isPollingPromos = true;
}

void SplashScreen::checkForPromos() {
  AppPromoLoader* loader = promoLoader();
  if (!loader) {
    isPollingPromos = false;
    return;
  }
  // Not ready yet: polling stays on and the next frame asks again.
  if (!loader->areAllIconsAvailable()) return;
  // The icons are in: poll no more, whether they attach or not.
  isPollingPromos = false;
  for (int i = 1; i <= 3; ++i) {
    auto holder = partOf<rt::DisplayObjectContainer>(clip, "promo" + std::to_string(i));
    if (!holder) {
      Tracer::error("Error attaching promos: no holder promo" + std::to_string(i));
      // Leaving here keeps all the holders hidden; buttons already attached are taken off later by
      // cleanupPromo.
      return;
    }
    loader->showPromoButton(i, *holder, 0, 0, 1);
  }
  for (const char* name : {"promo1", "promo2", "promo3", "promolabel"}) {
    if (auto holder = partOf(clip, name)) holder->setVisible(true);
  }
  Tracer::log("Promos attached to the Splash Screen");
}

void SplashScreen::cleanupPromo() {
  isPollingPromos = false;
  if (AppPromoLoader* loader = promoLoader()) loader->removePromoButtons();
}

}  // namespace varovaZadi
