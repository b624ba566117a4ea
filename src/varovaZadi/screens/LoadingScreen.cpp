#include "varovaZadi/screens/LoadingScreen.h"

#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

LoadingScreen::LoadingScreen(GameModule& game) : gameObj(game) {}
LoadingScreen::~LoadingScreen() { destroy(); }
void LoadingScreen::setupScreen() {}
void LoadingScreen::updateScreen() {}
void LoadingScreen::showPlayButton() { didShowPlayButton = true; }
void LoadingScreen::clickPlayButton() {}
void LoadingScreen::destroy() { destroyed_ = true; }
double LoadingScreen::loadedFraction(double loaded, double total) {
  if (!(total > 0)) return 1;
  return loaded >= total ? 1 : (loaded <= 0 ? 0 : loaded / total);
}

}  // namespace varovaZadi
