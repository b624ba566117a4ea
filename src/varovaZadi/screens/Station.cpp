#include "varovaZadi/screens/Station.h"

#include "runtime/display/Sprite.h"
#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

void Station::attachToStage(GameModule& game, const rt::DisplayObjectPtr& clip) {
  if (game.gameStage && clip && clip->parent() != game.gameStage.get()) game.gameStage->addChild(clip);
}

}  // namespace varovaZadi
