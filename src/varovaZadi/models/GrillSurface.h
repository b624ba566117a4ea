#pragma once

#include <memory>

#include "clips/kitchen/GrillLayout.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace varovaZadi {

class BurgerPatty;
class CookingTimer;

// What a patty and a timer tab need of the grill station that made them:
// its grid of slots, the raw patty it has out, the cooked stack, the grease
// spots and the little shows of its props, and the keeping of every piece
// it made. Places are the grill's points.
class GrillSurface {
 public:
  static constexpr int grillAmountWide = art::kitchen::grill::COLUMNS;
  static constexpr int grillAmountHigh = art::kitchen::grill::ROWS;
  static constexpr double grillStartX = art::kitchen::grill::GRID_X;
  static constexpr double grillStartY = art::kitchen::grill::GRID_Y;
  static constexpr double grillSizingX = art::kitchen::grill::PITCH_X;
  static constexpr double grillSizingY = art::kitchen::grill::PITCH_Y;
  static constexpr double grillEndX = grillStartX + grillSizingX * grillAmountWide;
  static constexpr double grillEndY = grillStartY + grillSizingY * grillAmountHigh;
  static constexpr double returnToStackTargetX = art::kitchen::grill::RAW_TOP_X;
  static constexpr double returnToStackTargetY = art::kitchen::grill::RAW_TOP_Y;
  static constexpr double garbageBoundsX = 125;
  static constexpr double garbageBoundsY = 155;
  static constexpr double garbageStartX = 10;
  static constexpr double garbageStartY = 75;
  static constexpr double garbageEndY = 150;
  static constexpr double cookedStackSpacing = 14;

  // The top-left of a grid slot.
  static double slotX(int column) { return grillStartX + grillSizingX * column; }
  static double slotY(int row) { return grillStartY + grillSizingY * row; }

  virtual ~GrillSurface() = default;

  // The grill's own clip, where patties and tabs are dragged and fly; the
  // layer patties fall into the trash in; the cooked stack's clip.
  virtual rt::ContainerPtr grillClip() const = 0;
  virtual rt::ContainerPtr trashLayer() const = 0;
  virtual rt::ContainerPtr cookedStackClip() const = 0;

  // ---- the grid ----
  virtual std::shared_ptr<BurgerPatty> pattyOnSlot(int column, int row) const = 0;
  virtual void putOnSlot(int column, int row, std::shared_ptr<BurgerPatty> patty) = 0;
  // Frees the slot if that patty holds it.
  virtual void leaveSlot(int column, int row, const BurgerPatty* patty) = 0;
  // Shows the grease spot under a slot while the grill is on screen; says
  // whether it did.
  virtual bool addGrease(int column, int row) = 0;
  virtual void removeGrease(int column, int row) = 0;
  virtual void showFlipShadow(int column, int row) = 0;
  virtual void removeAllBurgerHUDs() = 0;

  // ---- the raw patty ----
  virtual bool hasRawPattyOut() const = 0;
  // That patty is the raw one out no more (it has landed on the grid).
  virtual void rawPattyPlaced(const BurgerPatty* patty) = 0;
  // A raw patty has flown back: the pile takes it and it ends.
  virtual void showRawPileTakingBack() = 0;
  virtual void removeRawBurger() = 0;

  // ---- the cooked stack ----
  virtual int cookedStackSize() const = 0;
  virtual void addToCookedStack(const std::shared_ptr<BurgerPatty>& patty) = 0;
  virtual void removeFromCookedStack(const BurgerPatty* patty) = 0;
  virtual void adjustCookStackLocation() = 0;

  // ---- the props ----
  virtual void showTrashSmoke() = 0;
  // The tab a timer of that type came from takes it back.
  virtual void reloadTimerTab(int type) = 0;

  // A patty or timer tab that has ended leaves the station's keeping.
  virtual void forgetPatty(const BurgerPatty* patty) = 0;
  virtual void forgetTimer(const CookingTimer* timer) = 0;
};

}  // namespace varovaZadi
