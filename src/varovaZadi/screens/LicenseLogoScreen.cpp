/*
 * Configures the shared logo screen with its clip symbol and the game module's show-next and
 * remove methods, then runs its setup.
 */
#include "varovaZadi/screens/LicenseLogoScreen.h"

#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

LicenseLogoScreen::LicenseLogoScreen(GameModule& game)
    : PreRollLogoScreen(game, {"licenseLogoMC", "LicenseLogoScreen", "LicensePreRoll", "https://www.tolvenna.example/license", 45,
                               &GameModule::showQuarrowLogoScreen, &GameModule::removeLicenseLogoScreen}) {
  setupScreen();
}

}  // namespace varovaZadi
