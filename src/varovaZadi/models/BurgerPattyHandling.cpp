/*
 * A press goes through pressOutcome to clickBurger, which holds the patty and notes the time and
 * place of the grab; releaseBurger compares these with the moment of letting go to tell a tap from
 * a drag. A drop sets a target and a state naming the journey, then starts the motion. From there
 * tweenBurger moves the clip frame by frame, and arrive reads the state to decide what the landing
 * does. Places on the grid, the cooked stack and the burger are claimed at the drop, not at the
 * landing, so the surfaces already count a patty that is still in flight.
 */
#include <cmath>

#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/data/UserData.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/models/BuildSurface.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/BurgerPatty.h"
#include "varovaZadi/models/CookClock.h"
#include "varovaZadi/models/GrillSurface.h"
#include "varovaZadi/models/KitchenDisplay.h"
#include "varovaZadi/models/KitchenPieces.h"

// How a patty is taken up, tapped, flipped, dragged and dropped, and how it
// flies to where its drop sent it.
namespace varovaZadi {

namespace {

// The ticket hanging on the hanger: from this far short of the right edge,
// down to this y. A card opening into it would hide the order.
constexpr double HANGER_TICKET_REACH = 142;
constexpr double HANGER_TICKET_BOTTOM = 281;

// Goes by way of global coordinates, so the two objects may sit in different containers with
// different scales.
rt::Point topLeftIn(const rt::DisplayObject& object, const rt::DisplayObject& space) {
  return space.globalToLocal(object.localToGlobal({0, 0}));
}

}  // namespace

// Works from the normal size, not the present one, so repeated calls don't compound. It must keep
// clipWidth and clipHeight in step with the clip, as the drop tests measure with them.
void BurgerPatty::setSize(double scale) {
  if (!clip) return;
  clip->setScaleX(scale);
  clip->setScaleY(scale);
  clipWidth = clipNormalWidth * scale;
  clipHeight = clipNormalHeight * scale;
  setTimerScale();
}

void BurgerPatty::setTimerScale() {
  if (!clip) return;
  if (auto timer = innerClip("timer")) {
    // Undoes the patty's squash for the timer on it: at scaleX 1 and scaleY 0.7 the timer gets
    // about 1.43, and 1.43 * 0.7 shows it at full height again. A flat clip would divide by zero,
    // so it gets 1.
    timer->setScaleY(clip->scaleY() != 0 ? clip->scaleX() / clip->scaleY() : 1);
  }
}

void BurgerPatty::moveClipInto(const rt::ContainerPtr& target) {
  if (clip && target) pieces::moveKeepingPlace(*clip, *target);
}

void BurgerPatty::playLandingSound() const {
  const int which = gameObj.random.next() < 0.5 ? 1 : 2;
  playSound("landburger" + std::to_string(which) + ".wav");
}

void BurgerPatty::listenForRelease(bool on) { pieces::awaitRelease(gameObj, *this, &BurgerPatty::releaseBurger, on); }

void BurgerPatty::startMotion() {
  if (clip && !destroyed_) motion_.start(*clip, *this, &BurgerPatty::tweenBurger);
}

void BurgerPatty::stopMotion() { motion_.stop(clip.get(), *this); }

// Changes nothing, so it can be asked without acting on the answer. The order of the tests
// matters: a placed patty that must stay is ignored before the tutorial's warning is considered,
// while a moving one at the grill still warns, because stillness is tested last.
BurgerPatty::Press BurgerPatty::pressOutcome() const {
  if (destroyed_ || !clip) return Press::Ignored;
  const BuildSurface* build = gameObj.buildSurface;
  const Burger* burger = build ? build->burger() : nullptr;
  const bool atGrill = atStation(StationId::grill);
  const bool atBuild = atStation(StationId::build);
  if (atStation(StationId::giveOrder)) return Press::Ignored;
  // Only the top piece can come off the burger; one with others above it stays put.
  if (atBuild && onBurger() && !(burger && burger->isTopOfStack(this))) return Press::Ignored;
  if (TrainingRules::placedPattiesStay(gameObj) && ((atGrill && onCookedStack()) || (atBuild && onBurger()))) {
    return Press::Ignored;
  }
  if (atGrill && TrainingRules::pattyPressOnlyWarns(gameObj)) return Press::Warns;
  return isStill() ? Press::TakesUp : Press::Ignored;
}

void BurgerPatty::clickBurger() {
  const Press press = pressOutcome();
  if (press == Press::Warns && gameObj.kitchenDisplay) gameObj.kitchenDisplay->showTrainingWarning("waitgrill");
  if (press != Press::TakesUp) return;
  GrillSurface* grill = gameObj.grillSurface;
  BuildSurface* build = gameObj.buildSurface;
  const bool atGrill = atStation(StationId::grill);
  const bool atBuild = atStation(StationId::build);
  clickTime = gameClock();
  lastX = clip->x();
  lastY = clip->y();
  enter(State::Held);
  // Remembered before the card goes, because releaseBurger needs to know whether it was open at
  // the grab: a tap on a patty without a card opens one, a tap on a patty with a card flips it.
  hadHudClip = hudclip != nullptr;
  if (hadHudClip) removeBurgerHUD();

  // Taken from the cooked stack at the build station. Position is relative to the container, so
  // the grab point is read again after the move; otherwise the distance in releaseBurger would mix
  // two coordinate spaces.
  if (atBuild && wasOnGrill() && !onBurger() && build && grill) {
    grill->removeFromCookedStack(this);
    moveClipInto(build->holder());
    setSize(BuildSurface::toppingScale);
    lastX = clip->x();
    lastY = clip->y();
  } else if (atGrill && onCookedStack() && grill) {
    grill->removeFromCookedStack(this);
    moveClipInto(grill->grillClip());
    // Off the stack at the grill it counts as from nowhere.
    heldFrom_ = State::Loose;
    lastX = clip->x();
    lastY = clip->y();
    grill->adjustCookStackLocation();
    setSize(1);
  } else if (!atBuild) {
    // A patty lifted off the burger at the build station skips this and keeps its topping size.
    setSize(1);
  }
  // The tutorial holds the patty still while it explains the grill.
  pieces::takeUp(gameObj, *clip, *this, &BurgerPatty::releaseBurger, !TrainingRules::pattyHeldStill(gameObj));
  playSound("grabtopping.wav");
}

void BurgerPatty::releaseBurger() {
  // Only a held patty can be released, so a repeated release does nothing.
  if (destroyed_ || !isDragging() || !clip) return;
  // Until the drop decides where it goes, it counts as where it was taken from.
  pieces::letGo(gameObj, *clip, *this, &BurgerPatty::releaseBurger);
  const double held = gameClock() - clickTime;
  // Straight-line distance from the grab point. A move of 18 across and 24 down gives 30, which is
  // not under the threshold of 30 and so counts as a drag, however short the press.
  const double moved = std::hypot(clip->x() - lastX, clip->y() - lastY);
  resetTimerState();
  GrillSurface* grill = gameObj.grillSurface;
  BuildSurface* build = gameObj.buildSurface;
  const bool atGrill = atStation(StationId::grill);

  if (held <= timeForFlipThreshold && moved < moveForFlipThreshold) {
    if (hadHudClip && atGrill && spotOnGrillX >= 0 && grill) {
      const double x = GrillSurface::slotX(spotOnGrillX);
      const double y = GrillSurface::slotY(spotOnGrillY);
      // A tap may have dragged the patty slightly, so it is put back exactly on its slot before it
      // rises; the fall then ends on that same spot.
      clip->setPosition(x, y);
      enter(State::TossedForFlip);
      targetX = x;
      targetY = y - flipHeightOffset;
      startMotion();
      grill->showFlipShadow(spotOnGrillX, spotOnGrillY);
      if (auto timer = innerClip("timer"); timer && hasTimer) timer->gotoAndPlay("flip");
      TrainingRules::complete(gameObj, TrainingRules::Action::FlipPatty);
    }
    // With no card open at the grab, a tap shows one after clearing the others, unless a raw patty
    // is out. The patty then still goes through the drop below, which has to put it down again.
    const bool rawOut = grill && grill->hasRawPattyOut();
    if (!hadHudClip && !rawOut && !isMoving()) {
      if (grill) grill->removeAllBurgerHUDs();
      showBurgerHUD();
      TrainingRules::complete(gameObj, TrainingRules::Action::TapPatty);
    }
  }
  // A tossed patty keeps its slot, so it must leave before the slot is given up.
  if (isTossingForFlip()) return;
  // The slot is freed before the drop is judged, so the patty's own slot tests as empty and can
  // take it back. The column and row stay in spotOnGrillX and spotOnGrillY for that return.
  if (wasOnGrill() && spotOnGrillX >= 0 && grill) {
    grill->leaveSlot(spotOnGrillX, spotOnGrillY, this);
    showingGrease = false;
    grill->removeGrease(spotOnGrillX, spotOnGrillY);
  }
  if (atGrill && grill) {
    dropAtGrill(*grill);
  } else if (atStation(StationId::build) && grill && build) {
    dropAtBuild(*grill, *build);
  } else {
    enter(State::Loose);
  }
}

// Tries the rules in order and stops at the first that fits. The patty must already have left its
// slot on the grid.
void BurgerPatty::dropAtGrill(GrillSurface& grill) {
  const double x = clip->x();
  const double y = clip->y();
  const double w = clipWidth;
  const double h = clipHeight;

  // R1: onto a free slot.
  if (x > GrillSurface::grillStartX - w / 2 && x < GrillSurface::grillEndX + w / 2 &&
      y > GrillSurface::grillStartY - h / 2 && y < GrillSurface::grillEndY + h / 2) {
    // The patty's centre picks the cell: a centre 2.5 cells right of the grid's start gives column
    // 2.
    int c = static_cast<int>(std::floor((x + w / 2 - GrillSurface::grillStartX) / GrillSurface::grillSizingX));
    int r = static_cast<int>(std::floor((y + h / 2 - GrillSurface::grillStartY) / GrillSurface::grillSizingY));
    // The bounds let a patty hang over the far edges, where the division can give an index past
    // the last cell. Column 3 can still lie outside a narrower grid, which is why the column is
    // compared with grillAmountWide below.
    c = std::min(3, std::max(0, c));
    r = std::min(3, std::max(0, r));
    if (TrainingRules::slotIsForced(gameObj)) {
      c = TrainingRules::FORCED_COLUMN;
      r = TrainingRules::FORCED_ROW;
    }
    if (c < GrillSurface::grillAmountWide && !grill.pattyOnSlot(c, r)) {
      // This and the next test must come before takeSlot, which overwrites both the slot and the
      // state they read.
      if (spotOnGrillX < 0) TrainingRules::complete(gameObj, TrainingRules::Action::PattyOnGrill);
      if (!wasOnGrill()) grill.rawPattyPlaced(this);
      resetTemperature();
      takeSlot(grill, c, r);
      UserData* user = gameObj.userData.get();
      KitchenDisplay* display = gameObj.kitchenDisplay;
      if (user && user->getDay() > 1 && !user->hasTrainedBoost && user->hasBonus("boostbutton") && display &&
          !display->showsHint()) {
        display->showContextTraining("boost");
      }
      startMotion();
      return;
    }
  }
  const bool overTrash = x < GrillSurface::garbageBoundsX - w / 2 && y < GrillSurface::garbageBoundsY;
  // R2: a raw patty goes back to the raw stack.
  if (!wasOnGrill()) {
    // This comes before the trash rule, so a raw patty dropped over the trash flies back to the
    // pile too.
    enter(State::ReturningToRaw);
    targetX = GrillSurface::returnToStackTargetX;
    targetY = GrillSurface::returnToStackTargetY;
    startMotion();
    return;
  }
  // R3: into the trash.
  if (overTrash && TrainingRules::trashTakes(gameObj)) {
    enter(State::Trashing);
    spotOnGrillX = spotOnGrillY = -1;
    moveClipInto(grill.trashLayer());
    // Set after the move, as these are positions in the trash layer. The patty is lined up with
    // the trash and lifted to the starting height if it was let go lower, so it falls straight
    // down.
    clip->setX(GrillSurface::garbageStartX);
    clip->setY(std::min(clip->y(), GrillSurface::garbageStartY));
    targetX = GrillSurface::garbageStartX;
    targetY = GrillSurface::garbageEndY;
    startMotion();
    return;
  }
  // R4: right of the grid, onto the cooked stack.
  if (x > GrillSurface::grillEndX && TrainingRules::cookedStackTakes(gameObj)) {
    sendToCookedStack(grill);
    TrainingRules::complete(gameObj, TrainingRules::Action::PattyToCookedStack);
    return;
  }
  // R5: back to its own slot.
  if (spotOnGrillX >= 0 && !grill.pattyOnSlot(spotOnGrillX, spotOnGrillY)) {
    // Reached, for example, when the chosen slot was taken or the tutorial refused the trash or
    // the cooked stack; in the tutorial the warning then follows from where the patty was dropped.
    takeSlot(grill, spotOnGrillX, spotOnGrillY);
    KitchenDisplay* display = gameObj.kitchenDisplay;
    if (TrainingRules::running(gameObj) && display) {
      if (overTrash) {
        display->showTrainingWarning("waittrash");
      } else if (x > GrillSurface::grillEndX) {
        display->showTrainingWarning("waitgrill");
      }
    }
    startMotion();
    return;
  }
  // R6.
  sendToCookedStack(grill);
}

// Books the slot for the whole flight, so another patty can't be dropped on it meanwhile. The
// caller has to start the motion.
void BurgerPatty::takeSlot(GrillSurface& grill, int column, int row) {
  enter(State::ToSlot);
  spotOnGrillX = column;
  spotOnGrillY = row;
  targetX = GrillSurface::slotX(column);
  targetY = GrillSurface::slotY(row);
  grill.putOnSlot(column, row, shared_from_this());
}

void BurgerPatty::sendToCookedStack(GrillSurface& grill) {
  // Counted before this patty is added: with three on the stack it aims three spacings up, as y
  // grows downwards.
  const double n = grill.cookedStackSize();
  targetX = 0;
  targetY = -GrillSurface::cookedStackSpacing * n;
  moveClipInto(grill.cookedStackClip());
  // Has to be asked before the state changes. A patty that was merely lifted off the stack and put
  // back keeps its earlier time.
  if (isGrilling()) timeStoppedGrilling = gameClock();
  spotOnGrillX = spotOnGrillY = -1;
  enter(State::ToCookedStack);
  grill.addToCookedStack(shared_from_this());
  removeTimer();
  startMotion();
}

void BurgerPatty::dropAtBuild(GrillSurface& grill, BuildSurface& build) {
  Burger* burger = build.burger();
  const double w = clipWidth;
  bool placed = false;
  if (burger && !onBurger()) {
    // B1: onto the burger.
    const rt::Point at = topLeftIn(*clip, *build.stationClip());
    // The test takes the patty's place in station coordinates, but the landing it returns is used
    // inside the burger's clip, into which the patty is moved first.
    const Burger::Landing landing = burger->testNewPiece(at.x, at.y, w, type, padding);
    if (landing.accepted) {
      moveClipInto(burger->clip);
      targetX = landing.x;
      targetY = landing.y;
      enter(State::ToBurger);
      burger->addPart(shared_from_this());
      TrainingRules::complete(gameObj, TrainingRules::Action::PartOnBurger, type);
      placed = true;
    }
  } else if (burger && onBurger()) {
    // B2: slid along the burger at its own height.
    const Burger::Landing landing = burger->testTopPart(*this, clip->x(), clip->y(), lastY);
    if (landing.accepted) {
      targetX = landing.x;
      targetY = landing.y;
      enter(State::SlidingOnBurger);
      placed = true;
    }
  }
  if (!placed) {
    // B3: back to the cooked stack.
    targetX = 0;
    targetY = -GrillSurface::cookedStackSpacing * grill.cookedStackSize();
    // Must run before the state changes, since onBurger reads the state. A patty that came from
    // the stack has nothing to leave.
    if (onBurger() && burger) burger->removePart(this);
    enter(State::ToCookedStack);
    moveClipInto(grill.cookedStackClip());
    grill.addToCookedStack(shared_from_this());
  }
  startMotion();
}

void BurgerPatty::tweenBurger() {
  if (destroyed_ || !clip || gameObj.isPaused || isDragging()) return;
  tweenDelayTimer += 1;
  // With a delay of 5 the first four frames only count and the fifth moves; with 0 it moves at
  // once.
  if (tweenDelayTimer < tweenDelayTimerMax) return;
  const bool arrived = pieces::glide(*clip, targetX, targetY, tweenSpeed);
  const double base = clip->scaleX();
  if (isDroppingFromFlip()) {
    // Each frame closes half the gap to full height, so 0.7 goes to 0.85 and then 0.925 at a base
    // of 1. The toss squashes the same way towards 0.7.
    clip->setScaleY(clip->scaleY() + (base - clip->scaleY()) / 2);
  } else if (isTossingForFlip()) {
    clip->setScaleY(clip->scaleY() + (base * flipSquash - clip->scaleY()) / 2);
  } else if (!atStation(StationId::build)) {
    clip->setScaleY(base);
  }
  setTimerScale();
  if (arrived) {
    // A toss goes on into its fall.
    if (!isTossingForFlip()) stopMotion();
    // Cleared so that the next flight doesn't inherit this one's delay.
    tweenDelayTimer = 0;
    tweenDelayTimerMax = 0;
    arrive();
  }
}

void BurgerPatty::arrive() {
  GrillSurface* grill = gameObj.grillSurface;
  switch (state_) {
    case State::ReturningToRaw:
      enter(State::BackInPile);
      if (grill) grill->showRawPileTakingBack();
      playSound("droptopping.wav");
      if (grill) {
        grill->removeRawBurger();
      } else {
        destroy();
      }
      break;
    case State::TossedForFlip:
      // The sides swap at the top of the toss. Adding the height offset back brings the target
      // down to the slot, and the motion that is still running carries the patty there.
      flipBurger();
      targetY += flipHeightOffset;
      enter(State::DroppingFromFlip);
      break;
    case State::DroppingFromFlip:
      enter(State::OnGrill);
      // The halving never quite reaches full height, so the landing sets it exactly.
      clip->setScaleY(clip->scaleX());
      setTimerScale();
      playLandingSound();
      break;
    case State::ToBurger:
    case State::SlidingOnBurger:
      enter(State::OnBurger);
      playSound("droptopping.wav");
      break;
    case State::ToCookedStack:
    case State::ToCookedStackLow:
      if (atStation(StationId::grill) && grill) grill->adjustCookStackLocation();
      enter(State::InCookedStack);
      playSound("droptopping.wav");
      break;
    case State::DroppingInStack:
      enter(State::InCookedStack);
      break;
    case State::Trashing:
      enter(State::InTrash);
      if (grill) grill->showTrashSmoke();
      // Nothing in arrive or tweenBurger touches the patty after this, so it can end itself from
      // within its own motion.
      destroy();
      break;
    case State::ToSlot:
      enter(State::OnGrill);
      if (spotOnGrillX >= 0) playLandingSound();
      break;
    default:
      if (spotOnGrillX >= 0) playLandingSound();
      break;
  }
}

// Closes a gap of one place. A resting patty waits out the delay and then slides down one spacing;
// one already on its way down just aims a spacing lower, so two gaps make a single slide of two
// spacings.
void BurgerPatty::dropBurgerInStack(int delay) {
  if (!clip || destroyed_) return;
  if (!isMoving()) {
    targetX = clip->x();
    targetY = clip->y() + GrillSurface::cookedStackSpacing;
    tweenDelayTimer = 0;
    tweenDelayTimerMax = delay;
    enter(State::DroppingInStack);
    startMotion();
  } else if (droppingDownStack()) {
    targetY += GrillSurface::cookedStackSpacing;
  } else if (placingOnCookedStack()) {
    // Still on its first flight, it jumps to the place it was heading for and drops from there.
    // The motion is already running, so it isn't started again.
    clip->setPosition(targetX, targetY);
    targetY += GrillSurface::cookedStackSpacing;
    tweenDelayTimer = 0;
    tweenDelayTimerMax = delay;
    enter(State::ToCookedStackLow);
  }
}

void BurgerPatty::showBurgerHUD() {
  if (destroyed_ || !clip) return;
  if (!hudclip && gameObj.gameOverlay) {
    hudclip = rt::SymbolLibrary::shared().createClip("pattyHudMC");
    hudclip->setMouseEnabled(false);
    hudclip->setMouseChildren(false);
    gameObj.gameOverlay->addChild(hudclip);
    const rt::DisplayObject& overlay = *gameObj.gameOverlay;
    const rt::Point left = topLeftIn(*clip, overlay);
    const double right = overlay.globalToLocal(clip->localToGlobal({clipNormalWidth, 0})).x;
    const bool clearOfTicket =
        right + 10 + hudwidth <= gameObj.OFFSCREEN_RIGHT - HANGER_TICKET_REACH || left.y + 20 > HANGER_TICKET_BOTTOM;
    const bool opensRight = gameObj.screenWidth - right > hudwidth && clearOfTicket;
    // The card is placed by its centre, 10 clear of the patty. With the patty's right edge at 300
    // it sits at 362 and spans 310 to 414; opening left from an edge at 300 it sits at 238.
    const double x = opensRight ? right + 10 + hudwidth / 2 : left.x - 10 - hudwidth / 2;
    hudclip->setPosition(x, left.y + 20);
    if (auto inside = hudclip->child<rt::Clip>("inside")) {
      if (auto bg = inside->child<rt::Clip>("bg")) bg->gotoAndStop(opensRight ? 1 : 2);
      auto color = inside->findByPath("thermo.thermo_color");
      auto mask = inside->findByPath("thermo.thermo_mask");
      if (color && mask) {
        mask->setVisible(false);
        color->setMask(mask);
      }
      CookClock::hookUpMask(inside->child<rt::Clip>("clock"));
    }
  }
  // Also runs when the card was already open, so a second call refreshes it instead of making
  // another.
  updateHUDinfo();
}

void BurgerPatty::removeBurgerHUD() {
  if (!hudclip) return;
  hudclip->removeFromParent();
  // An empty hudclip is what marks the card as closed, both for the next grab and for
  // showBurgerHUD.
  hudclip.reset();
}

}  // namespace varovaZadi
