#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/MiniGamePrizes.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameBlast.h"
#include "varovaZadi/screens/minigames/WheelFixture.h"

namespace blasttest {

inline constexpr const char* BLAST_SOUNDS[] = {"minigame_reloadgun.wav", "minigame_launchbread.wav",
                                               "minigame_shootgun.wav",  "landburger2.wav",
                                               "minigame_noammo.wav"};

// The game on a new slot, past the title, with the blast's sounds, its
// first `owned` prizes won and the blast hosted on the game's overlay by a
// stand-in for the mini-game screen.
struct BlastField {
  explicit BlastField(int owned = 0, const std::string& worker = "dwight", int w = 640, int hgt = 480)
      : h(w, hgt, false) {
    for (const char* name : BLAST_SOUNDS) h.platform.addSound(name, 300);
    h.launch();
    varovaZadi::UserData& user = *h.game->userData;
    user.createNewSlot(1, "Pim");
    user.whichCharacter = worker;
    h.game->removeSplashScreen();
    const varovaZadi::MiniGamePrizeList& prizes = *varovaZadi::MiniGamePrizes::listFor("blast");
    for (int i = 0; i < owned; ++i) user.earnMinigameFurniture(std::string(prizes.tags[i]));
    host = std::make_unique<wheeltest::FakeHost>(*h.game);
    h.game->gameOverlay->addChild(host->holder);
    h.platform.mixer.clear();
    blast = std::make_unique<varovaZadi::MiniGameBlast>(*host, host->holder);
    host->holder->addEventListener(
        rt::events::kEnterFrame,
        [this](rt::Event&) {
          ++host->frame;
          if (blast) blast->updateScreen();
        },
        this);
  }
  ~BlastField() {
    host->holder->removeListenersOf(this);
    if (blast) blast->destroy();
  }
  BlastField(const BlastField&) = delete;
  BlastField& operator=(const BlastField&) = delete;

  template <class T = rt::DisplayObject>
  std::shared_ptr<T> part(const std::string& path) const {
    return blast->clip ? blast->clip->find<T>(path) : nullptr;
  }
  std::string label(const std::string& path) const {
    auto c = part<rt::Clip>(path);
    return c ? c->currentLabel() : "(missing)";
  }
  std::string text(const std::string& path) const {
    auto t = part<rt::TextField>(path);
    return t ? t->text() : "(missing)";
  }
  bool visible(const std::string& path) const {
    auto o = part(path);
    if (!o) ADD_FAILURE() << "no " << path;
    return o && o->visible();
  }
  int played(const std::string& sound) const {
    const auto names = h.platform.mixer.playedNames();
    return static_cast<int>(std::count(names.begin(), names.end(), sound));
  }
  // A player's press at a point of the field, in field units.
  void pressAtField(rt::Point p) { h.driver().clickAt(blast->clip->localToGlobal(p)); }
  // A press on the projected point of bread n (0 or 1).
  void shootBread(int n) { pressAtField(blast->projectedBread(n)); }
  // A press on the sky, far from both breads.
  void shootSky() { pressAtField({60, 200}); }
  // Steps through the intro into round 1.
  bool intoRound() {
    return h.stepUntil([&] { return !blast->isIntro; }, 120);
  }
  bool untilLaunched() {
    return h.stepUntil([&] { return blast->hasFiredBread; }, 80);
  }
  // Bread n in the air, neither waiting nor out of play.
  bool flying(int n) const {
    const varovaZadi::BlastBread& b = blast->breadState[n];
    return !b.finished && b.delayTimer >= b.delayBeforeFiring;
  }

  testsupport::GameHarness h;
  std::unique_ptr<wheeltest::FakeHost> host;
  std::unique_ptr<varovaZadi::MiniGameBlast> blast;
};

}  // namespace blasttest
