#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/Sprite.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameCravings.h"
#include "varovaZadi/screens/MiniGameHost.h"

namespace cravingstest {

// Hosts the game on its own, records what it reports and steps it.
class CravingsHost : public varovaZadi::MiniGameHost {
  varovaZadi::GameModule& game_;

 public:
  explicit CravingsHost(varovaZadi::GameModule& game) : game_(game), holder(std::make_shared<rt::Sprite>()) {
    game.gameOverlay->addChild(holder);
  }
  varovaZadi::GameModule& gameModule() override { return game_; }
  rt::ContainerPtr gameHolder() override { return holder; }
  void setTitle(const std::string& words) override { title = words; }
  void setPrizesAlreadyWon(int owned, int) override { stars = owned; }
  void finishMiniGame(const std::string& sku, int amount) override { results.push_back({sku, amount}); }

  std::shared_ptr<rt::Sprite> holder;
  std::string title;
  int stars = -1;
  std::vector<std::pair<std::string, int>> results;
};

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
