#include "varovaZadi/screens/SplashScreen.h"

#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

SplashScreen::SplashScreen(GameModule& game, bool iris) : gameObj(game), useIris(iris) {}
SplashScreen::~SplashScreen() { destroy(); }
void SplashScreen::destroy() { destroyed_ = true; }
void SplashScreen::closeSplashScreen() {}
void SplashScreen::clickStart() {}
void SplashScreen::clickSettings() { hitWhichCheat = 0; }
void SplashScreen::clickBack() {}
void SplashScreen::clickMute() {}
void SplashScreen::clickUnmute() {}
void SplashScreen::clickQuality(bool) {}
void SplashScreen::clickCheatButton(int) {}
void SplashScreen::clickMoreGames() {}
void SplashScreen::clickCloseMoreGames() {}
void SplashScreen::closeRestorePanel() {}
void SplashScreen::animateScreen() {}
void SplashScreen::setupPromo() {}
void SplashScreen::checkForPromos() {}
void SplashScreen::cleanupPromo() {}

}  // namespace varovaZadi
