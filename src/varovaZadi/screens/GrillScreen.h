#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/ScreenListeners.h"
#include "varovaZadi/screens/Station.h"

namespace varovaZadi {

class GameModule;
class BurgerPatty;
class CookingTimer;

// The grill: a grid of 3 by 4 slots where patties cook, the raw stack new
// patties come from, the trash, the cooked stack the build station borrows,
// the timer tabs, the booster and the heat lamp, and a sizzle that follows
// the number of patties on the grid. Every frame of play, shown or not, it
// cooks every patty on its grid.
//
// It keeps every patty it has made and every timer tab taken from it until
// they end, and ends those still alive when it is destroyed, so nothing of
// the grill moves on after the day's teardown.
class GrillScreen : public Station, public StationSoundRestorer {
 public:
  static constexpr int grillAmountWide = 3;
  static constexpr int grillAmountHigh = 4;
  static constexpr double grillStartX = 140;
  static constexpr double grillStartY = 107;
  static constexpr double grillSizingX = 115;
  static constexpr double grillSizingY = 79;
  static constexpr double grillEndX = grillStartX + grillSizingX * grillAmountWide;
  static constexpr double grillEndY = grillStartY + grillSizingY * grillAmountHigh;
  static constexpr double returnToStackTargetX = 11;
  static constexpr double returnToStackTargetY = 291;
  static constexpr double garbageBoundsX = 125;
  static constexpr double garbageBoundsY = 155;
  static constexpr double garbageStartX = 10;
  static constexpr double garbageStartY = 75;
  static constexpr double garbageEndY = 150;
  static constexpr double cookedStackTargetX = 512;
  static constexpr double cookedStackTargetY = 348;
  static constexpr double cookedStackSpacing = 14;
  static constexpr int safeAmountInStack = 5;
  static constexpr double tweenCookStackSpeed = 2;
  static constexpr double sizzleStep = 0.01;
  static constexpr double sizzleAway = 0.04;

  explicit GrillScreen(GameModule& game);
  ~GrillScreen() override;

  void attachScreen() override;
  void activateScreen() override;
  void deactivateScreen() override;
  void updateScreen() override;
  void initStationUpgrades() override {}
  void destroy() override;

  void restoreSoundAfterAd() override;
  void quietSoundWhenPaused();
  void stopSounds();

  void addToCookedStack(const std::shared_ptr<BurgerPatty>& patty);
  void removeFromCookedStack(const BurgerPatty* patty);
  void adjustCookStackLocation();
  // Shows the grease spot under a slot while the grill is on screen; says
  // whether it did.
  bool addGrease(int column, int row);
  void removeGrease(int column, int row);
  void showFlipShadow(int column, int row);
  void removeRawBurger();
  int getTotalPattiesOnGrill() const;
  void removeAllBurgerHUDs();
  // The top-left of a grid slot in the grill's points.
  static double slotX(int column) { return grillStartX + grillSizingX * column; }
  static double slotY(int row) { return grillStartY + grillSizingY * row; }

  void grabRawBurger();
  void grabCookingTimer(const std::string& tabName);
  void pressGrillBoost();
  void releaseGrillBoost();
  void clickRaiseStack();
  void clickLowerStack();

  // A patty or timer tab that has ended leaves the station's keeping.
  void forgetPatty(const BurgerPatty* patty);
  void forgetTimer(const CookingTimer* timer);
  // The grease spot of a slot, named by row and column.
  rt::ClipPtr greaseSpot(int column, int row) const;

  GameModule& gameObj;
  rt::ClipPtr clip;
  // Rows of columns; empty entries are free slots.
  std::array<std::array<std::shared_ptr<BurgerPatty>, grillAmountWide>, grillAmountHigh> grillArray;
  std::shared_ptr<BurgerPatty> newRawBurger;
  std::shared_ptr<rt::Sprite> cookedStack;
  std::vector<std::shared_ptr<BurgerPatty>> cookedArray;
  bool stackIsExpanded = false;
  bool tweenCookStack = false;
  double tweenCookStackTargetY = 0;
  SoundManager::Channel grillSound;
  double grillVolume = 0;
  bool isBoosting = false;
  SoundManager::Channel boostSound;
  // Every live patty made here and every timer tab in the air.
  std::vector<std::shared_ptr<BurgerPatty>> patties;
  std::vector<std::shared_ptr<CookingTimer>> cookingTimers;

 private:
  void startGrillSound();
  void updateSizzle();
  void placeCookedStackHere();
  void showUpgrade(const char* child, const char* tag);
  bool upgradeOwned(const char* tag) const;
  bool canTakeRawPatty() const;

  ScreenListeners listeners_{this};
  bool destroyed_ = false;
  bool awaitingBoostRelease_ = false;
};

}  // namespace varovaZadi
