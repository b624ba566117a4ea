#include "varovaZadi/screens/LicenseLogoScreen.h"

namespace varovaZadi {

LicenseLogoScreen::LicenseLogoScreen(GameModule& game) : PreRollLogoScreen(game, {}) {}
bool LicenseLogoScreen::reachedEnd() { return false; }
void LicenseLogoScreen::endScreen() {}

}  // namespace varovaZadi
