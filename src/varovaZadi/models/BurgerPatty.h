#pragma once

#include <memory>
#include <optional>
#include <string>

#include "clips/kitchen/GrillLayout.h"
#include "runtime/display/Clip.h"
#include "varovaZadi/data/StationId.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/BurgerPart.h"
#include "varovaZadi/models/KitchenPieces.h"

namespace varovaZadi {

class GameModule;
class GrillSurface;
class BuildSurface;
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
  // Where the patty is and what it is doing, one at a time.
  enum class State {
    Raw,               // just taken from the raw pile, never on the grid
    Held,              // in the player's hand
    Loose,             // let go where no station takes it, or cooked and nowhere yet
    ToSlot,            // flying to a grid slot
    OnGrill,           // lying on its slot, cooking
    TossedForFlip,     // rising off its slot to turn over
    DroppingFromFlip,  // falling back onto it
    ReturningToRaw,    // raw, flying back to the pile
    BackInPile,        // taken back by the pile
    Trashing,          // falling into the trash
    InTrash,
    ToCookedStack,     // flying onto the cooked stack
    ToCookedStackLow,  // the same, a place lower: one below it left meanwhile
    DroppingInStack,   // sliding down the stack into a gap
    InCookedStack,
    ToBurger,          // flying onto the burger
    SlidingOnBurger,   // moved along the burger at its own height
    OnBurger,
  };

  static constexpr double clipNormalWidth = art::kitchen::grill::PATTY_WIDTH;
  static constexpr double clipNormalHeight = art::kitchen::grill::PATTY_HEIGHT;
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
  // What a press would do now: nothing, only the tutorial's warning, or
  // take the patty up.
  enum class Press { Ignored, Warns, TakesUp };
  Press pressOutcome() const;
  void clickBurger();
  void releaseBurger();
  void tweenBurger();
  void dropBurgerInStack(int delay);
  void showBurgerHUD();
  void removeBurgerHUD();
  // Neither held nor in any motion: what a patty must be to cook.
  bool isStill() const { return state_ != State::Held && !isMoving(); }

  // ---- its state ----
  State state() const { return state_; }
  // Puts a patty that has cooked straight into a state, for set-ups that
  // skip its journey there.
  void setState(State state);
  bool isDragging() const { return state_ == State::Held; }
  bool isMoving() const;
  // Lying on, flying to or held from a grid slot: it keeps its heat.
  bool isGrilling() const;
  // Off the raw pile onto the grid at some time.
  bool wasOnGrill() const;
  bool onCookedStack() const;
  bool onBurger() const;
  bool returningToStack() const { return state_ == State::ReturningToRaw; }
  bool throwingAway() const { return state_ == State::Trashing; }
  bool isTossingForFlip() const { return state_ == State::TossedForFlip; }
  bool isDroppingFromFlip() const { return state_ == State::DroppingFromFlip; }
  bool placingOnCookedStack() const { return state_ == State::ToCookedStack || state_ == State::ToCookedStackLow; }
  bool droppingDownStack() const { return state_ == State::DroppingInStack || state_ == State::ToCookedStackLow; }
  bool placingOnBurger() const { return state_ == State::ToBurger || state_ == State::SlidingOnBurger; }

  GameModule& gameObj;

  // Cook units of the side facing up and of the side on the grill.
  double topTime = 0;
  double bottomTime = 0;
  // Heat units, 0 to a eighth of the full cook time.
  double temperature = 0;
  double accuracyTotalTime = 0;
  double timeStoppedGrilling = 0;
  bool showingGrease = false;
  bool hasTimer = false;
  int timerType = 2;
  std::string timerAlertType = "none";
  SoundManager::Channel timerSound;
  rt::ClipPtr hudclip;
  double clipHeight = clipNormalHeight;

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
  bool atStation(StationId station) const;
  void playSound(const std::string& name) const;
  void playLandingSound() const;
  // The clip at a dotted path inside the patty's own, or none.
  rt::ClipPtr innerClip(const std::string& path) const;
  // Moves the clip into another container, keeping where it shows.
  void moveClipInto(const rt::ContainerPtr& target);
  void setSize(double scale);

  void startMotion();
  void stopMotion();
  void arrive();
  void dropAtGrill(GrillSurface& grill);
  void dropAtBuild(GrillSurface& grill, BuildSurface& build);
  void sendToCookedStack(GrillSurface& grill);
  // Flies to a grid slot and holds it.
  void takeSlot(GrillSurface& grill, int column, int row);
  // Every change of state goes through here, which keeps where a held or
  // loose patty counts as being.
  void enter(State next);
  // Where it counts as being: held or loose, where it was taken from.
  State place() const;
  void setTimerScale();
  void listenForRelease(bool on);

  State state_ = State::Raw;
  // While held or loose: where it was taken from, as far as that still
  // counts (Raw, OnGrill, InCookedStack, OnBurger, or Loose for nowhere).
  State heldFrom_ = State::Raw;
  bool destroyed_ = false;
  pieces::Motion<BurgerPatty> motion_;
};

}  // namespace varovaZadi
