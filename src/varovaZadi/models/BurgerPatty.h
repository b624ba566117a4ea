#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/display/Clip.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/BurgerPart.h"
#include "varovaZadi/models/KitchenPieces.h"

namespace varovaZadi {

class GameModule;
class GrillScreen;
class BuildScreen;
class Burger;

// One patty, from the raw stack to the grill, the cooked stack and the
// burger. It cooks one side at a time: the side lying on the grill gains
// cook units while it lies still on its slot, and a flip swaps the sides.
// It also carries its heat, an optional cooking timer with its alarm and
// an info display, and handles its own presses, drags, flips and flights.
//
// Patties are made only by the grill station, which keeps every one it
// makes and ends them all when the day is torn down.
class BurgerPatty : public BurgerPart, public std::enable_shared_from_this<BurgerPatty> {
 public:
  static constexpr double clipNormalWidth = 103;
  static constexpr double clipNormalHeight = 55;
  static constexpr double hudwidth = 104;
  static constexpr double stackingBufferY = 20;
  static constexpr double tweenSpeed = 2;
  static constexpr double timeForFlipThreshold = 30;
  static constexpr double moveForFlipThreshold = 30;
  static constexpr double flipHeightOffset = 80;
  static constexpr double flipSquash = 0.7;

  // A new patty in the container with its top-left at (x, y); with
  // dragging it is taken up at once, as by a press.
  static std::shared_ptr<BurgerPatty> create(GameModule& game, const rt::ContainerPtr& container, double x,
                                             double y, bool dragging);
  ~BurgerPatty() override;

  // ---- cooking ----
  // One frame on the grill.
  void cookBurger(double amount = 1);
  double getTotalTime() const { return topTime + bottomTime; }
  // Shares of the total in whole percent; none while both sides are raw.
  std::optional<int> getTopPercent() const;
  std::optional<int> getBottomPercent() const;
  void setTimeForSorting() { accuracyTotalTime = getTotalTime(); }
  double getTemperature() const;
  void resetTemperature();
  void flipBurger();
  void updateBurgerGraphic();
  void addTimer(int type);
  void removeTimer();
  void checkPattyTimer();
  void timerAlert(const std::string& kind);
  void resetTimerState();
  void updateTimerClock();
  void updateHUDinfo();
  void destroy() override;
  bool isDestroyed() const { return destroyed_; }

  // ---- handling ----
  void clickBurger();
  void releaseBurger();
  void tweenBurger();
  void dropBurgerInStack(int delay);
  void showBurgerHUD();
  void removeBurgerHUD();
  // Neither held nor in any motion: what a patty must be to cook.
  bool isStill() const;

  GameModule& gameObj;

  // Cook units of the side facing up and of the side on the grill.
  double topTime = 0;
  double bottomTime = 0;
  // Heat units, 0 to a eighth of the full cook time.
  double temperature = 0;
  double accuracyTotalTime = 0;
  bool isGrilling = false;
  double timeStoppedGrilling = 0;
  bool showingGrease = false;
  bool hasTimer = false;
  int timerType = 2;
  std::string timerAlertType = "none";
  SoundManager::Channel timerSound;
  rt::ClipPtr hudclip;
  double clipHeight = clipNormalHeight;

  bool isDragging = false;
  bool isMoving = false;
  bool wasOnGrill = false;
  bool onCookedStack = false;
  bool onBurger = false;
  bool returningToStack = false;
  bool placingOnCookedStack = false;
  bool placingOnBurger = false;
  bool droppingDownStack = false;
  bool throwingAway = false;
  bool isTossingForFlip = false;
  bool isDroppingFromFlip = false;
  int spotOnGrillX = -1;
  int spotOnGrillY = -1;
  double clickTime = 0;
  double lastX = 0;
  double lastY = 0;
  bool hadHudClip = false;
  double targetX = 0;
  double targetY = 0;
  int tweenDelayTimer = 0;
  int tweenDelayTimerMax = 0;

 private:
  explicit BurgerPatty(GameModule& game);
  void build(const rt::ContainerPtr& container, double x, double y);

  double gameClock() const;
  std::string currentStation() const;
  void playSound(const std::string& name) const;
  void playLandingSound() const;
  rt::ClipPtr part(const std::string& path) const;
  // Moves the clip into another container, keeping where it shows.
  void moveClipInto(const rt::ContainerPtr& target);
  void setSize(double scale);

  void startMotion();
  void stopMotion();
  void arrive();
  void dropAtGrill(GrillScreen& grill);
  void dropAtBuild(GrillScreen& grill, BuildScreen& build);
  void sendToCookedStack(GrillScreen& grill);
  // Flies to a grid slot and holds it.
  void takeSlot(GrillScreen& grill, int column, int row);
  void setTimerScale();
  void listenForRelease(bool on);

  bool destroyed_ = false;
  pieces::Motion<BurgerPatty> motion_;
};

}  // namespace varovaZadi
