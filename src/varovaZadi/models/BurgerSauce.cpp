/*
 * Creating a splat adds it to the burger and starts its motion, so pieces that come later already
 * rest on it while it is still falling. From then on tweenSauce runs in two stages told apart by
 * placingOnBurger: first the fall to the target, then a wait for the splat animation to end, after
 * which the motion stops itself.
 */
#include "varovaZadi/models/BurgerSauce.h"

#include <algorithm>

#include "api/utils/Tracer.h"
#include "clips/kitchen/KitchenSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/BuildSurface.h"
#include "varovaZadi/models/KitchenPieces.h"

namespace varovaZadi {

std::shared_ptr<BurgerSauce> BurgerSauce::create(GameModule& game, const std::string& tag, Burger& burger, double x,
                                                 double y) {
  std::shared_ptr<BurgerSauce> splat(new BurgerSauce(game));
  splat->type = tag;
  splat->spacing = 5;
  splat->padding = -4;
  splat->isSauce = true;
  registerKitchenSymbols(rt::SymbolLibrary::shared());
  splat->clip = rt::SymbolLibrary::shared().createClip(tag);
  rt::Clip& c = *splat->clip;
  if (c.name().empty()) c.setName(pieces::nextName(tag));
  c.setMouseEnabled(false);
  c.setMouseChildren(false);
  c.setScale(BuildSurface::toppingScale);
  burger.clip->addChild(splat->clip);
  splat->clipWidth = c.width();
  splat->clipHeight = c.height();
  // Read before addPart, so the stack's height doesn't include this splat.
  const double height = burger.getNextHeight();
  // The point is the station's: the burger's clip stands at its base.
  const double localX = x - burger.targetX - burger.clip->x();
  const double localY = y - burger.targetY - burger.clip->y();
  c.setPosition(localX - splat->clipWidth / 2, localY - splat->clipHeight / 2);
  c.gotoAndPlay(1);
  splat->targetX = c.x();
  // Heights on the burger are negative y. At a height of 40 the target is -40 + 4 = -36, which
  // sinks the splat 4 into the piece below.
  splat->targetY = -height - splat->padding;
  burger.addPart(splat);
  splat->motion_.start(c, *splat, &BurgerSauce::tweenSauce);
  return splat;
}

BurgerSauce::~BurgerSauce() {
  if (clip) clip->removeListenersOf(this);
}

void BurgerSauce::stopMotion() { motion_.stop(clip.get(), *this); }

void BurgerSauce::tweenSauce() {
  if (destroyed_ || !clip || gameObj.isPaused) return;
  if (placingOnBurger) {
    // The first step is 24, the next 28, up to 60 from the tenth on. Such steps can overshoot, so
    // the landing sets the exact position.
    currentSpeed = std::min(currentSpeed + acceleration, maxSpeed);
    clip->setY(clip->y() + currentSpeed);
    if (clip->y() < targetY) return;
    clip->setPosition(targetX, targetY);
    placingOnBurger = false;
    isMoving = false;
    onBurger = true;
    if (gameObj.soundManager) gameObj.soundManager->playSound("droptopping.wav");
    Burger* burger = gameObj.buildSurface ? gameObj.buildSurface->burger() : nullptr;
    // Chosen only on landing, and kept until the splat animation has played; without a burger the
    // earlier value stays.
    if (burger) targetSauceFrame = burger->alignmentFrameFor(*this);
    clip->gotoAndPlay(firstSplatFrame);
    return;
  }
  if (clip->currentFrame() == lastSplatFrame) {
    clip->gotoAndStop(targetSauceFrame);
    stopMotion();
  }
}

void BurgerSauce::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  stopMotion();
  if (clip && clip->parent() && !clip->removeFromParent()) api::Tracer::error("Error removing clip.");
}

}  // namespace varovaZadi
