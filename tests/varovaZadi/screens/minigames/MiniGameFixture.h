#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"
#include "support/GameHarness.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGame.h"
#include "varovaZadi/screens/MiniGameScreen.h"

namespace minigametest {

// A game that plays for a set number of frames and then reports a set
// result, or fails on every update when told to.
class FakeGame : public varovaZadi::MiniGame {
 public:
  FakeGame(varovaZadi::MiniGameHost& host, rt::ContainerPtr holder, std::string_view type, int frames,
           std::string sku, int amount, int failingFrames)
      : MiniGame(host, std::move(holder), type), frames_(frames), failingFrames_(failingFrames) {
    skuToWin = std::move(sku);
    amountToWin = amount;
    setupScreen();
  }
  void setupScreen() override {
    screen.setTitle("Fake game");
    screen.setPrizesAlreadyWon(3, 14);
  }
  void updateScreen() override {
    updates += 1;
    if (updates <= failingFrames_) throw std::runtime_error("fake failure");
    if (updates == frames_) finish();
  }
  void destroy() override {
    destroyed += 1;
    MiniGame::destroy();
  }
  int updates = 0;
  int destroyed = 0;

 private:
  int frames_;
  int failingFrames_;
};

// The game with a slot open and nothing else shown, ready for a visit to
// the prize arcade with games the test makes.
class MiniGameVisit : public ::testing::Test {
 protected:
  MiniGameVisit() : h(1024, 768, false) {
    for (const char* sound : {"applause.wav", "minigame_theme", "minigame_music", "minigame_fill"}) {
      h.platform.addSound(sound, 100);
    }
    h.launch();
    user().createNewSlot(1, "Pim");
    game().removeSplashScreen();
  }

  // Opens the screen for the day about to start with that many tickets;
  // each game it starts plays `frames` frames and wins what it is given.
  void visit(int day, int tickets, std::string sku = "", int amount = 0, int frames = 10, int failingFrames = 0,
             const std::string& force = "") {
    user().currentDay = day;
    user().totalTickets = tickets;
    game().showMiniGameScreen(force);
    screen().gameMaker = [this, sku, amount, frames, failingFrames](varovaZadi::MiniGameHost& host,
                                                                    rt::ContainerPtr holder, std::string_view type) {
      auto made = std::make_unique<FakeGame>(host, holder, type, frames, sku, amount, failingFrames);
      lastGame = made.get();
      return made;
    };
  }
  // Leaves the visit and whatever it opened, for the next case of a table.
  void leave() {
    game().removeMiniGameScreen();
    game().removeGame();
    if (game().menuScreens) game().menuScreens->removeScreen(varovaZadi::GameModule::START_DAY_PANEL);
    h.step();
    h.platform.mixer.clear();
  }

  varovaZadi::GameModule& game() { return *h.game; }
  varovaZadi::UserData& user() { return *game().userData; }
  varovaZadi::MiniGameScreen& screen() { return *game().miniGameScreen; }
  std::string label() { return game().miniGameScreen ? screen().clip->currentLabel() : "<gone>"; }
  bool waitForLabel(const std::string& wanted, int limit = 400) {
    return h.stepUntil([&] { return label() == wanted; }, limit);
  }
  bool nextDaySetUp() { return h.open(varovaZadi::GameModule::START_DAY_PANEL) == 1 && !game().miniGameScreen; }
  // A player's press of Play or Skip, on the button's middle.
  bool press(const std::string& button) { return h.driver().click("miniGameScreen." + button); }
  std::string text(const std::string& path) {
    auto field = screen().clip->find<rt::TextField>(path);
    return field ? field->text() : "<none>";
  }
  bool shown(const std::string& path) {
    auto part = screen().clip->findByPath(path);
    return part && part->visible();
  }
  std::string labelOf(const std::string& path) {
    auto part = screen().clip->find<rt::Clip>(path);
    return part ? part->currentLabel() : "<none>";
  }
  int played(const std::string& sound) {
    int n = 0;
    for (const auto& name : h.platform.mixer.playedNames()) n += name == sound ? 1 : 0;
    return n;
  }

  testsupport::GameHarness h;
  FakeGame* lastGame = nullptr;
};

}  // namespace minigametest
