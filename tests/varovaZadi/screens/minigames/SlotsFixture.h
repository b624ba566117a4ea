#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Sprite.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/MiniGamePrizes.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameSlots.h"
#include "varovaZadi/screens/minigames/WheelFixture.h"

namespace slotstest {

using wheeltest::FakeHost;

inline constexpr const char* SLOTS_SOUNDS[] = {"minigame_slotspin.wav", "minigame_slotstop.wav", "customer_pissed.wav",
                                               "customer_decent.wav", "customer_happy.wav"};

// The game on a new slot, past the title, with the slot machine's sounds,
// its first `owned` prizes won and the machine hosted on the game's overlay.
struct SlotsTable {
  explicit SlotsTable(int owned = 0, int w = 640, int hgt = 480) : h(w, hgt, false) {
    for (const char* name : SLOTS_SOUNDS) {
      h.platform.addSound(name, name == std::string("minigame_slotspin.wav") ? 1200 : 400);
    }
    h.launch();
    varovaZadi::UserData& user = *h.game->userData;
    user.createNewSlot(1, "Pim");
    h.game->removeSplashScreen();
    const varovaZadi::MiniGamePrizeList& prizes = *varovaZadi::MiniGamePrizes::listFor("slots");
    for (int i = 0; i < owned; ++i) user.earnMinigameFurniture(std::string(prizes.tags[static_cast<size_t>(i)]));
    host = std::make_unique<FakeHost>(*h.game);
    h.game->gameOverlay->addChild(host->holder);
    h.platform.mixer.clear();
    slots = std::make_unique<varovaZadi::MiniGameSlots>(*host, host->holder);
    host->holder->addEventListener(
        rt::events::kEnterFrame,
        [this](rt::Event&) {
          ++host->frame;
          if (slots) slots->updateScreen();
        },
        this);
  }
  ~SlotsTable() {
    host->holder->removeListenersOf(this);
    if (slots) slots->destroy();
  }
  SlotsTable(const SlotsTable&) = delete;
  SlotsTable& operator=(const SlotsTable&) = delete;

  template <class T = rt::DisplayObject>
  std::shared_ptr<T> part(const std::string& path) const {
    return slots->clip ? slots->clip->find<T>(path) : nullptr;
  }
  std::string label(const std::string& path) const {
    auto c = part<rt::Clip>(path);
    return c ? c->currentLabel() : "(missing)";
  }
  double x(const std::string& path) const {
    auto o = part(path);
    if (!o) ADD_FAILURE() << "no " << path;
    return o ? o->x() : -1e9;
  }
  int cells() const { return slots->howManyPerSpinner; }
  // The cell a stop must settle on to match the order.
  int wanted(int reel) const { return slots->toppingsOrdered[static_cast<size_t>(reel)]; }
  // Steps until the reel's cell nearest the window is `cell`, well inside
  // it, so that a press on the next tick still stops it there.
  bool reelShows(int reel, int cell) {
    return h.stepUntil(
        [&] {
          const double off = slots->reels[static_cast<size_t>(reel)].x - varovaZadi::SlotsRules::cellX(cell);
          return off > -30 && off < 30;
        },
        200);
  }
  // Stops the reel by a press on its button once it shows `cell`.
  bool stopOn(int reel, int cell) {
    return reelShows(reel, cell) && h.driver().click("btn_" + std::to_string(reel));
  }
  int played(const std::string& sound) const {
    int n = 0;
    for (const auto& name : h.platform.mixer.playedNames()) n += name == sound ? 1 : 0;
    return n;
  }

  testsupport::GameHarness h;
  std::unique_ptr<FakeHost> host;
  std::unique_ptr<varovaZadi::MiniGameSlots> slots;
};

}  // namespace slotstest
