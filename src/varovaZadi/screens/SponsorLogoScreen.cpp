#include "varovaZadi/screens/SponsorLogoScreen.h"

#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

SponsorLogoScreen::SponsorLogoScreen(GameModule& game)
    : PreRollLogoScreen(game, {"sponsorLogoMC", "SponsorLogoScreen", "SponsorPreRoll", "https://www.tolvenna.example/", 45}) {
  setupScreen();
}

bool SponsorLogoScreen::reachedEnd() { return clip->currentFrame() == clip->totalFrames(); }

void SponsorLogoScreen::endScreen() {
  gameObj.showQuarrowLogoScreen();
  gameObj.removeSponsorLogoScreen();
}

}  // namespace varovaZadi
