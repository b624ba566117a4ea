#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameHost.h"
#include "varovaZadi/screens/MiniGamePachinko.h"

namespace pachinkotest {

// Stands in for the mini-game screen: a holder on the game's overlay, a
// game stepped on the holder's frames, and a record of what the game told
// its host.
class FakeHost : public varovaZadi::MiniGameHost {
 public:
  explicit FakeHost(varovaZadi::GameModule& game) : game_(game), holder_(std::make_shared<rt::Sprite>()) {
    holder_->setName("holder");
    game_.gameOverlay->addChild(holder_);
    holder_->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) {
      if (stepping) stepping->updateScreen();
    }, this);
  }
  ~FakeHost() override {
    holder_->removeListenersOf(this);
    holder_->removeFromParent();
  }

  varovaZadi::GameModule& gameModule() override { return game_; }
  rt::ContainerPtr gameHolder() override { return holder_; }
  void setTitle(const std::string& title) override { titles.push_back(title); }
  void setPrizesAlreadyWon(int owned, int total) override { stars.push_back({owned, total}); }
  void finishMiniGame(const std::string& sku, int amount) override { results.push_back({sku, amount}); }

  struct Stars {
    int owned, total;
  };
  struct Result {
    std::string sku;
    int amount;
  };
  std::vector<std::string> titles;
  std::vector<Stars> stars;
  std::vector<Result> results;
  // The game the holder's frames step.
  varovaZadi::MiniGame* stepping = nullptr;

 private:
  varovaZadi::GameModule& game_;
  std::shared_ptr<rt::Sprite> holder_;
};

// The game on a fresh save slot, the title screen gone, hosted on a fake.
struct PachinkoPlay {
  explicit PachinkoPlay(int owned = 0, int width = 1024, int height = 768) : h(width, height, false), game(launch(h)) {
    game.userData->createNewSlot(1, "Pim");
    game.removeSplashScreen();
    const auto* prizes = varovaZadi::MiniGamePrizes::listFor(varovaZadi::MiniGame::TYPE_PACHINKO);
    // Won on earlier days: the badges they earned were shown then.
    varovaZadi::ChallengeRecorder* badges = game.challengeManager;
    game.challengeManager = nullptr;
    for (int i = 0; i < owned; ++i) game.userData->earnMinigameFurniture(std::string(prizes->tags[static_cast<size_t>(i)]));
    game.challengeManager = badges;
  }
  ~PachinkoPlay() {
    host.stepping = nullptr;
    if (pachinko) pachinko->destroy();
  }
  varovaZadi::MiniGamePachinko& start() {
    pachinko = std::make_unique<varovaZadi::MiniGamePachinko>(host, host.gameHolder());
    host.stepping = pachinko.get();
    return *pachinko;
  }
  // The board of another level, in place of the one the game chose.
  void useLevel(int level) {
    pachinko->whichDifficulty = level;
    pachinko->buildBoard();
  }
  double ballX() const { return pachinko->ball->x(); }
  double ballY() const { return pachinko->ball->y(); }
  // A player's press on the board, by pointer.
  bool press() { return h.driver().click(rt::StagePath::of(*pachinko->clip)); }
  // Aims until the ball stands at x on its way in `direction`, then drops it.
  bool dropAt(double x, int direction = 1) {
    const bool aimed = h.stepUntil(
        [&] { return pachinko->ballDirection == direction && ballX() == x; }, 400);
    return aimed && press();
  }
  // How many times a sound has played so far.
  int played(const std::string& sound) {
    int n = 0;
    for (const auto& name : h.platform.mixer.playedNames()) n += name == sound ? 1 : 0;
    return n;
  }
  bool stepUntilLanded(int limit = 1500) {
    return h.stepUntil([&] { return pachinko->isDonePlaying; }, limit);
  }

  // The game, with the sounds the board plays to be heard.
  static varovaZadi::GameModule& launch(testsupport::GameHarness& harness) {
    for (const char* sound : {"grabtopping.wav", "droptopping.wav", "boing.wav", "getstar.wav", "customer_happy.wav",
                              "customer_decent.wav"}) {
      harness.platform.addSound(sound, 100);
    }
    harness.launch();
    return *harness.game;
  }

  testsupport::GameHarness h;
  varovaZadi::GameModule& game;
  FakeHost host{game};
  std::unique_ptr<varovaZadi::MiniGamePachinko> pachinko;
};

}  // namespace pachinkotest
