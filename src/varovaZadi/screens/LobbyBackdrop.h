#pragma once

#include <memory>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"

namespace varovaZadi {

class GameModule;

// The room's walls, floor and trim in the slot's wallpaper and flooring,
// drawn once into a picture. Two views share the parts: the lobby's own
// (`lobbyBackdropMC`, 915 by 480 points at the device's resolution, here)
// and the counter's (`orderBackdropMC`, 942 by 530 at one pixel a point,
// `createLobbyBackdropBitmap` of CounterBackdrop.h).

// Stops the backdrop's wall, floor, trim and counter-top parts on the
// slot's wallpaper and flooring, and masks the walls and the floor.
void dressLobbyBackdrop(rt::Clip& backdrop, int wallpaper, int flooring);

// The slot's wallpaper and flooring (the first of each without a slot).
struct LobbyLook {
  int wallpaper = 1, flooring = 1;
};
LobbyLook lobbyLookOf(const GameModule& game);
// A view's symbol made and dressed in the slot's look; null without it.
rt::ClipPtr makeLobbyBackdrop(const GameModule& game, const char* symbol);

// The lobby view. `layers` (the lobby's wall posters and back-row
// furniture) are moved into the picture's clip over the room and drawn with
// it; they are not put back. The caller owns the picture.
std::shared_ptr<rt::Bitmap> lobbyBackdropBitmap(GameModule& game, const std::vector<rt::DisplayObjectPtr>& layers = {});

// The same in parts, for making it ahead: the view's clip, dressed and
// with `layers` moved in (null without the symbol); the pixels it is drawn
// into, through `lobbyBackdropFrame`; and the picture that shows them.
rt::ClipPtr lobbyBackdropClip(GameModule& game, const std::vector<rt::DisplayObjectPtr>& layers = {});
struct LobbyPictureFrame {
  rt::Matrix toPixels;  // from lobby points
  int width, height;
};
LobbyPictureFrame lobbyBackdropFrame(const GameModule& game);
std::shared_ptr<rt::BitmapData> lobbyBackdropPixels(const GameModule& game);
std::shared_ptr<rt::Bitmap> lobbyPicture(const GameModule& game, std::shared_ptr<rt::BitmapData> pixels);

}  // namespace varovaZadi
