#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/Sprite.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameCravings.h"
#include "varovaZadi/screens/minigames/RecordingHost.h"

namespace cravingstest {

using CravingsHost = minigametest::RecordingHost;

// The game on a new slot past the title, with the cravings game's sounds
// and a host on the overlay.
struct CravingsTable {
  explicit CravingsTable(int w = 640, int hgt = 480) : h(w, hgt, false) {
    for (const char* sound : {"trayslide.wav", "grabticket.wav", "customer_happy.wav", "getstar.wav", "customer_pissed.wav"}) {
      h.platform.addSound(sound, 100);
    }
    h.launch();
    h.game->userData->createNewSlot(1, "Pim");
    h.game->removeSplashScreen();
    host = std::make_unique<CravingsHost>(*h.game);
  }
  std::unique_ptr<varovaZadi::MiniGameCravings> play() {
    return std::make_unique<varovaZadi::MiniGameCravings>(*host, host->holder);
  }
  // Steps the game as the host does until its tickets take a pick.
  static bool toPick(varovaZadi::MiniGameCravings& g, int limit = 200) {
    for (int i = 0; i < limit && !g.canClick; ++i) g.updateScreen();
    return g.canClick;
  }

  testsupport::GameHarness h;
  std::unique_ptr<CravingsHost> host;
};

}  // namespace cravingstest
