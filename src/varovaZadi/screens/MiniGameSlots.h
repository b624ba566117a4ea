#pragma once

#include <array>
#include <string>

#include "runtime/display/Clip.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/SlotsReel.h"
#include "varovaZadi/models/SlotsRules.h"
#include "varovaZadi/screens/MiniGame.h"
#include "varovaZadi/screens/ScreenListeners.h"

namespace varovaZadi {

// The slot machine: the food critic orders a burger of three layers, and
// three reels of toppings run past a window, the middle one the other way.
// The player stops each reel with its button; every reel that settles on its
// layer of the order is a match. Three win the top prize, fewer win tips.
// The game has no level: the prizes owned speed up the reels and add cells.
class MiniGameSlots : public MiniGame {
 public:
  static constexpr const char* SYMBOL = "minigameSlotsMC";
  static constexpr const char* TITLE = "Dideze Rered";
  static constexpr const char* CRITIC = "Quillo";

  MiniGameSlots(MiniGameHost& screen, rt::ContainerPtr container);
  ~MiniGameSlots() override;

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void decideDifficulty();
  void setupSpinners();
  void setupQuilloOrder();
  // The press on a stop button.
  void clickButton(int reel);
  // The cell of the reel nearest the window, 0 to n.
  int getPositionOfSpinner(int reel) const;
  void checkSuccess();

  int matchCount() const;
  std::string orderedName(int reel) const;

  int spinnerSpeed = 20;
  int howManyPerSpinner = 3;
  std::array<SlotsRules::Reel, SlotsRules::REELS> spinners;
  std::array<SlotsReel, SlotsRules::REELS> reels;
  std::array<int, SlotsRules::REELS> toppingsOrdered{};
  int orderHeight = 0;
  bool isWaitingToClose = false;
  int waitingTimer = 0;
  int waitingTimerMax = SlotsRules::WAIT_FRAMES;
  SoundManager::Channel spinSound;
  // Why the set-up failed, if it did; the game then reports nothing won.
  std::string setupError;
  bool setupFailed() const { return !setupError.empty(); }

 private:
  rt::ClipPtr spinnerClip(int reel) const;
  // The part at the path, or the set-up's failure naming it.
  template <class T = rt::Clip>
  std::shared_ptr<T> requirePart(const std::string& path) const;
  void showReels();
  void placeCritic();
  void playCritic(const std::string& label);
  void playSound(const std::string& name);
  void stopSpinSound();
  SoundManager* sounds() const;

  rt::ClipPtr critic_;
  ScreenListeners listeners_{this};
  bool tornDown_ = false;
};

}  // namespace varovaZadi
