/*
 * Holds two helpers that stations share, for showing a clip and for choosing music. Each does
 * nothing when something it needs is null, so a station without a music entry leaves the current
 * loop playing.
 */
#include "varovaZadi/screens/Station.h"

#include "runtime/display/Sprite.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/Stations.h"
#include "varovaZadi/managers/SoundManager.h"

namespace varovaZadi {

void Station::attachToStage(GameModule& game, const rt::DisplayObjectPtr& clip) {
  if (game.gameStage && clip && clip->parent() != game.gameStage.get()) game.gameStage->addChild(clip);
}

void Station::switchToMusicOf(GameModule& game, StationId station) {
  const StationRow* row = stationRow(station);
  if (game.soundManager && row && row->music) game.soundManager->switchMusic(row->music);
}

}  // namespace varovaZadi
