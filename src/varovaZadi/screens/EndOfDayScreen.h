#pragma once

#include <string>

#include "varovaZadi/core/MenuScreenHost.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/HostedScreenStandIn.h"

namespace varovaZadi {

// Stands in for the end-of-day tally until it is built: it commits the day
// (which writes the slot and moves to the next day) and waits for continue
// or quit.
class EndOfDayScreen : public HostedScreenStandIn {
 public:
  EndOfDayScreen(GameModule& game, Container screenContainer, const rt::PropertyBag& = {})
      : HostedScreenStandIn(game, std::move(screenContainer), "endOfDayScreen") {
    if (game.userData) {
      day = game.userData->getDay();
      if (game.menuScreens) {
        game.menuScreens->setScreenTitle("DAY " + std::to_string(day) + " COMPLETE!");
      }
      const int rankBefore = game.userData->getRank();
      rankedUp = game.userData->saveScores() > rankBefore;
      game.userData->playedALevel = true;
    }
    listen("clickContinue", [this] { gameObj.showMiniGameScreen(); });
    listen("clickQuit", [this] { gameObj.showSplashScreen(); });
    enableFrameButtonsSoon(GameModule::END_OF_DAY);
  }

  int day = 0;
  bool rankedUp = false;
};

}  // namespace varovaZadi
