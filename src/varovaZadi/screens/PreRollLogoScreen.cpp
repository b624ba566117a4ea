#include "varovaZadi/screens/PreRollLogoScreen.h"

#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

PreRollLogoScreen::PreRollLogoScreen(GameModule& game, Settings s) : gameObj(game), settings(std::move(s)) {}
PreRollLogoScreen::~PreRollLogoScreen() = default;
void PreRollLogoScreen::setupScreen() {}
void PreRollLogoScreen::updateScreen() {}
void PreRollLogoScreen::clickScreen() {}
void PreRollLogoScreen::destroy() { destroyed_ = true; }
void PreRollLogoScreen::setFrameRate(double) {}

}  // namespace varovaZadi
