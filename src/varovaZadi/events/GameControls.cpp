#include "varovaZadi/events/GameControls.h"

#include <cmath>
#include <limits>
#include <string>

#include "runtime/display/Event.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/Stations.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/Station.h"

namespace varovaZadi {

GameControls::GameControls(GameModule& game) : gameObj(game) {}

// The owner calls destroy first; by the time a deferred release lets go of
// this object the game module may be gone, so nothing here touches it.
GameControls::~GameControls() = default;

void GameControls::setupGameCycle() {
  if (gameObj.gameStage && !attached_) {
    gameObj.gameStage->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { gameCycle(); }, this);
    attached_ = true;
  }
  if (rt::Stage* stage = gameObj.gameHost()) {
    stage->setFocus(stage);
    stage->addEventListener(rt::events::kKeyUp, [this](rt::Event&) { keyListener(); }, this);
  }
}

void GameControls::removeGameCycle() {
  if (attached_ && gameObj.gameStage) gameObj.gameStage->removeEventListener(rt::events::kEnterFrame, this);
  attached_ = false;
  if (rt::Stage* stage = gameObj.gameHost()) stage->removeEventListener(rt::events::kKeyUp, this);
}

void GameControls::resetKeyFocus() {
  if (rt::Stage* stage = gameObj.gameHost()) stage->setFocus(stage);
}

void GameControls::destroy() { removeGameCycle(); }

void GameControls::gameCycle() {
  GameModule& game = gameObj;
  if (!game.isPaused) {
    gameplayTimer += 1;
    if (game.hud) {
      game.dayObjects.reached(OwnedReach::update, game.hud);
      game.hud->updateHUD();
    }
    // The display's last fade may have torn the day down: then every station
    // is gone and dayIsOver is already set, so nothing below runs.
    if (!game.dayIsOver) {
      if (game.customerManager) {
        game.dayObjects.reached(OwnedReach::update, game.customerManager);
        game.customerManager->updateManager();
      }
      // Each looked up afresh: an update may tear the day down.
      for (StationId id : stationUpdateOrder()) {
        const StationRow& row = *stationRow(id);
        if (Station* station = row.object(game)) {
          game.dayObjects.reached(OwnedReach::update, row.field(game));
          station->updateScreen();
        }
      }
    }
  }
  // Once the day is torn down this object waits for the end of the tick
  // to be let go; the readout needs the display, which is gone by then.
  const int64_t now = game.millis();
  const int64_t interval = now - lastTime;
  const double rate = interval > 0 ? std::floor(1000.0 / static_cast<double>(interval) + 0.5)
                                   : std::numeric_limits<double>::infinity();
  if (game.hud && game.hud->clip) {
    if (auto fps = std::dynamic_pointer_cast<rt::TextField>(game.hud->clip->getChildByName("fps_txt"))) {
      fps->setText(std::to_string(static_cast<long long>(std::isfinite(rate) ? rate : 0)) + " fps");
    }
  }
  lastTime = now;
}

}  // namespace varovaZadi
