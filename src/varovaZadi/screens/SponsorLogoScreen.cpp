/*
 * Supplies the shared logo screen with the sponsor's clip, link and follow-up calls, then runs
 * setupScreen once the base holds them.
 */
#include "varovaZadi/screens/SponsorLogoScreen.h"

#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

SponsorLogoScreen::SponsorLogoScreen(GameModule& game)
    : PreRollLogoScreen(game, {"sponsorLogoMC", "SponsorLogoScreen", "SponsorPreRoll", "https://www.tolvenna.example/", 45,
                               &GameModule::showQuarrowLogoScreen, &GameModule::removeSponsorLogoScreen}) {
  setupScreen();
}

}  // namespace varovaZadi
