#include "varovaZadi/screens/IntroScreen.h"

#include "varovaZadi/core/GameModule.h"

namespace varovaZadi {

IntroScreen::IntroScreen(GameModule& game) : gameObj(game) {}
IntroScreen::~IntroScreen() { destroy(); }
void IntroScreen::destroy() { destroyed_ = true; }
void IntroScreen::clickSkip() { didSkip = true; }
void IntroScreen::checkFrame() {}

}  // namespace varovaZadi
