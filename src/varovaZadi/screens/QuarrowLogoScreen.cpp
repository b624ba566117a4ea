#include "varovaZadi/screens/QuarrowLogoScreen.h"

namespace varovaZadi {

QuarrowLogoScreen::QuarrowLogoScreen(GameModule& game) : PreRollLogoScreen(game, {}) {}
bool QuarrowLogoScreen::reachedEnd() { return false; }
void QuarrowLogoScreen::endScreen() {}

}  // namespace varovaZadi
