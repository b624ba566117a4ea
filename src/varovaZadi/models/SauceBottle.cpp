/*
 * Runs a sauce bottle that is pressed, dragged and released, and then either squirts or flies
 * home. One enter-frame listener does both the tilting and the gliding; it is started when needed
 * and takes itself off once the bottle is neither dragged nor moving. On reaching a target, the
 * droppingToSquirt and raisingFromSquirt flags choose what follows: the rise, the flight home or
 * rest. Presses are ignored while the bottle moves.
 */
#include "varovaZadi/models/SauceBottle.h"

#include <algorithm>

#include "api/utils/Tracer.h"
#include "clips/kitchen/KitchenSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/BuildSurface.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/BurgerSauce.h"
#include "varovaZadi/models/KitchenPieces.h"

namespace varovaZadi {

const std::array<SauceBottle::Spot, 5> SauceBottle::bottleSpots = {{
    {"ketchup", 560},
    {"mustard", 510},
    {"mayo", 460},
    {"bbq", 610},
    {"special", 410},
}};

double SauceBottle::homeX(const std::string& tag, double offscreenRight) {
  for (const Spot& s : bottleSpots) {
    // Keeps the bottle's distance from the right edge of a 640-wide stage: ketchup at 560 stands
    // 80 in, so an edge at 700 puts it at 620. An unknown tag also gets 80.
    if (tag == s.tag) return offscreenRight - (640 - s.listedX);
  }
  return offscreenRight - 80;
}

double SauceBottle::tiltAt(double x, double home) {
  const double over = BuildSurface::burgerX + 2 * BuildSurface::stackCenterX;
  if (home == over) return 0;
  // The share of the way from home to the burger's right side: halfway gives 0.5 and 90 degrees.
  // The clamp holds the turn at either end beyond that stretch.
  const double p = std::clamp(1 - (x - over) / (home - over), 0.0, 1.0);
  return 180 * p;
}

std::shared_ptr<SauceBottle> SauceBottle::create(GameModule& game, const std::string& tag,
                                                 const rt::ContainerPtr& container) {
  // The constructor is private, so make_shared cannot reach it; shared ownership is needed for
  // shared_from_this later.
  std::shared_ptr<SauceBottle> bottle(new SauceBottle(game, tag));
  registerKitchenSymbols(rt::SymbolLibrary::shared());
  bottle->clip = rt::SymbolLibrary::shared().createClip(tag + "_bottle");
  bottle->clip->setName(tag + "_bottle");
  bottle->clip->setMouseChildren(false);
  bottle->clip->setButtonMode(true);
  bottle->container = container;
  bottle->spotX = homeX(tag, game.OFFSCREEN_RIGHT);
  bottle->clip->setPosition(bottle->spotX, spotY);
  if (container) container->addChild(bottle->clip);
  pieces::listen(*bottle->clip, rt::events::kMouseDown, bottle, &SauceBottle::clickBottle);
  return bottle;
}

SauceBottle::~SauceBottle() {
  if (clip) clip->removeListenersOf(this);
}

void SauceBottle::listenForRelease(bool on) { pieces::awaitRelease(gameObj, *this, &SauceBottle::releaseBottle, on); }

void SauceBottle::startAnimating() {
  // The squirt and the flight home may start while the drag's listener still runs, and this keeps
  // a second one from being added.
  if (animating_ || destroyed_) return;
  animating_ = true;
  pieces::listen(*clip, rt::events::kEnterFrame, shared_from_this(), &SauceBottle::animateBottle);
}

void SauceBottle::clickBottle() {
  if (destroyed_ || isMoving || isDragging) return;
  isDragging = true;
  pieces::takeUp(gameObj, *clip, *this, &SauceBottle::releaseBottle);
  if (gameObj.soundManager) gameObj.soundManager->playSound("grabtopping.wav");
  startAnimating();
}

void SauceBottle::releaseBottle() {
  if (destroyed_ || !isDragging) return;
  isDragging = false;
  pieces::letGo(gameObj, *clip, *this, &SauceBottle::releaseBottle);
  BuildSurface* build = gameObj.buildSurface;
  Burger* burger = build ? build->burger() : nullptr;
  const double x = clip->x();
  const double nozzleY = clip->y() + clip->height() / 2;
  const bool overBurger = x > BuildSurface::burgerX && x < BuildSurface::burgerX + 2 * BuildSurface::stackCenterX;
  // Sauce needs a burger with at least one part and no top bun. As y grows downward, the nozzle
  // must be above the stack's top, with 20 to spare below it.
  if (burger && burger->getPartsTotal() > 0 && !burger->hasTopBun() && overBurger &&
      nozzleY < BuildSurface::burgerY - burger->getNextHeight() + stackingBufferY) {
    squirtSauce();
    return;
  }
  flyHome();
}

void SauceBottle::squirtSauce() {
  BuildSurface* build = gameObj.buildSurface;
  Burger* burger = build ? build->burger() : nullptr;
  if (!burger) {
    flyHome();
    return;
  }
  const rt::Point nozzle{clip->x(), clip->y() + clip->height() / 2};
  // The nozzle is in the container's coordinates and the splat needs the station's, so it goes
  // through the stage's.
  const rt::Point at = build->stationClip()->globalToLocal(container ? container->localToGlobal(nozzle) : nozzle);
  BurgerSauce::create(gameObj, type, *burger, at.x, at.y);
  clip->gotoAndStop("squirt");
  TrainingRules::complete(gameObj, TrainingRules::Action::Squirt, type);
  droppingToSquirt = true;
  isMoving = true;
  targetX = clip->x();
  targetY = clip->y() + squirtDropHeight;
  startAnimating();
}

void SauceBottle::flyHome() {
  clip->gotoAndStop("rest");
  returningToSpot = true;
  // Both flags must be clear, or arriving home would be taken for the end of a dip or rise and
  // start another leg.
  droppingToSquirt = raisingFromSquirt = false;
  isMoving = true;
  targetX = spotX;
  targetY = spotY_;
  startAnimating();
}

void SauceBottle::animateBottle() {
  if (destroyed_) return;
  if (!isDragging && !isMoving) {
    animating_ = false;
    pieces::stopListening(*clip, rt::events::kEnterFrame, this);
    return;
  }
  // Set before the pause check, so a dragged bottle keeps tilting even while the game is paused.
  clip->setRotation(tiltAt(clip->x(), spotX));
  if (!isMoving || gameObj.isPaused) return;
  if (!pieces::glide(*clip, targetX, targetY, tweenSpeed)) return;
  if (droppingToSquirt) {
    droppingToSquirt = false;
    raisingFromSquirt = true;
    // Back up by the height of the dip; isMoving stays set, so the next frame glides on.
    targetY -= squirtDropHeight;
  } else if (raisingFromSquirt) {
    flyHome();
  } else {
    returningToSpot = false;
    isMoving = false;
    // The glide moved the clip after this frame's tilt was set, so the resting angle is worked out
    // again.
    clip->setRotation(tiltAt(clip->x(), spotX));
  }
}

void SauceBottle::destroy() {
  if (destroyed_) return;
  // Set before the teardown, so a second call or a late handler returns at once.
  destroyed_ = true;
  listenForRelease(false);
  if (clip) {
    clip->removeListenersOf(this);
    if (isDragging) clip->stopDrag();
    if (clip->parent() && !clip->removeFromParent()) api::Tracer::error("Error removing clip.");
  }
  isDragging = isMoving = false;
  animating_ = false;
}

}  // namespace varovaZadi
