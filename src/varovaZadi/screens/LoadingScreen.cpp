/*
 * Drives a progress bar from a clip's enter-frame events and then starts the game, either at once
 * or through a button. While the clip stands on LOADING_FRAME the bar chases the loaded fraction;
 * when it is full, the closing animation plays. The clip's last frame leads to showPlayButton, and
 * from there clickPlayButton initializes the module and removes this screen.
 */
#include "varovaZadi/screens/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "api/assets/SmartButton.h"
#include "clips/frontend/FrontEndSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/ServiceMetrics.h"

namespace varovaZadi {

namespace {

void showPercent(rt::Clip& clip, double fraction) {
  auto field = clip.find<rt::TextField>("loader_bar.percent_txt");
  if (field) field->setText(std::to_string(static_cast<int>(std::floor(fraction * 100 + 0.5))) + "%");
}

}  // namespace

LoadingScreen::LoadingScreen(GameModule& game) : gameObj(game) {
  if (gameObj.metrics) gameObj.metrics->trackCustomMetric("LoadingScreen", "PreGame", false);
  setupScreen();
}

LoadingScreen::~LoadingScreen() { destroy(); }

double LoadingScreen::loadedFraction(double loaded, double total) {
  // A download of unknown or no size counts as complete: the program is here.
  if (!(total > 0)) return 1;
  return std::clamp(loaded / total, 0.0, 1.0);
}

void LoadingScreen::setupScreen() {
  if (clip || destroyed_) return;
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerFrontEndSymbols(library);
  clip = library.createClip("loadingMC");
  gameObj.addChild(clip);
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { updateScreen(); }, this);
  showPercent(*clip, 0);
  api::SmartButton::Settings settings;
  settings.label = "Play!";
  settings.size = "large";
  settings.eventLabel = "clickPlayBtn";
  settings.fixedWidth = 120;
  playButton = api::SmartButton::make(settings);
  playButton->setPosition(252, 379);
  playButton->setVisible(false);
  playButton->addEventListener("clickPlayBtn", [this](rt::Event&) { clickPlayButton(); }, this);
  clip->addChild(playButton);
}

void LoadingScreen::updateScreen() {
  if (!clip || didShowPlayButton) return;
  if (clip->currentFrame() == LOADING_FRAME) {
    auto bar = clip->getChildByName("loader_bar");
    if (!bar) return;
    const double p = loadedFraction(bytesLoaded, bytesTotal);
    // The bar's own position serves as the stored progress, turned back into a fraction here.
    const double b = (bar->x() - startProgressX) / progressDistance;
    double shown;
    // Limits forward movement to maxSpeed per frame. With everything loaded and the bar at 26, ten
    // steps of 50 bring it to 526; the 44 left then fit in one step, which lands exactly on 570.
    // The first step shows 50 / 544, or 9%.
    if ((p - b) * progressDistance <= maxSpeed) {
      bar->setX(startProgressX + p * progressDistance);
      shown = p;
    } else {
      bar->setX(bar->x() + maxSpeed);
      shown = (bar->x() - startProgressX) / progressDistance;
    }
    showPercent(*clip, shown);
    if (bar->x() >= startProgressX + progressDistance) {
      bar->setX(2000);
      clip->gotoAndPlay("animout");
    }
  } else if (clip->currentFrame() == clip->totalFrames()) {
    showPlayButton();
  }
}

void LoadingScreen::showPlayButton() {
  if (didShowPlayButton) return;
  // Set first because clickPlayButton may destroy this screen; it also stops updateScreen from
  // acting again.
  didShowPlayButton = true;
  if (shouldAutoPlay) {
    clickPlayButton();
  } else if (playButton) {
    playButton->setVisible(true);
  }
}

void LoadingScreen::clickPlayButton() {
  if (destroyed_) return;
  gameObj.initializeModule();
  // Comes last, since the module has to be initialized while this screen is still there to make
  // the call.
  gameObj.removeLoadingScreen();
}

void LoadingScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (playButton) {
    // Both listeners hold a raw this, so they are detached before the button and clip are let go.
    playButton->removeListenersOf(this);
    playButton->removeFromParent();
    playButton->destroy();
    playButton.reset();
  }
  if (clip) {
    clip->removeListenersOf(this);
    clip->removeFromParent();
    clip.reset();
  }
}

}  // namespace varovaZadi
