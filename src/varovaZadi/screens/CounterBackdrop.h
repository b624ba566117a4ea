#pragma once

#include <memory>

#include "runtime/display/Bitmap.h"

namespace varovaZadi {

class GameModule;

// The counter backdrop: the lobby's walls and floor in the slot's wallpaper
// and flooring, as seen over the counter, drawn once into a 942 by 530
// picture (`orderBackdropMC`) for the counter screens and the screens
// between days, which place it at x = 320 - its width / 2. The caller owns
// the picture. Null while the library has no `orderBackdropMC`.
std::shared_ptr<rt::Bitmap> createLobbyBackdropBitmap(GameModule& game);

}  // namespace varovaZadi
