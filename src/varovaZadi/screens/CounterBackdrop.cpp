#include "varovaZadi/screens/CounterBackdrop.h"

#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"

namespace varovaZadi {

namespace {
constexpr int kWidth = 942;
constexpr int kHeight = 530;

void stopAll(const rt::ClipPtr& parts, const std::string& prefix, int count, int frame) {
  if (!parts) return;
  for (int i = 1; i <= count; ++i) {
    if (auto c = parts->child<rt::Clip>(prefix + std::to_string(i))) c->gotoAndStop(frame);
  }
}
}  // namespace

std::shared_ptr<rt::Bitmap> createLobbyBackdropBitmap(GameModule& game) {
  auto backdrop = std::dynamic_pointer_cast<rt::Clip>(rt::SymbolLibrary::shared().tryCreate("orderBackdropMC"));
  if (!backdrop) return nullptr;
  const int wallpaper = game.userData ? static_cast<int>(game.userData->lobbyWallpaper) : 1;
  const int flooring = game.userData ? static_cast<int>(game.userData->lobbyFlooring) : 1;
  if (auto holder = backdrop->child<rt::Clip>("holder")) {
    auto walls = holder->child<rt::Clip>("wallparts");
    auto floors = holder->child<rt::Clip>("floorparts");
    stopAll(walls, "wall", 13, wallpaper);
    stopAll(floors, "floor", 9, flooring);
    if (auto trim = holder->child<rt::Clip>("trim")) trim->gotoAndStop(wallpaper);
    if (walls) walls->setMask(holder->getChildByName("wallmask"));
    if (floors) floors->setMask(holder->getChildByName("floormask"));
  }
  auto pixels = std::make_shared<rt::BitmapData>(kWidth, kHeight, true, 0);
  pixels->draw(*backdrop, {}, nullptr, true, rt::Rect{0, 0, kWidth, kHeight});
  return std::make_shared<rt::Bitmap>(pixels, true);
}

}  // namespace varovaZadi
