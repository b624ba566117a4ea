/*
 * Dresses a room clip in the chosen wallpaper and flooring and renders it into a bitmap. The work
 * is split into clip, pixels and picture, so a caller can spread it out; lobbyBackdropBitmap runs
 * all the steps in order. Each step reads upscaleAmount afresh, so it must be non-zero and stay
 * the same from the first step to the last.
 */
#include "varovaZadi/screens/LobbyBackdrop.h"

#include <cmath>
#include <string>

#include "clips/lobby/LobbySymbols.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"

namespace varovaZadi {

namespace {

// The lobby's widest stage is 914 points; its picture takes one more.
constexpr double LOBBY_W = 915, LOBBY_H = 480;

// Parts are numbered from 1, and a number without a clip is skipped.
void stopAll(const rt::ClipPtr& parts, const std::string& prefix, int count, int frame) {
  if (!parts) return;
  for (int i = 1; i <= count; ++i) {
    if (auto part = parts->child<rt::Clip>(prefix + std::to_string(i))) part->gotoAndStop(frame);
  }
}

}  // namespace

LobbyLook lobbyLookOf(const GameModule& game) {
  if (!game.userData) return {};
  return {game.userData->lobbyWallpaper, game.userData->lobbyFlooring};
}

rt::ClipPtr makeLobbyBackdrop(const GameModule& game, const char* symbol) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerLobbySymbols(library);
  auto backdrop = library.createClip(symbol);
  if (!backdrop) return nullptr;
  const LobbyLook look = lobbyLookOf(game);
  dressLobbyBackdrop(*backdrop, look.wallpaper, look.flooring);
  return backdrop;
}

void dressLobbyBackdrop(rt::Clip& backdrop, int wallpaper, int flooring) {
  auto holder = backdrop.child<rt::Clip>("holder");
  // Without a holder the backdrop keeps its look and gets no masks.
  if (!holder) return;
  auto walls = holder->child<rt::Clip>("wallparts");
  auto floors = holder->child<rt::Clip>("floorparts");
  stopAll(walls, "wall", 13, wallpaper);
  stopAll(floors, "floor", 9, flooring);
  // These two follow the wallpaper's frame, not the flooring's.
  for (const char* part : {"trim", "countertop"}) {
    if (auto c = holder->child<rt::Clip>(part)) c->gotoAndStop(wallpaper);
  }
  if (walls) walls->setMask(holder->getChildByName("wallmask"));
  if (floors) floors->setMask(holder->getChildByName("floormask"));
}

rt::ClipPtr lobbyBackdropClip(GameModule& game, const std::vector<rt::DisplayObjectPtr>& layers) {
  auto backdrop = makeLobbyBackdrop(game, "lobbyBackdropMC");
  if (!backdrop) return nullptr;
  for (const auto& layer : layers) {
    // Layers are added in list order, so later ones lie over earlier ones and all of them over the
    // room; null entries are skipped.
    if (layer) backdrop->addChild(layer);
  }
  return backdrop;
}

LobbyPictureFrame lobbyBackdropFrame(const GameModule& game) {
  const double u = game.upscaleAmount;
  // Rounding up keeps a partly covered last pixel: at a scale of 1.5 the width is 1372.5, which
  // becomes 1373, by 720.
  return {rt::Matrix::fromTransform(0, 0, u, u, 0), static_cast<int>(std::ceil(LOBBY_W * u)),
          static_cast<int>(std::ceil(LOBBY_H * u))};
}

std::shared_ptr<rt::BitmapData> lobbyBackdropPixels(const GameModule& game) {
  const LobbyPictureFrame frame = lobbyBackdropFrame(game);
  return std::make_shared<rt::BitmapData>(frame.width, frame.height, true, 0);
}

std::shared_ptr<rt::Bitmap> lobbyPicture(const GameModule& game, std::shared_ptr<rt::BitmapData> pixels) {
  auto picture = std::make_shared<rt::Bitmap>(std::move(pixels), true);
  // Undoes the enlargement, so at a scale of 2 the 1830 pixels across show as 915 points.
  picture->setScale(1 / game.upscaleAmount);
  return picture;
}

std::shared_ptr<rt::Bitmap> lobbyBackdropBitmap(GameModule& game, const std::vector<rt::DisplayObjectPtr>& layers) {
  auto backdrop = lobbyBackdropClip(game, layers);
  if (!backdrop) return nullptr;
  auto pixels = lobbyBackdropPixels(game);
  // Uses the same frame that sized the pixels, so the drawing fills them.
  pixels->draw(*backdrop, lobbyBackdropFrame(game).toPixels, nullptr, true);
  return lobbyPicture(game, pixels);
}

}  // namespace varovaZadi
