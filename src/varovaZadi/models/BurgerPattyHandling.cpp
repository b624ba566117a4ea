#include <cmath>

#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/BurgerPatty.h"
#include "varovaZadi/models/CookClock.h"
#include "varovaZadi/models/KitchenPieces.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GrillScreen.h"
#include "runtime/platform/Random.h"

// How a patty is taken up, tapped, flipped, dragged and dropped, and how it
// flies to where its drop sent it.
namespace varovaZadi {

namespace {

rt::Point topLeftIn(const rt::DisplayObject& object, const rt::DisplayObject& space) {
  return space.globalToLocal(object.localToGlobal({0, 0}));
}

}  // namespace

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
  if (auto timer = part("timer")) {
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

void BurgerPatty::clickBurger() {
  if (destroyed_ || !clip) return;
  const std::string station = currentStation();
  GrillScreen* grill = gameObj.grillScreen.get();
  BuildScreen* build = gameObj.buildScreen.get();
  Burger* burger = build ? build->currentBurger.get() : nullptr;
  if (station == "giveOrder") return;
  if (station == "build" && onBurger && !(burger && burger->isTopOfStack(this))) return;
  if (TrainingRules::placedPattiesStay(gameObj) && ((station == "grill" && onCookedStack) || (station == "build" && onBurger))) {
    return;
  }
  if (station == "grill" && TrainingRules::pattyPressOnlyWarns(gameObj)) {
    if (gameObj.hud) gameObj.hud->showTrainingWarning("waitgrill");
    return;
  }
  if (isDragging || isMoving || isTossingForFlip || isDroppingFromFlip || throwingAway || droppingDownStack ||
      placingOnCookedStack || placingOnBurger) {
    return;
  }
  clickTime = gameClock();
  lastX = clip->x();
  lastY = clip->y();
  isDragging = true;
  hadHudClip = hudclip != nullptr;
  if (hadHudClip) removeBurgerHUD();

  if (station == "build" && wasOnGrill && !onBurger && build && grill) {
    grill->removeFromCookedStack(this);
    moveClipInto(build->holder());
    setSize(BuildScreen::toppingScale);
    lastX = clip->x();
    lastY = clip->y();
  } else if (station == "grill" && onCookedStack && grill) {
    grill->removeFromCookedStack(this);
    moveClipInto(grill->clip);
    onCookedStack = false;
    lastX = clip->x();
    lastY = clip->y();
    grill->adjustCookStackLocation();
    setSize(1);
  } else if (station != "build") {
    setSize(1);
  }
  if (clip->parent()) clip->parent()->bringToFront(clip.get());
  // The tutorial holds the patty still while it explains the grill.
  if (!TrainingRules::pattyHeldStill(gameObj)) clip->startDrag(false);
  listenForRelease(true);
  playSound("grabtopping.wav");
}

void BurgerPatty::releaseBurger() {
  if (destroyed_ || !isDragging || !clip) return;
  listenForRelease(false);
  isDragging = false;
  clip->stopDrag();
  const double held = gameClock() - clickTime;
  const double moved = std::hypot(clip->x() - lastX, clip->y() - lastY);
  resetTimerState();
  const std::string station = currentStation();
  GrillScreen* grill = gameObj.grillScreen.get();
  BuildScreen* build = gameObj.buildScreen.get();

  if (held <= timeForFlipThreshold && moved < moveForFlipThreshold) {
    if (hadHudClip && station == "grill" && spotOnGrillX >= 0 && grill) {
      const double x = GrillScreen::slotX(spotOnGrillX);
      const double y = GrillScreen::slotY(spotOnGrillY);
      clip->setPosition(x, y);
      isTossingForFlip = true;
      isMoving = true;
      targetX = x;
      targetY = y - flipHeightOffset;
      startMotion();
      grill->showFlipShadow(spotOnGrillX, spotOnGrillY);
      if (auto timer = part("timer"); timer && hasTimer) timer->gotoAndPlay("flip");
      TrainingRules::complete(gameObj, TrainingRules::Action::FlipPatty);
    }
    const bool rawOut = grill && grill->newRawBurger;
    if (!hadHudClip && !rawOut && !isMoving) {
      if (grill) grill->removeAllBurgerHUDs();
      showBurgerHUD();
      TrainingRules::complete(gameObj, TrainingRules::Action::TapPatty);
    }
  }
  if (isTossingForFlip) return;
  if (wasOnGrill && spotOnGrillX >= 0 && grill) {
    auto& slot = grill->grillArray[spotOnGrillY][spotOnGrillX];
    if (slot.get() == this) slot.reset();
    showingGrease = false;
    grill->removeGrease(spotOnGrillX, spotOnGrillY);
  }
  if (station == "grill" && grill) {
    dropAtGrill(*grill);
  } else if (station == "build" && grill && build) {
    dropAtBuild(*grill, *build);
  } else {
    isGrilling = false;
  }
}

void BurgerPatty::dropAtGrill(GrillScreen& grill) {
  const double x = clip->x();
  const double y = clip->y();
  const double w = clipWidth;
  const double h = clipHeight;

  // R1: onto a free slot.
  if (x > GrillScreen::grillStartX - w / 2 && x < GrillScreen::grillEndX + w / 2 &&
      y > GrillScreen::grillStartY - h / 2 && y < GrillScreen::grillEndY + h / 2) {
    int c = static_cast<int>(std::floor((x + w / 2 - GrillScreen::grillStartX) / GrillScreen::grillSizingX));
    int r = static_cast<int>(std::floor((y + h / 2 - GrillScreen::grillStartY) / GrillScreen::grillSizingY));
    c = std::min(3, std::max(0, c));
    r = std::min(3, std::max(0, r));
    if (TrainingRules::slotIsForced(gameObj)) {
      c = TrainingRules::FORCED_COLUMN;
      r = TrainingRules::FORCED_ROW;
    }
    if (c < GrillScreen::grillAmountWide && !grill.grillArray[r][c]) {
      if (spotOnGrillX < 0) TrainingRules::complete(gameObj, TrainingRules::Action::PattyOnGrill);
      if (!wasOnGrill && grill.newRawBurger.get() == this) grill.newRawBurger.reset();
      resetTemperature();
      takeSlot(grill, c, r);
      UserData* user = gameObj.userData.get();
      if (user && user->getDay() > 1 && !user->hasTrainedBoost && user->hasBonus("boostbutton") && gameObj.hud &&
          gameObj.hud->whichContextTraining == "none") {
        gameObj.hud->showContextTraining("boost");
      }
      startMotion();
      return;
    }
  }
  const bool overTrash = x < GrillScreen::garbageBoundsX - w / 2 && y < GrillScreen::garbageBoundsY;
  // R2: a raw patty goes back to the raw stack.
  if (!wasOnGrill) {
    returningToStack = true;
    isGrilling = false;
    onCookedStack = false;
    isMoving = true;
    targetX = GrillScreen::returnToStackTargetX;
    targetY = GrillScreen::returnToStackTargetY;
    startMotion();
    return;
  }
  // R3: into the trash.
  if (overTrash && TrainingRules::trashTakes(gameObj)) {
    throwingAway = true;
    returningToStack = false;
    isGrilling = false;
    spotOnGrillX = spotOnGrillY = -1;
    onCookedStack = false;
    placingOnCookedStack = false;
    isMoving = true;
    moveClipInto(grill.clip->child<rt::DisplayObjectContainer>("stackholder"));
    clip->setX(GrillScreen::garbageStartX);
    clip->setY(std::min(clip->y(), GrillScreen::garbageStartY));
    targetX = GrillScreen::garbageStartX;
    targetY = GrillScreen::garbageEndY;
    startMotion();
    return;
  }
  // R4: right of the grid, onto the cooked stack.
  if (x > GrillScreen::grillEndX && TrainingRules::cookedStackTakes(gameObj)) {
    sendToCookedStack(grill);
    TrainingRules::complete(gameObj, TrainingRules::Action::PattyToCookedStack);
    return;
  }
  // R5: back to its own slot.
  if (spotOnGrillX >= 0 && !grill.grillArray[spotOnGrillY][spotOnGrillX]) {
    takeSlot(grill, spotOnGrillX, spotOnGrillY);
    if (TrainingRules::running(gameObj) && gameObj.hud) {
      if (overTrash) {
        gameObj.hud->showTrainingWarning("waittrash");
      } else if (x > GrillScreen::grillEndX) {
        gameObj.hud->showTrainingWarning("waitgrill");
      }
    }
    startMotion();
    return;
  }
  // R6.
  sendToCookedStack(grill);
}

void BurgerPatty::takeSlot(GrillScreen& grill, int column, int row) {
  isMoving = true;
  wasOnGrill = true;
  isGrilling = true;
  onCookedStack = false;
  spotOnGrillX = column;
  spotOnGrillY = row;
  targetX = GrillScreen::slotX(column);
  targetY = GrillScreen::slotY(row);
  grill.grillArray[static_cast<size_t>(row)][static_cast<size_t>(column)] = shared_from_this();
}

void BurgerPatty::sendToCookedStack(GrillScreen& grill) {
  isMoving = true;
  const double n = static_cast<double>(grill.cookedArray.size());
  targetX = 0;
  targetY = -GrillScreen::cookedStackSpacing * n;
  moveClipInto(grill.cookedStack);
  if (isGrilling) timeStoppedGrilling = gameClock();
  spotOnGrillX = spotOnGrillY = -1;
  isGrilling = false;
  onCookedStack = true;
  placingOnCookedStack = true;
  grill.addToCookedStack(shared_from_this());
  removeTimer();
  startMotion();
}

void BurgerPatty::dropAtBuild(GrillScreen& grill, BuildScreen& build) {
  Burger* burger = build.currentBurger.get();
  const double w = clipWidth;
  bool placed = false;
  if (burger && !onBurger) {
    // B1: onto the burger.
    const rt::Point at = topLeftIn(*clip, *build.clip);
    const Burger::Landing landing = burger->testNewPiece(at.x, at.y, w, type, padding);
    if (landing.accepted) {
      moveClipInto(burger->clip);
      targetX = landing.x;
      targetY = landing.y;
      placingOnBurger = true;
      isMoving = true;
      onCookedStack = false;
      burger->addPart(shared_from_this());
      TrainingRules::complete(gameObj, TrainingRules::Action::PartOnBurger, type);
      placed = true;
    }
  } else if (burger && onBurger) {
    // B2: slid along the burger at its own height.
    const Burger::Landing landing = burger->testTopPart(*this, clip->x(), clip->y(), lastY);
    if (landing.accepted) {
      targetX = landing.x;
      targetY = landing.y;
      placingOnBurger = true;
      isMoving = true;
      onCookedStack = false;
      placed = true;
    }
  }
  if (!placed) {
    // B3: back to the cooked stack.
    isMoving = true;
    targetX = 0;
    targetY = -GrillScreen::cookedStackSpacing * static_cast<double>(grill.cookedArray.size());
    placingOnCookedStack = true;
    onCookedStack = true;
    if (onBurger && burger) burger->removePart(this);
    onBurger = false;
    moveClipInto(grill.cookedStack);
    grill.addToCookedStack(shared_from_this());
  }
  isGrilling = false;
  startMotion();
}

void BurgerPatty::tweenBurger() {
  if (destroyed_ || !clip || gameObj.isPaused || isDragging) return;
  tweenDelayTimer += 1;
  if (tweenDelayTimer < tweenDelayTimerMax) return;
  const bool arrived = pieces::glide(*clip, targetX, targetY, tweenSpeed);
  const double base = clip->scaleX();
  if (isDroppingFromFlip) {
    clip->setScaleY(clip->scaleY() + (base - clip->scaleY()) / 2);
  } else if (isTossingForFlip) {
    clip->setScaleY(clip->scaleY() + (base * flipSquash - clip->scaleY()) / 2);
  } else if (currentStation() != "build") {
    clip->setScaleY(base);
  }
  setTimerScale();
  if (arrived) {
    if (!isTossingForFlip) {
      isMoving = false;
      stopMotion();
    }
    tweenDelayTimer = 0;
    tweenDelayTimerMax = 0;
    arrive();
  }
}

void BurgerPatty::arrive() {
  GrillScreen* grill = gameObj.grillScreen.get();
  if (returningToStack) {
    if (grill) {
      if (auto raw = grill->clip->child<rt::Clip>("rawstack")) raw->gotoAndPlay("add");
    }
    playSound("droptopping.wav");
    if (grill) {
      grill->removeRawBurger();
    } else {
      destroy();
    }
  } else if (isTossingForFlip) {
    flipBurger();
    targetY += flipHeightOffset;
    isMoving = true;
    isTossingForFlip = false;
    isDroppingFromFlip = true;
  } else if (isDroppingFromFlip) {
    isTossingForFlip = false;
    isDroppingFromFlip = false;
    clip->setScaleY(clip->scaleX());
    setTimerScale();
    playLandingSound();
  } else if (placingOnBurger) {
    placingOnBurger = false;
    onBurger = true;
    playSound("droptopping.wav");
  } else if (placingOnCookedStack) {
    if (currentStation() == "grill" && grill) grill->adjustCookStackLocation();
    placingOnCookedStack = false;
    droppingDownStack = false;
    playSound("droptopping.wav");
  } else if (droppingDownStack) {
    droppingDownStack = false;
  } else if (throwingAway) {
    throwingAway = false;
    if (grill) {
      if (auto smoke = grill->clip->child<rt::Clip>("garbage_effect")) smoke->gotoAndPlay("smoke");
    }
    destroy();
  } else if (spotOnGrillX >= 0) {
    playLandingSound();
  }
}

void BurgerPatty::dropBurgerInStack(int delay) {
  if (!clip || destroyed_) return;
  if (!isMoving) {
    targetX = clip->x();
    targetY = clip->y() + GrillScreen::cookedStackSpacing;
    tweenDelayTimer = 0;
    tweenDelayTimerMax = delay;
    isMoving = true;
    droppingDownStack = true;
    startMotion();
  } else if (droppingDownStack) {
    targetY += GrillScreen::cookedStackSpacing;
    isMoving = true;
  } else if (placingOnCookedStack) {
    clip->setPosition(targetX, targetY);
    targetY += GrillScreen::cookedStackSpacing;
    tweenDelayTimer = 0;
    tweenDelayTimerMax = delay;
    isMoving = true;
    droppingDownStack = true;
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
    const bool opensRight = gameObj.screenWidth - right > hudwidth;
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
  updateHUDinfo();
}

void BurgerPatty::removeBurgerHUD() {
  if (!hudclip) return;
  hudclip->removeFromParent();
  hudclip.reset();
}

}  // namespace varovaZadi
