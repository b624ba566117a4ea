/*
 * Runs a patty's life on the grill, in the hand, on the cooked stack and on the burger. Cooking
 * adds time to the lower side, a flip swaps the two sides' times, and the clip, the timer and the
 * HUD are redrawn from those figures. The current state, together with the place the patty was
 * picked up from, answers where it counts as being. Patties are made through create, which builds
 * the clip and its listeners once a shared pointer owns the object; destroy undoes that.
 */
#include "varovaZadi/models/BurgerPatty.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Event.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/SoundChannel.h"
#include "clips/kitchen/KitchenSymbols.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/models/CookClock.h"
#include "varovaZadi/models/CookRules.h"
#include "varovaZadi/models/GrillSurface.h"
#include "varovaZadi/models/KitchenDisplay.h"
#include "varovaZadi/models/KitchenPieces.h"

namespace varovaZadi {

namespace {

// Does nothing when the parent or the child is missing, as do the two helpers below, so callers
// can pass on a failed lookup unchecked.
void showChild(const rt::ClipPtr& parent, const char* name, bool shown) {
  if (!parent) return;
  if (auto c = parent->getChildByName(name)) c->setVisible(shown);
}

void stopOn(const rt::ClipPtr& clip, int frame) {
  if (clip) clip->gotoAndStop(frame);
}

void setText(const rt::ClipPtr& parent, const char* path, const std::string& text) {
  if (!parent) return;
  if (auto field = parent->find<rt::TextField>(path)) field->setText(text);
}

std::string percentText(std::optional<int> share) {
  // A patty that has just landed raw has no share yet: it shows nothing cooked.
  return std::to_string(share.value_or(0)) + "%";
}

}  // namespace

BurgerPatty::BurgerPatty(GameModule& game) : gameObj(game) {
  type = "patty";
  // Burger::getNextHeight reads these: a patty adds 15 to the stack, or 10 when it is the bottom
  // piece.
  spacing = 10;
  padding = 5;
  isSauce = false;
  clipWidth = clipNormalWidth;
}

std::shared_ptr<BurgerPatty> BurgerPatty::create(GameModule& game, const rt::ContainerPtr& container, double x,
                                                 double y, bool dragging) {
  std::shared_ptr<BurgerPatty> patty(new BurgerPatty(game));
  // build calls shared_from_this, which needs a shared pointer that already owns the patty, so
  // this work cannot move into the constructor.
  patty->build(container, x, y);
  // Starts the drag as a press would, and so has to wait until the clip exists and is in place.
  if (dragging) patty->clickBurger();
  return patty;
}

void BurgerPatty::build(const rt::ContainerPtr& container, double x, double y) {
  // The symbols must be registered before createClip asks for one of them.
  registerKitchenSymbols(rt::SymbolLibrary::shared());
  clip = rt::SymbolLibrary::shared().createClip("pattyMC");
  clip->setName(pieces::nextName("patty"));
  // With its children out of mouse handling, a press on any layer counts as a press on the patty.
  clip->setMouseChildren(false);
  clip->setButtonMode(true);
  if (container) container->addChild(clip);
  clip->setPosition(x, y);
  stopOn(innerClip("top"), 1);
  stopOn(innerClip("bottom"), 1);
  showChild(clip, "grillmarks", false);
  stopOn(innerClip("flipeffect"), 1);
  if (auto timer = innerClip("timer")) {
    timer->setVisible(false);
    timer->gotoAndStop(1);
  }
  CookClock::hookUpMask(innerClip("timer.inside.clock"));
  pieces::listen(*clip, rt::events::kMouseDown, shared_from_this(), &BurgerPatty::clickBurger);
  // The patty holds the clip and the clip holds this gate, so a shared pointer here would keep
  // both alive for good. Once the patty is gone the gate answers no.
  clip->setPressGate([patty = weak_from_this()] {
    const auto held = patty.lock();
    return held && held->pressOutcome() == Press::TakesUp;
  });
}

BurgerPatty::~BurgerPatty() {
  // Only what the patty itself holds: the game module may be gone by now.
  if (clip) clip->removeListenersOf(this);
  // Covers a patty let go without destroy(), whose alarm would otherwise play on.
  if (timerSound) timerSound->stop();
}

rt::ClipPtr BurgerPatty::innerClip(const std::string& path) const {
  // Takes a dotted path through nested clips and gives null when there is no clip, so results are
  // checked before use.
  return clip ? clip->find<rt::Clip>(path) : nullptr;
}

double BurgerPatty::gameClock() const { return gameObj.controls ? gameObj.controls->gameplayTimer : 0; }

bool BurgerPatty::atStation(StationId station) const {
  return gameObj.kitchenDisplay && gameObj.kitchenDisplay->isShowing(station);
}

void BurgerPatty::playSound(const std::string& name) const {
  if (gameObj.soundManager) gameObj.soundManager->playSound(name);
}

namespace {

using State = BurgerPatty::State;

// The flip states are included, so a patty in the air above the grill still counts as grilling.
bool onTheGrid(State s) {
  return s == State::ToSlot || s == State::OnGrill || s == State::TossedForFlip || s == State::DroppingFromFlip;
}

}  // namespace

// Remembers where a held patty came from. One taken from InCookedStack, let go and taken again
// still counts as on the stack; one taken from OnGrill and let go counts as Loose from then on.
void BurgerPatty::enter(State next) {
  if (next == State::Held && state_ != State::Loose) {
    // Taken up again where it was let go, it still counts as from where it
    // was first taken.
    heldFrom_ = state_;
  } else if (next == State::Loose && heldFrom_ == State::OnGrill) {
    // Off the grid it no longer counts as grilling.
    heldFrom_ = State::Loose;
  }
  state_ = next;
}

// Sets the state outright and forgets where the patty was picked up, unlike enter.
void BurgerPatty::setState(State state) {
  state_ = state;
  heldFrom_ = State::Loose;
}

bool BurgerPatty::isMoving() const {
  switch (state_) {
    case State::ToSlot:
    case State::TossedForFlip:
    case State::DroppingFromFlip:
    case State::ReturningToRaw:
    case State::Trashing:
    case State::ToCookedStack:
    case State::ToCookedStackLow:
    case State::DroppingInStack:
    case State::ToBurger:
    case State::SlidingOnBurger:
      return true;
    // A state missing from the list above counts as not moving, so a new gliding state must be
    // added there.
    default:
      return false;
  }
}

BurgerPatty::State BurgerPatty::place() const {
  // While held or loose, the patty counts as still being where it was taken from.
  return state_ == State::Held || state_ == State::Loose ? heldFrom_ : state_;
}

bool BurgerPatty::isGrilling() const {
  // Of the held patties, only those taken from OnGrill count; enter ends that when they are let
  // go.
  return onTheGrid(state_) || (state_ == State::Held && heldFrom_ == State::OnGrill);
}

bool BurgerPatty::wasOnGrill() const {
  const State at = place();
  // Anything but the raw places counts, Loose included. A patty taken from Raw and let go still
  // reads as Raw here, while one let go after OnGrill reads as Loose and gives true.
  return at != State::Raw && at != State::ReturningToRaw && at != State::BackInPile;
}

bool BurgerPatty::onCookedStack() const {
  const State at = place();
  return at == State::ToCookedStack || at == State::ToCookedStackLow || at == State::DroppingInStack ||
         at == State::InCookedStack;
}

bool BurgerPatty::onBurger() const {
  const State at = place();
  // ToBurger is not included: a patty on its way counts as neither on the burger nor on the cooked
  // stack.
  return at == State::SlidingOnBurger || at == State::OnBurger;
}

void BurgerPatty::cookBurger(double amount) {
  // A patty in motion gains nothing. Whether it is on the grill is not tested here, so that is up
  // to the caller.
  if (destroyed_ || !isStill()) return;
  const double T = gameObj.totalCookTime;
  const bool firstDay = gameObj.training || (gameObj.userData && gameObj.userData->currentDay == 1);
  // On the first day and in training each call adds one more, so an amount of 1 cooks 2.
  const double gain = amount + (firstDay ? 1 : 0);
  bottomTime += gain;
  // Heat stops at its maximum, while the cooking time above goes on growing.
  temperature = std::min(temperature + gain, CookRules::maxHeat(T));
  updateBurgerGraphic();
  if (hudclip) updateHUDinfo();
  if (hasTimer) {
    updateTimerClock();
    checkPattyTimer();
  }
  TrainingRules::cooked(gameObj, getTotalTime());
}

std::optional<int> BurgerPatty::getTopPercent() const { return CookRules::sharePercent(topTime, getTotalTime()); }

std::optional<int> BurgerPatty::getBottomPercent() const {
  return CookRules::sharePercent(bottomTime, getTotalTime());
}

double BurgerPatty::getTemperature() const {
  const bool lamp = gameObj.userData && gameObj.userData->hasBonus("heatlamp");
  // Worked out afresh on each call from the stored heat, the clock and the time grilling stopped,
  // so the stored heat stays as it was. The callers here use the result as a share of full heat.
  return CookRules::warmth(temperature, gameObj.totalCookTime, isGrilling(), gameClock(), timeStoppedGrilling, lamp);
}

void BurgerPatty::resetTemperature() {
  // Turns the present warmth back into stored heat, rounded down: a share of 0.5 with a maximum of
  // 100 stores 50. It reads the state and timeStoppedGrilling, so it matters whether they change
  // before or after this call.
  temperature = std::floor(getTemperature() * CookRules::maxHeat(gameObj.totalCookTime));
}

void BurgerPatty::flipBurger() {
  // The side just cooked comes up and the other starts to cook; the total stays the same. Times of
  // 0 on top and 300 below become 300 and 0.
  std::swap(topTime, bottomTime);
  if (auto effect = innerClip("flipeffect")) effect->gotoAndPlay(2);
  // Taken from scaleX, not from the present scaleY, so repeated flips do not squash the patty
  // further.
  if (clip) clip->setScaleY(clip->scaleX() * flipSquash);
  setTimerScale();
  updateBurgerGraphic();
}

void BurgerPatty::updateBurgerGraphic() {
  if (!clip) return;
  const double T = gameObj.totalCookTime;
  stopOn(innerClip("top"), CookRules::sideFrame(topTime, T));
  const int bottomFrame = CookRules::sideFrame(bottomTime, T);
  stopOn(innerClip("bottom"), bottomFrame);
  // Marks show on the upper side once it has had time on the grill, so a patty gets them at its
  // first flip.
  showChild(clip, "grillmarks", topTime > 0);
  // The grill shows the spot only while it is on screen, so ask again at
  // every redraw until it has.
  if (isGrilling() && isStill() && !showingGrease && bottomFrame >= 2 && spotOnGrillX >= 0 && gameObj.grillSurface) {
    // The answer is kept: once the grill has taken the spot, later redraws do not ask again.
    showingGrease = gameObj.grillSurface->addGrease(spotOnGrillX, spotOnGrillY);
  }
}

void BurgerPatty::addTimer(int type) {
  hasTimer = true;
  timerType = type;
  if (auto timer = innerClip("timer")) {
    timer->setVisible(true);
    timer->gotoAndPlay("add");
  }
  // Whole-number division: type 2 shows frame 1 and type 4 frame 2.
  stopOn(innerClip("timer.inside.color"), type / 2);
  showChild(innerClip("timer.inside"), "clock", true);
  showChild(innerClip("timer.inside"), "flip", false);
  showChild(innerClip("timer.inside"), "done", false);
  setTimerScale();
  // Puts the patty over its neighbours so that they do not cover the timer.
  if (clip && clip->parent()) clip->parent()->bringToFront(clip.get());
  // The clock follows the patty's total time, so a timer added late starts part way round.
  updateTimerClock();
}

void BurgerPatty::removeTimer() {
  auto timer = innerClip("timer");
  if (hasTimer) {
    showChild(innerClip("timer.inside"), "clock", true);
    showChild(innerClip("timer.inside"), "flip", false);
    showChild(innerClip("timer.inside"), "done", false);
    if (timer) timer->gotoAndPlay("remove");
    // Ends the alarm checks in cookBurger. The sound and timerAlertType are left to
    // resetTimerState.
    hasTimer = false;
  } else if (timer) {
    timer->setVisible(false);
  }
}

void BurgerPatty::checkPattyTimer() {
  const std::string alarm = CookRules::timerAlarm(timerType, topTime, bottomTime, gameObj.totalCookTime);
  if (alarm != "none") timerAlert(alarm);
}

void BurgerPatty::timerAlert(const std::string& kind) {
  // cookBurger may raise the same alarm at every step; only the first after a reset changes the
  // face and rings. Later calls just store the kind.
  if (timerAlertType == "none") {
    auto inside = innerClip("timer.inside");
    showChild(inside, "clock", false);
    showChild(inside, "flip", kind == "flip");
    showChild(inside, "done", kind == "done");
    if (auto timer = innerClip("timer")) timer->gotoAndPlay("ringing");
    if (gameObj.kitchenDisplay) gameObj.kitchenDisplay->showTimerAlert(timerType);
    if (!(timerSound && timerSound->isPlaying()) && gameObj.soundManager) {
      timerSound = gameObj.soundManager->playSound("timeralarm.wav", true, 0.5);
    }
  }
  timerAlertType = kind;
}

void BurgerPatty::resetTimerState() {
  auto inside = innerClip("timer.inside");
  showChild(inside, "clock", true);
  showChild(inside, "flip", false);
  showChild(inside, "done", false);
  // Without a timer the clip is left alone, so a removal animation is not cut short.
  if (auto timer = innerClip("timer"); timer && hasTimer) timer->gotoAndStop("stopped");
  timerAlertType = "none";
  if (timerSound) timerSound->stop();
  timerSound.reset();
}

void BurgerPatty::updateTimerClock() {
  CookClock::show(innerClip("timer.inside.clock"), CookRules::clockShare(getTotalTime(), gameObj.totalCookTime));
}

void BurgerPatty::updateHUDinfo() {
  if (!hudclip) return;
  auto inside = hudclip->child<rt::Clip>("inside");
  setText(inside, "percent.top_txt", percentText(getTopPercent()));
  setText(inside, "percent.bottom_txt", percentText(getBottomPercent()));
  const double w = getTemperature();
  if (auto color = inside ? inside->find<rt::Clip>("thermo.thermo_color") : nullptr) {
    const double frames = color->totalFrames();
    // Frames count from 1, so a cold patty is held at frame 1. With 40 frames a warmth of 0.5
    // shows frame 20.
    color->gotoAndStop(static_cast<int>(std::max(1.0, CookRules::roundHalfUp(w * frames))));
    if (auto mask = inside->findByPath("thermo.thermo_mask")) {
      const double full = color->height();
      // Measured in the mask's own space, which leaves out its present scale, so repeated updates
      // do not build on each other. With a full height of 80 and an own height of 40, a warmth of
      // 0.5 gives scale 1.
      const double own = mask->getBounds(mask.get()).height;
      if (own > 0) mask->setScaleY(w * full / own);
    }
  }
  const double share = CookRules::clockShare(getTotalTime(), gameObj.totalCookTime);
  const int gray = CookRules::grayFrame(share);
  CookClock::show(inside ? inside->child<rt::Clip>("clock") : nullptr, share);
  // The patty's own timer gets the same share as the HUD clock, so the two agree.
  CookClock::setHand(innerClip("timer.inside.clock"), share, gray);
}

void BurgerPatty::destroy() {
  if (destroyed_) return;
  // Set first, so a second call returns at once and cookBurger does nothing from here on.
  destroyed_ = true;
  if (timerSound) timerSound->stop();
  timerSound.reset();
  removeBurgerHUD();
  stopMotion();
  listenForRelease(false);
  if (clip) {
    clip->removeListenersOf(this);
    // The drag ends while the clip is still on the display, before it leaves its parent.
    if (isDragging()) clip->stopDrag();
    clip->removeFromParent();
  }
  // Letting go through enter also drops a remembered OnGrill, so the patty no longer counts as
  // grilling.
  if (state_ == State::Held) enter(State::Loose);
  // The grill is handed the bare pointer, so it must be told while the patty still exists.
  if (gameObj.grillSurface) gameObj.grillSurface->forgetPatty(this);
}

}  // namespace varovaZadi
