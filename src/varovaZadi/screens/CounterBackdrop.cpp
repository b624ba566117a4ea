#include "varovaZadi/screens/CounterBackdrop.h"

#include "clips/lobby/LobbySymbols.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/LobbyBackdrop.h"

namespace varovaZadi {

namespace {
constexpr int kWidth = 942;
constexpr int kHeight = 530;
}  // namespace

std::shared_ptr<rt::Bitmap> createLobbyBackdropBitmap(GameModule& game) {
  registerLobbySymbols(rt::SymbolLibrary::shared());
  auto backdrop = std::dynamic_pointer_cast<rt::Clip>(rt::SymbolLibrary::shared().tryCreate("orderBackdropMC"));
  if (!backdrop) return nullptr;
  const int wallpaper = game.userData ? game.userData->lobbyWallpaper : 1;
  const int flooring = game.userData ? game.userData->lobbyFlooring : 1;
  dressLobbyBackdrop(*backdrop, wallpaper, flooring);
  auto pixels = std::make_shared<rt::BitmapData>(kWidth, kHeight, true, 0);
  pixels->draw(*backdrop, {}, nullptr, true, rt::Rect{0, 0, kWidth, kHeight});
  return std::make_shared<rt::Bitmap>(pixels, true);
}

std::shared_ptr<rt::Bitmap> addCounterBackdrop(GameModule& game, const std::shared_ptr<rt::DisplayObjectContainer>& holder,
                                               double y) {
  if (!holder) return nullptr;
  auto picture = createLobbyBackdropBitmap(game);
  if (!picture) return nullptr;
  picture->setPosition(320 - picture->bitmapData()->width() / 2.0, y);
  holder->addChild(picture);
  return picture;
}

void releasePicture(std::shared_ptr<rt::Bitmap>& picture) {
  if (!picture) return;
  picture->removeFromParent();
  if (picture->bitmapData()) picture->bitmapData()->dispose();
  picture.reset();
}

}  // namespace varovaZadi
