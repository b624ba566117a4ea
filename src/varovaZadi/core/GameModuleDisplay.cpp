#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "api/utils/Tracer.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StageFit.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/LocalStore.h"
#include "runtime/platform/Mixer.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/MenuScreenHost.h"
#include "varovaZadi/managers/SoundManager.h"

namespace varovaZadi {

namespace {

std::string lowerCase(std::string word) {
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
  return word;
}

}  // namespace

namespace {

rt::StageFit screenFit(const rt::Stage* host) {
  return rt::StageFit::forScreen(host != nullptr ? host->stageWidth() : 1024, host != nullptr ? host->stageHeight() : 768);
}

}  // namespace

bool GameModule::screensStand() const {
  if (dayObjects.anyHeld() || ownScreens.anyHeld()) return true;
  if (!menuScreens) return false;
  for (const std::string& label : menuScreens->registeredLabels()) {
    if (menuScreens->openCount(label) > 0) return true;
  }
  return false;
}

void GameModule::applyFit(const rt::StageFit& fit) {
  fit_ = fit;
  upscaleAmount = fit.scale;
  appLeftOffset = fit.leftOffset;
  appTopOffset = fit.topOffset;
  OFFSCREEN_LEFT = fit.offscreenLeft;
  OFFSCREEN_RIGHT = fit.offscreenRight;
  if (shouldUpscale && resizerClip) {
    resizerClip->setScale(upscaleAmount);
    resizerClip->setPosition(appLeftOffset, appTopOffset);
  }
  if (host_ != nullptr) host_->setContentFit(fit);
  fitBorder();
}

void GameModule::readScreenEdges() {
  if (screensStand()) return;
  const rt::StageFit own = screenFit(host_);
  if (own.offscreenLeft != OFFSCREEN_LEFT || own.offscreenRight != OFFSCREEN_RIGHT || own.scale != fit_.scale) {
    applyFit(own);
  }
}

// Every screen reads the visible edges once, when it lays itself out, and
// nothing is laid out again on a resize. So while anything stands, a new
// window shape shows the span it was laid out for, whole and letterboxed;
// the edges of the new shape are read when the next screen is built on an
// empty stage.
void OwnedList::beforeMake() { owner_.readScreenEdges(); }

void GameModule::handleResize() {
  const rt::StageFit own = screenFit(host_);
  applyFit(screensStand() ? rt::StageFit::forSpan(own.screenWidth, own.screenHeight, OFFSCREEN_LEFT, OFFSCREEN_RIGHT)
                          : own);
  const double w = own.screenWidth;
  const double h = own.screenHeight;

  const double longSide = std::max(w, h);
  const double shortSide = std::min(w, h);
  // The stored word is outside input: only a word the stage takes counts.
  const std::optional<std::string> stored = stores.open(QUALITY_STORE).getText("quality");
  if (stored && !stored->empty()) {
    api::Tracer::debug(std::string("Setting stage quality from settings: ") + *stored);
    const std::string word = lowerCase(*stored);
    if (host_ == nullptr || host_->setQuality(word)) {
      defaultQuality = word;
      return;
    }
    api::Tracer::error(std::string("Error setting stage quality: ") + "not a quality: " + *stored);
  }
  const std::string chosen = (longSide <= 1024 && shortSide < 768) ? "low" : "medium";
  defaultQuality = chosen;
  if (host_ != nullptr) host_->setQuality(chosen);
  setDefaultStageQuality(host_ != nullptr ? host_->quality() : chosen);
}

void GameModule::fitBorder() {
  auto border = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(borderOverlay);
  if (!border) return;
  // Screens may draw past the visible edges (a cloud strip, a wall reaching
  // for the widest window); the bars cover whatever the screen shows around
  // them. Each bar covers only its own pixels, so a frame whose screen needs
  // none draws nothing here.
  const rt::StageFit& fit = fit_;
  const rt::Rect shown = fit.shownArea();
  const double w = fit.screenWidth, h = fit.screenHeight;
  const struct {
    const char* name;
    rt::Rect area;  // device pixels
  } bars[] = {
      {"left", {0, 0, shown.x, h}},
      {"right", {shown.right(), 0, w - shown.right(), h}},
      {"top", {shown.x, 0, shown.width, shown.y}},
      {"bottom", {shown.x, shown.bottom(), shown.width, h - shown.bottom()}},
  };
  for (const auto& bar : bars) {
    rt::DisplayObjectPtr piece = border->getChildByName(bar.name);
    if (!piece) continue;
    // Bars are placed in the resizer's points; unfitted, it has none to cover.
    const bool needed = shouldUpscale && !bar.area.isEmpty();
    piece->setVisible(needed);
    if (!needed) continue;
    piece->setPosition(fit.toStageX(bar.area.x), fit.toStageY(bar.area.y));
    piece->setScaleX(bar.area.width / fit.scale);
    piece->setScaleY(bar.area.height / fit.scale);
  }
}

void GameModule::setDefaultStageQuality(const std::string& quality) {
  api::Tracer::debug(std::string("Set Default Stage Quality: ") + quality);
  defaultQuality = quality;
  if (host_ != nullptr) host_->setQuality(quality);
  rt::LocalStore& store = stores.open(QUALITY_STORE);
  store.set("quality", quality);
  const rt::FlushResult result = store.flush();
  if (!result.ok) api::Tracer::error(std::string("Error saving quality: ") + result.message);
}

void GameModule::handleAppDeactivate() {
  isDeactivated = true;
  if (host_ == nullptr) return;
  host_->setFrameRate(1);
  if (soundManager && !soundManager->isMute && mixer != nullptr) mixer->setGlobalVolume(0);
  host_->setQuality(host_->quality() == "high" ? "low" : "high");
}

void GameModule::handleAppActivate() {
  isDeactivated = false;
  if (host_ == nullptr) return;
  host_->setFrameRate(30);
  if (soundManager && !soundManager->isMute && mixer != nullptr) mixer->setGlobalVolume(1);
  host_->setQuality(defaultQuality);
}

void GameModule::startChugDetection() {
  currChugDuration = 0;
  chugDetecting_ = true;
  addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { chugDetection(); }, &chugDetecting_);
}

