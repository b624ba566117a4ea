#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/TextField.h"
#include "varovaZadi/screens/MiniGameSkeeball.h"
#include "varovaZadi/screens/minigames/PachinkoFixture.h"

namespace skeeballtest {

inline constexpr const char* SKEEBALL_SOUNDS[] = {"minigame_powermeter.wav", "press_machine_button.wav",
                                                  "minigame_balllaunch.wav", "minigame_ballhitwall.wav",
                                                  "blenderball_blend.wav"};

// The skee-ball game on a fresh save slot with its first `owned` prizes
// won, hosted on a fake host on the game's overlay.
struct SkeeballPlay {
  explicit SkeeballPlay(int owned = 0, int width = 1024, int height = 768) : h(width, height, false), game(launch(h)) {
    game.userData->createNewSlot(1, "Pim");
    game.removeSplashScreen();
    const auto* prizes = varovaZadi::MiniGamePrizes::listFor(varovaZadi::MiniGame::TYPE_SKEEBALL);
    // Won on earlier days: the badges they earned were shown then.
    varovaZadi::ChallengeRecorder* badges = game.challengeManager;
    game.challengeManager = nullptr;
    for (int i = 0; i < owned; ++i) game.userData->earnMinigameFurniture(std::string(prizes->tags[static_cast<size_t>(i)]));
    game.challengeManager = badges;
    h.platform.mixer.clear();
    skeeball = std::make_unique<varovaZadi::MiniGameSkeeball>(host, host.gameHolder());
    host.stepping = skeeball.get();
  }
  ~SkeeballPlay() {
    host.stepping = nullptr;
    if (skeeball) skeeball->destroy();
  }
  SkeeballPlay(const SkeeballPlay&) = delete;
  SkeeballPlay& operator=(const SkeeballPlay&) = delete;

  template <class T = rt::DisplayObject>
  std::shared_ptr<T> part(const std::string& path) const {
    return skeeball->clip ? skeeball->clip->find<T>(path) : nullptr;
  }
  bool visible(const std::string& path) const {
    auto o = part(path);
    if (!o) ADD_FAILURE() << "no " << path;
    return o && o->visible();
  }
  // A player's press on one of the two buttons, by pointer.
  bool press(const std::string& button) { return h.driver().click(button); }
  // Waits for the meter to show the power, then presses for it.
  bool pressPowerAt(int power) {
    return h.stepUntil([&] { return skeeball->currentPower() == power; }, 80) && press("power_btn");
  }
  // Waits for the ball to stand at x on its way right, then rolls it.
  bool launchAt(double x) {
    return h.stepUntil([&] { return skeeball->flight.direction == 1 && skeeball->flight.x == x; }, 120) &&
           press("launch_btn");
  }
  bool stepUntilFinished(int limit = 200) {
    return h.stepUntil([&] { return !host.results.empty(); }, limit);
  }
  int played(const std::string& sound) const {
    int n = 0;
    for (const auto& name : h.platform.mixer.playedNames()) n += name == sound ? 1 : 0;
    return n;
  }

  static varovaZadi::GameModule& launch(testsupport::GameHarness& harness) {
    for (const char* sound : SKEEBALL_SOUNDS) harness.platform.addSound(sound, 100);
    harness.launch();
    return *harness.game;
  }

  testsupport::GameHarness h;
  varovaZadi::GameModule& game;
  pachinkotest::FakeHost host{game};
  std::unique_ptr<varovaZadi::MiniGameSkeeball> skeeball;
};

}  // namespace skeeballtest
