#include "api/QuarrowAPI.h"

#include "api/assets/MenuScreen.h"
#include "api/assets/Scoreboard.h"
#include "api/utils/Tracer.h"
#include "runtime/platform/Analytics.h"
#include "runtime/platform/LinkOpener.h"

namespace api {

QuarrowAPI::QuarrowAPI(GameRoot* root, std::shared_ptr<rt::DisplayObjectContainer> menuContainer, double width,
                       double height, rt::LinkOpener& links, rt::Analytics& analytics)
    : gameRoot(root),
      container(std::move(menuContainer)),
      gameWidth(width),
      gameHeight(height),
      links_(links),
      analytics_(analytics) {
  initAPI();
}

QuarrowAPI::~QuarrowAPI() {
  // Torn down while everything here still stands: hosted screens may call
  // back into the library from their destroy().
  removeScoreboard();
  std::vector<std::shared_ptr<MenuScreen>> open = std::move(screenSet);
  screenSet.clear();
  for (const auto& s : open) s->destroy();
}

void QuarrowAPI::initAPI() { debugTrace("API Initialized"); }

void QuarrowAPI::debugTrace(const std::string& msg) const { Tracer::debug("[Quarrow API]: " + msg); }

void QuarrowAPI::initMetrova(double gameNumber, const std::string& textId, const std::string& /*key*/) {
  useMetrova = true;
  metrovaGameNumber_ = gameNumber;
  metrovaTextId_ = textId;
}

void QuarrowAPI::trackCustomMetric(const std::string& label, const std::string& group, bool unique) {
  if (useMetrova) analytics_.customMetric(label, group, unique);
}

void QuarrowAPI::trackLevelMetric(const std::string& label, int level, const std::string& type, double value) {
  if (!useMetrova) return;
  if (type == "counter") {
    analytics_.levelCounter(label, level);
  } else if (type == "average") {
    analytics_.levelAverage(label, level, value);
  } else if (type == "ranged") {
    analytics_.levelRanged(label, level, value);
  }
}

void QuarrowAPI::trackHeatMap(const std::string& label, const std::string& group, double x, double y) {
  if (useMetrova) analytics_.heatMap(label, group, x, y);
}

void QuarrowAPI::trackStartPlay() {
  if (useMetrova) analytics_.startPlay();
}

void QuarrowAPI::trackingForceSend() {
  if (useMetrova) analytics_.forceSend();
}

bool QuarrowAPI::goToLink(const std::string& url, const std::string& trackingName,
                          const std::string& trackingCategory) {
  // The analytics client has no link opener of its own: a tracked link is
  // a metric plus the same checked opening.
  if (useMetrova) analytics_.customMetric(trackingName, trackingCategory, false);
  return links_.open(url);
}

void QuarrowAPI::initMuteListeners(rt::EventDispatcher& soundManager) {
  // Either side may go first at shutdown: the listeners ask whether this
  // object still lives instead of it reaching back into the sound manager.
  std::weak_ptr<bool> alive = alive_;
  soundManager.addEventListener("soundIsMuted", [this, alive](rt::Event&) {
    if (!alive.expired()) getSoundIsMuted();
  }, this);
  soundManager.addEventListener("soundIsNotMuted", [this, alive](rt::Event&) {
    if (!alive.expired()) getSoundIsNotMuted();
  }, this);
}

void QuarrowAPI::setSoundMute() {
  dispatchEvent("muteSound", true);
  isMuted = true;
}

void QuarrowAPI::setSoundUnmute() {
  dispatchEvent("unmuteSound", true);
  isMuted = false;
}

void QuarrowAPI::showScoreboard(const std::string& scoreTableName, std::function<void()> closeCallback,
                                bool submitScore, bool requireName, bool showPlace, const std::string& playerName,
                                double playerScore) {
  if (scoreboard_) {
    debugTrace("Scoreboard Already Existed, Remove.");
    removeScoreboard();
    if (!submitScore) return;
  }
  scoreboard_ = std::make_unique<Scoreboard>(*this, scoreTableName, std::move(closeCallback), submitScore,
                                             requireName, showPlace, playerName, playerScore);
}

void QuarrowAPI::removeScoreboard() {
  if (!scoreboard_) return;
  // Forgotten before it is torn down, so a close callback that opens a new
  // board is not undone.
  std::unique_ptr<Scoreboard> board = std::move(scoreboard_);
  board->destroy();
}

}  // namespace api