void GameModule::stopChugDetection() {
  chugDetecting_ = false;
  removeEventListener(rt::events::kEnterFrame, &chugDetecting_);
  if (chugClip) {
    chugClip->removeFromParent();
    chugClip.reset();
  }
}

void GameModule::chugDetection() {
  const int64_t now = millis();
  const int64_t interval = now - lastChugTime;
  const double rate = interval > 0 ? std::floor(1000.0 / static_cast<double>(interval) + 0.5)
                                   : std::numeric_limits<double>::infinity();
  if (rate <= minChugFramerate) {
    currChugDuration += 1;
    if (currChugDuration >= minChugDuration) {
      currOKDuration = 0;
      if (!chugClip) {
        chugClip = rt::SymbolLibrary::shared().create("chuggingMC");
        if (chugClip) {
          chugClip->setName("chuggingMC");
          chugClip->setMouseEnabled(false);
          addChild(chugClip);
        }
      }
    }
  } else {
    currChugDuration = 0;
    currOKDuration += 1;
    if (currOKDuration >= minOKDuration && chugClip) {
      chugClip->removeFromParent();
      chugClip.reset();
    }
  }
  lastChugTime = now;
}

void GameModule::setupPerspective() {
  rt::Stage* stage = host_ != nullptr ? host_ : this->stage();
  if (stage == nullptr) return;
  perspective.fieldOfView = 55;
  perspective.projectionCenter = {440, 320};
  perspective.screenWidth = stage->stageWidth();
}

}  // namespace varovaZadi
