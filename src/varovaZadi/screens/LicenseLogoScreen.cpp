#include "varovaZadi/screens/LicenseLogoScreen.h"

#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

LicenseLogoScreen::LicenseLogoScreen(GameModule& game)
    : PreRollLogoScreen(game, {"licenseLogoMC", "LicenseLogoScreen", "LicensePreRoll", "https://www.tolvenna.example/license", 45}) {
  setupScreen();
}

bool LicenseLogoScreen::reachedEnd() { return clip->currentFrame() == clip->totalFrames(); }

void LicenseLogoScreen::endScreen() {
  gameObj.showQuarrowLogoScreen();
  gameObj.removeLicenseLogoScreen();
}

}  // namespace varovaZadi
