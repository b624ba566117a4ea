#include "varovaZadi/screens/QuarrowLogoScreen.h"

#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/ServiceMetrics.h"

namespace varovaZadi {

QuarrowLogoScreen::QuarrowLogoScreen(GameModule& game)
    : PreRollLogoScreen(game, {"quarrowLogoMC", "QuarrowLogoScreen", "QuarrowPreroll", "https://www.quarrow.example/", 24}) {
  setupScreen();
}

bool QuarrowLogoScreen::reachedEnd() { return clip->currentLabel() == "stopframe"; }

void QuarrowLogoScreen::endScreen() {
  clip->stop();
  if (gameObj.metrics) gameObj.metrics->trackCustomMetric("SplashScreen", "PreGame", false);
  // The title screen is the game module's own screen, opened by its show
  // operation; no menu screen stands for it, so none is asked for here.
  gameObj.showSplashScreen(false);
  gameObj.removeQuarrowLogoScreen();
}

}  // namespace varovaZadi
