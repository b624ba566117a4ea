#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "runtime/display/Sprite.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/GrillSurface.h"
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
class GrillScreen : public Station, public StationSoundRestorer, public GrillSurface {
 public:
  static constexpr double cookedStackTargetX = 512;
  static constexpr double cookedStackTargetY = 348;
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

  // What its patties and timer tabs ask of it.
  rt::ContainerPtr grillClip() const override { return clip; }
  rt::ContainerPtr trashLayer() const override;
  rt::ContainerPtr cookedStackClip() const override { return cookedStack; }
  std::shared_ptr<BurgerPatty> pattyOnSlot(int column, int row) const override;
  void putOnSlot(int column, int row, std::shared_ptr<BurgerPatty> patty) override;
  void leaveSlot(int column, int row, const BurgerPatty* patty) override;
  bool addGrease(int column, int row) override;
  void removeGrease(int column, int row) override;
  void showFlipShadow(int column, int row) override;
  void removeAllBurgerHUDs() override;
  bool hasRawPattyOut() const override { return newRawBurger != nullptr; }
  void rawPattyPlaced(const BurgerPatty* patty) override;
  void showRawPileTakingBack() override;
  void removeRawBurger() override;
  int cookedStackSize() const override { return static_cast<int>(cookedArray.size()); }
  void addToCookedStack(const std::shared_ptr<BurgerPatty>& patty) override;
  void removeFromCookedStack(const BurgerPatty* patty) override;
  void adjustCookStackLocation() override;
  void showTrashSmoke() override;
  void reloadTimerTab(int type) override;
  void forgetPatty(const BurgerPatty* patty) override;
  void forgetTimer(const CookingTimer* timer) override;

  int getTotalPattiesOnGrill() const;

  void grabRawBurger();
  void grabCookingTimer(const std::string& tabName);
  void pressGrillBoost();
  void releaseGrillBoost();
  void clickRaiseStack();
  void clickLowerStack();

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
