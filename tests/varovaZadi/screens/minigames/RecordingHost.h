#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/display/Sprite.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/screens/MiniGameHost.h"

namespace minigametest {

// Hosts one game on its own, on the game's overlay, and records what the
// game tells its host; the test steps the game itself.
class RecordingHost : public varovaZadi::MiniGameHost {
  varovaZadi::GameModule& game_;

 public:
  explicit RecordingHost(varovaZadi::GameModule& game) : game_(game), holder(std::make_shared<rt::Sprite>()) {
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

}  // namespace minigametest
