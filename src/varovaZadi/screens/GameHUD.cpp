#include "varovaZadi/screens/GameHUD.h"

#include <algorithm>

#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/DrinkScreen.h"
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/screens/GrillScreen.h"
#include "varovaZadi/screens/OrderScreen.h"
#include "varovaZadi/screens/TakeOrderScreen.h"

namespace varovaZadi {

GameHUD::GameHUD(GameModule& game) : gameObj(game), clip(std::make_shared<rt::Sprite>()) {
  clip->setName("hud");
  auto fps = std::make_shared<rt::TextField>();
  fps->setName("fps_txt");
  fps->setVisible(false);
  clip->addChild(fps);
  cover_ = std::make_shared<rt::Shape>();
  cover_->setName("cover");
  cover_->graphics().beginFill(0x000000);
  cover_->graphics().drawRect(game.OFFSCREEN_LEFT, 0, game.OFFSCREEN_RIGHT - game.OFFSCREEN_LEFT, game.screenHeight);
  cover_->graphics().endFill();
  clip->addChild(cover_);
  // The order tickets live here, above the cover, so that they stay in
  // view and in hand while the stations change.
  auto tickets = std::make_shared<rt::Sprite>();
  tickets->setName("ticket_holder");
  clip->addChild(tickets);
  showCover();
  if (game.gameOverlay) game.gameOverlay->addChild(clip);
}

GameHUD::~GameHUD() = default;

void GameHUD::destroy() {
  if (onDestroy) onDestroy();
  clip->removeFromParent();
  trainingClip.reset();
  phase_ = Phase::Idle;
}

void GameHUD::showCustomerAlert() {
  if (!gameObj.userData || !gameObj.userData->hasBonus("doorbell")) return;
  if (!gameObj.customerManager || gameObj.customerManager->orderline.empty()) return;
  if (gameObj.soundManager) gameObj.soundManager->playSound("doorchime.wav");
}

void GameHUD::startHUD() {
  if (isFading()) return;
  coverAlpha = 1;
  targetStation = "order";
  phase_ = Phase::FadingIn;
  showCover();
}

void GameHUD::fadeToStation(const std::string& name) {
  if (isFading()) return;
  targetStation = name;
  phase_ = Phase::FadingIn;
}

void GameHUD::updateHUD() {
  if (onUpdate) onUpdate();
  switch (phase_) {
    case Phase::Idle:
      return;
    case Phase::FadingIn:
      coverAlpha = std::min(1.0, coverAlpha + FADE_STEP);
      showCover();
      if (coverAlpha < 1) return;
      if (targetStation == "ending") {
        if (StationStandIn* current = station(currentStation)) current->deactivateScreen();
        phase_ = Phase::Idle;
        // Tears the day down, this display with it: nothing of it is
        // touched after this call.
        gameObj.startEndOfDay();
        return;
      }
      phase_ = Phase::Switching;
      return;
    case Phase::Switching:
      if (StationStandIn* current = station(currentStation)) current->deactivateScreen();
      currentStation = targetStation;
      if (StationStandIn* next = station(currentStation)) next->activateScreen();
      phase_ = Phase::FadingOut;
      return;
    case Phase::FadingOut:
      coverAlpha = std::max(0.0, coverAlpha - FADE_STEP);
      showCover();
      if (coverAlpha < 1e-9) {
        coverAlpha = 0;
        phase_ = Phase::Idle;
      }
      return;
  }
}

void GameHUD::showCover() {
  cover_->setAlpha(coverAlpha);
  cover_->setVisible(coverAlpha > 0);
}

StationStandIn* GameHUD::station(const std::string& name) const {
  if (name == "order") return gameObj.orderScreen.get();
  if (name == "grill") return gameObj.grillScreen.get();
  if (name == "build") return gameObj.buildScreen.get();
  if (name == "drink") return gameObj.drinkScreen.get();
  if (name == "takeOrder") return gameObj.takeOrderScreen.get();
  if (name == "giveOrder") return gameObj.giveOrderScreen.get();
  return nullptr;
}

}  // namespace varovaZadi
