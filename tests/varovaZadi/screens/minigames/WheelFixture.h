#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/MiniGamePrizes.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameHost.h"
#include "varovaZadi/screens/MiniGameWheel.h"

namespace wheeltest {

// Stands for the mini-game screen: keeps what the game tells it and steps
// the game once a frame, as the screen does.
class FakeHost : public varovaZadi::MiniGameHost {
 public:
  struct Finish {
    std::string sku;
    int amount;
    int frame;
  };
  explicit FakeHost(varovaZadi::GameModule& game) : game_(game), holder(std::make_shared<rt::Sprite>()) {}

  varovaZadi::GameModule& gameModule() override { return game_; }
  rt::ContainerPtr gameHolder() override { return holder; }
  void setTitle(const std::string& t) override { titles.push_back(t); }
  void setPrizesAlreadyWon(int owned, int total) override { stars.push_back({owned, total}); }
  void finishMiniGame(const std::string& sku, int amount) override { finishes.push_back({sku, amount, frame}); }

  varovaZadi::GameModule& game_;
  std::shared_ptr<rt::Sprite> holder;
  std::vector<std::string> titles;
  std::vector<std::pair<int, int>> stars;
  std::vector<Finish> finishes;
  int frame = 0;
};

inline constexpr const char* WHEEL_SOUNDS[] = {"minigame_powermeter.wav", "minigame_spinwheel.wav",
                                               "press_machine_button.wav", "customer_pissed.wav",
                                               "customer_decent.wav",     "customer_happy.wav"};

// The game on a new slot, past the title, with the wheel's sounds, its
// first `owned` prizes won and the wheel hosted on the game's overlay.
struct WheelTable {
  explicit WheelTable(int owned = 0, const std::string& worker = "dwight", int w = 640, int hgt = 480)
      : h(w, hgt, false) {
    for (const char* name : WHEEL_SOUNDS) {
      h.platform.addSound(name, name == std::string("minigame_powermeter.wav") ? 1200 : 400);
    }
    h.launch();
    varovaZadi::UserData& user = *h.game->userData;
    user.createNewSlot(1, "Pim");
    user.whichCharacter = worker;
    h.game->removeSplashScreen();
    const varovaZadi::MiniGamePrizeList& prizes = *varovaZadi::MiniGamePrizes::listFor("wheel");
    for (int i = 0; i < owned; ++i) user.earnMinigameFurniture(std::string(prizes.tags[i]));
    host = std::make_unique<FakeHost>(*h.game);
    h.game->gameOverlay->addChild(host->holder);
    h.platform.mixer.clear();
    wheel = std::make_unique<varovaZadi::MiniGameWheel>(*host, host->holder);
    host->holder->addEventListener(
        rt::events::kEnterFrame,
        [this](rt::Event&) {
          ++host->frame;
          if (wheel) wheel->updateScreen();
        },
        this);
  }
  ~WheelTable() {
    host->holder->removeListenersOf(this);
    if (wheel) wheel->destroy();
  }
  WheelTable(const WheelTable&) = delete;
  WheelTable& operator=(const WheelTable&) = delete;

  template <class T = rt::DisplayObject>
  std::shared_ptr<T> part(const std::string& path) const {
    return wheel->clip ? wheel->clip->find<T>(path) : nullptr;
  }
  std::string label(const std::string& path) const {
    auto c = part<rt::Clip>(path);
    return c ? c->currentLabel() : "(missing)";
  }
  // Read off a part, failing the test when it is missing.
  bool visible(const std::string& path) const {
    auto o = part(path);
    if (!o) ADD_FAILURE() << "no " << path;
    return o && o->visible();
  }
  double y(const std::string& path) const {
    auto o = part(path);
    if (!o) ADD_FAILURE() << "no " << path;
    return o ? o->y() : -1;
  }
  int frame(const std::string& path) const {
    auto c = part<rt::Clip>(path);
    if (!c) ADD_FAILURE() << "no " << path;
    return c ? c->currentFrame() : -1;
  }
  std::vector<std::string> played() const { return h.platform.mixer.playedNames(); }
  // Steps until the meter shows that power, at most two trips of the slowest meter.
  bool meterAt(int power) {
    return h.stepUntil([&] { return wheel->currentPower() == power; }, 60);
  }

  testsupport::GameHarness h;
  std::unique_ptr<FakeHost> host;
  std::unique_ptr<varovaZadi::MiniGameWheel> wheel;
};

}  // namespace wheeltest
