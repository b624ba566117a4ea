#include "varovaZadi/screens/SponsorLogoScreen.h"

namespace varovaZadi {

SponsorLogoScreen::SponsorLogoScreen(GameModule& game) : PreRollLogoScreen(game, {}) {}
bool SponsorLogoScreen::reachedEnd() { return false; }
void SponsorLogoScreen::endScreen() {}

}  // namespace varovaZadi
