/*
 * Puts an empty named sprite on the game stage when attached and takes it off when deactivated.
 * destroy drops the sprite for good, which is why attaching and deactivating test it for null
 * first.
 */
#include "varovaZadi/screens/DrinkScreen.h"

#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

DrinkScreen::DrinkScreen(GameModule& game) : gameObj(game), clip(std::make_shared<rt::Sprite>()) {
  clip->setName("drink");
}

void DrinkScreen::attachScreen() {
  if (clip && gameObj.gameStage && clip->parent() != gameObj.gameStage.get()) gameObj.gameStage->addChild(clip);
}

void DrinkScreen::activateScreen() {
  switchToMusicOf(gameObj, StationId::drink);
  isActive = true;
}

void DrinkScreen::deactivateScreen() {
  if (clip) clip->removeFromParent();
  isActive = false;
}

void DrinkScreen::destroy() {
  if (clip) clip->removeFromParent();
  clip.reset();
  isActive = false;
}

}  // namespace varovaZadi
