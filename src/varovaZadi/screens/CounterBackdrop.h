#pragma once

#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace varovaZadi {

class GameModule;

// The counter backdrop: the lobby's walls and floor in the slot's wallpaper
// and flooring, as seen over the counter, drawn once into a 942 by 530
// picture (`orderBackdropMC`) for the counter screens and the screens
// between days, which place it at x = 320 - its width / 2. The caller owns
// the picture. Null while the library has no `orderBackdropMC`.
std::shared_ptr<rt::Bitmap> createLobbyBackdropBitmap(GameModule& game);

// The counter stations' backdrop: a new picture put into `holder` at
// x = 320 - its width / 2 and the given y. Null, and nothing added, when
// there is no picture or no holder.
std::shared_ptr<rt::Bitmap> addCounterBackdrop(GameModule& game, const std::shared_ptr<rt::DisplayObjectContainer>& holder,
                                               double y);

// Lets go of a picture: out of its layer, its pixels released. Nothing for
// none, or for one no layer holds.
void releasePicture(std::shared_ptr<rt::Bitmap>& picture);

}  // namespace varovaZadi
