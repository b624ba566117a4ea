/*
 * Plays a clip from its first frame and watches the playhead on each enter-frame event until it
 * stands on LAST_FRAME. Skipping only moves the playhead there, so a watched and a skipped run
 * both end in checkFrame. That branch sets up the game and then has this screen removed.
 */
#include "varovaZadi/screens/IntroScreen.h"

#include "clips/frontend/FrontEndSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/ServiceMetrics.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"

namespace varovaZadi {

IntroScreen::IntroScreen(GameModule& game) : gameObj(game) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerFrontEndSymbols(library);
  clip = library.createClip("introMC");
  if (gameObj.gameStage) gameObj.gameStage->addChild(clip);
  clip->setPosition(320, 240);
  clip->props().set("characterFrame", gameObj.userData->whichCharacter == "dwight" ? 1 : 2);
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { checkFrame(); }, this);
  clip->gotoAndPlay(1);
  if (auto skip = clip->getChildByName("skip_btn")) {
    skip->addEventListener(rt::events::kClick, [this](rt::Event&) { clickSkip(); }, this);
  }
  if (gameObj.soundManager) gameObj.soundManager->switchMusic("build");
}

IntroScreen::~IntroScreen() { destroy(); }

void IntroScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (!clip) return;
  // The listeners capture a raw this, so they go before the clip is released, in case something
  // else still holds it.
  if (auto skip = clip->getChildByName("skip_btn")) skip->removeListenersOf(this);
  clip->removeListenersOf(this);
  clip->removeFromParent();
  clip.reset();
}

void IntroScreen::checkFrame() {
  if (ended_ || !clip) return;
  if (clip->currentFrame() == LAST_FRAME) {
    // Set before the calls below, so a frame event or click arriving during the handover returns
    // at once.
    ended_ = true;
    if (gameObj.metrics) gameObj.metrics->trackCustomMetric(didSkip ? "SkippedIntro" : "WatchedIntro", "Screens", false);
    clip->removeListenersOf(this);
    gameObj.setupGame();
    // Removal may end this object's life, so no member is touched after it.
    gameObj.removeIntroScreen();
  } else if (clip->currentFrame() == GRILL_MUSIC_FRAME) {
    if (gameObj.soundManager) gameObj.soundManager->switchMusic("grill");
  }
}

void IntroScreen::clickSkip() {
  if (ended_ || didSkip || !clip) return;
  didSkip = true;
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  clip->gotoAndStop(LAST_FRAME);
}

}  // namespace varovaZadi
