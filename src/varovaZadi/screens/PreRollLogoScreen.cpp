/*
 * Plays one logo clip at its own frame rate and hands over when it ends. setupScreen builds the
 * clip and listens to its frames, updateScreen waits for reachedEnd, and endScreen opens what
 * follows and removes this screen. The frame rate belongs to the whole stage, so both ways out,
 * the normal end and an early destroy, put it back.
 */
#include "varovaZadi/screens/PreRollLogoScreen.h"

#include "clips/frontend/FrontEndSymbols.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/Platform.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/ServiceMetrics.h"

namespace varovaZadi {

PreRollLogoScreen::PreRollLogoScreen(GameModule& game, Settings s) : gameObj(game), settings(std::move(s)) {}

PreRollLogoScreen::~PreRollLogoScreen() { destroy(); }

void PreRollLogoScreen::setupScreen() {
  // Builds at most once: a second call keeps the running clip, and a destroyed screen stays down.
  if (clip || destroyed_) return;
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerFrontEndSymbols(library);
  clip = library.createClip(settings.symbol);
  // On the module's own root, above the scaled layers.
  gameObj.addChild(clip);
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { updateScreen(); }, this);
  if (auto btn = clip->getChildByName("btn")) {
    btn->addEventListener(rt::events::kClick, [this](rt::Event&) { clickScreen(); }, this);
  }
  setFrameRate(settings.frameRate);
  if (gameObj.metrics) gameObj.metrics->trackCustomMetric(settings.metric, "PreGame", false);
}

void PreRollLogoScreen::updateScreen() {
  if (ended_ || !clip || !reachedEnd()) return;
  // Set before endScreen, so the hand-over cannot run twice and destroy knows the frame rate is
  // already restored.
  ended_ = true;
  setFrameRate(NORMAL_FRAME_RATE);
  endScreen();
}

bool PreRollLogoScreen::reachedEnd() { return clip->currentFrame() == clip->totalFrames(); }

void PreRollLogoScreen::endScreen() {
  if (settings.next) (gameObj.*settings.next)();
  // Comes last, after the next screen is open, because the removal may end this object.
  if (settings.remove) (gameObj.*settings.remove)();
}

void PreRollLogoScreen::clickScreen() {
  // Only checked http and https pages open, in the browser.
  if (gameObj.platform) gameObj.platform->links.open(settings.url);
  if (gameObj.metrics) gameObj.metrics->trackCustomMetric(settings.trackingName, "LogoLinks", false);
}

void PreRollLogoScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (!clip) return;
  // A screen torn down before its end still leaves the stage at the normal rate.
  if (!ended_) setFrameRate(NORMAL_FRAME_RATE);
  if (auto btn = clip->getChildByName("btn")) btn->removeListenersOf(this);
  clip->removeListenersOf(this);
  clip->removeFromParent();
  clip.reset();
}

void PreRollLogoScreen::setFrameRate(double fps) {
  if (rt::Stage* stage = gameObj.gameHost()) stage->setFrameRate(fps);
}

}  // namespace varovaZadi
