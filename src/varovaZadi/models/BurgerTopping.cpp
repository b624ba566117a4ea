/*
 * Runs one topping piece through a cycle of pick-up, release, glide and arrival. A press starts a
 * drag, and the release asks the burger whether the piece may land; the answer sets a target and
 * either placingOnBurger or returningToTray. The motion handler then glides the clip until it is
 * there, and arrive() reads those flags to settle the piece on the stack or hand it back to the
 * build surface. isDragging and isMoving keep the phases apart, and destroyed_ stops late
 * callbacks from acting.
 */
#include "varovaZadi/models/BurgerTopping.h"

#include "api/utils/Tracer.h"
#include "clips/kitchen/KitchenSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/BuildSurface.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/CookRules.h"
#include "varovaZadi/models/KitchenPieces.h"

namespace varovaZadi {

// Columns follow Kind: tag, onSideTray, alignFrames, spacing, padding, draggable. Bacon and
// mushroom are the two rows that have both a side tray and alignment frames. A negative padding is
// allowed, as for pickle at -6.
const std::array<BurgerTopping::Kind, 12> BurgerTopping::toppingTypes = {{
    {"bun_top", false, false, 10, 10, true},
    {"tomato", true, false, 10, 0, true},
    {"lettuce", true, false, 10, 0, true},
    {"onion", true, false, 10, 0, true},
    {"pickle", true, false, 14, -6, true},
    {"cheese", false, true, 6, -5, true},
    {"bun_heel", true, false, 10, 10, true},
    {"pepperjack", false, true, 6, -5, true},
    {"swiss", false, true, 6, -5, true},
    {"bacon", true, true, 6, -5, true},
    {"mushroom", true, true, 10, 0, true},
    {"onionring", true, false, 12, 0, true},
}};

const BurgerTopping::Kind* BurgerTopping::kindOf(const std::string& tag) {
  for (const Kind& k : toppingTypes) {
    if (tag == k.tag) return &k;
  }
  return nullptr;
}

double BurgerTopping::scaled(double value) { return CookRules::roundHalfUp(value * BuildSurface::toppingScale); }

bool BurgerTopping::isCheese(const std::string& tag) { return tag == "cheese" || tag == "swiss" || tag == "pepperjack"; }

std::shared_ptr<BurgerTopping> BurgerTopping::create(GameModule& game, const std::string& tag,
                                                     const rt::ContainerPtr& container, double x, double y,
                                                     bool dragging) {
  std::shared_ptr<BurgerTopping> piece(new BurgerTopping(game));
  piece->type = tag;
  // A tag missing from the table keeps the member defaults, so such a piece can be dragged but has
  // no alignment frames.
  if (const Kind* kind = kindOf(tag)) {
    piece->spacing = scaled(kind->spacing);
    piece->padding = scaled(kind->padding);
    piece->hasAlignFrames = kind->alignFrames;
    piece->usesSideTray = kind->onSideTray;
    piece->canDrag = kind->draggable;
  }
  registerKitchenSymbols(rt::SymbolLibrary::shared());
  piece->clip = rt::SymbolLibrary::shared().createClip(tag);
  rt::Clip& c = *piece->clip;
  if (c.name().empty()) c.setName(pieces::nextName(tag));
  c.setMouseChildren(false);
  c.setButtonMode(true);
  c.setScale(BuildSurface::toppingScale);
  c.gotoAndStop(piece->hasAlignFrames ? heldFrame : 1);
  if (container) container->addChild(piece->clip);
  // Measured after the scale and the frame are set, since both can change the size. The centring
  // below and the landing test rely on these numbers.
  piece->clipWidth = c.width();
  piece->clipHeight = c.height();
  c.setPosition(x - piece->clipWidth / 2, y - piece->clipHeight / 2);
  pieces::listen(c, rt::events::kMouseDown, piece, &BurgerTopping::clickTopping);
  if (dragging) piece->clickTopping();
  return piece;
}

BurgerTopping::~BurgerTopping() {
  // The display tree can keep the clip longer than the piece lives, so no listener may still point
  // here.
  if (clip) clip->removeListenersOf(this);
}

void BurgerTopping::playSound(const char* name) const {
  if (gameObj.soundManager) gameObj.soundManager->playSound(name);
}

void BurgerTopping::moveClipInto(const rt::ContainerPtr& target) {
  if (clip && target) pieces::moveKeepingPlace(*clip, *target);
}

void BurgerTopping::listenForRelease(bool on) { pieces::awaitRelease(gameObj, *this, &BurgerTopping::releaseTopping, on); }

void BurgerTopping::startMotion() {
  if (clip && !destroyed_) motion_.start(*clip, *this, &BurgerTopping::tweenTopping);
}

void BurgerTopping::stopMotion() { motion_.stop(clip.get(), *this); }

void BurgerTopping::clickTopping() {
  if (destroyed_ || !clip || isMoving || isDragging || !canDrag) return;
  BuildSurface* build = gameObj.buildSurface;
  Burger* burger = build ? build->burger() : nullptr;
  // A piece lower in the stack stays put; only the top one may be lifted, or those above it would
  // lose their support.
  if (onBurger && !(burger && burger->isTopOfStack(this))) return;
  // The place before the drag; releaseTopping passes lastY to the burger when a stacked piece is
  // dropped again.
  lastX = clip->x();
  lastY = clip->y();
  isDragging = true;
  clip->gotoAndStop(hasAlignFrames ? heldFrame : 1);
  pieces::takeUp(gameObj, *clip, *this, &BurgerTopping::releaseTopping);
  playSound("grabtopping.wav");
}

void BurgerTopping::releaseTopping() {
  if (destroyed_ || !isDragging) return;
  isDragging = false;
  pieces::letGo(gameObj, *clip, *this, &BurgerTopping::releaseTopping);
  BuildSurface* build = gameObj.buildSurface;
  Burger* burger = build ? build->burger() : nullptr;
  if (!build || !burger) {
    // No station to land on: the piece goes where it was let go.
    return;
  }
  // A piece already stacked either settles again at the accepted place or leaves the burger. When
  // it leaves, its clip moves to the station before the flight, because the flight target is
  // worked out in the space of the clip's parent.
  if (onBurger) {
    const Burger::Landing landing = burger->testTopPart(*this, clip->x(), clip->y(), lastY);
    if (landing.accepted) {
      targetX = landing.x;
      targetY = landing.y;
      placingOnBurger = true;
      isMoving = true;
      startMotion();
      return;
    }
    burger->removePart(this);
    onBurger = false;
    moveClipInto(build->stationClip());
    build->keepTopping(shared_from_this());
    flyBackToTray(*build);
    return;
  }
  // The dragged clip may sit in another container, so its origin is converted to station
  // coordinates before the burger tests it.
  const rt::Point at = build->stationClip()->globalToLocal(clip->localToGlobal({0, 0}));
  // Must be read before addPart changes the count. It decides whether a bun_heel is reported to
  // the training rules; other types are reported on each accepted landing.
  const bool emptyBefore = burger->getPartsTotal() == 0;
  const Burger::Landing landing = burger->testNewPiece(at.x, at.y, clipWidth, type, padding);
  if (!landing.accepted) {
    flyBackToTray(*build);
    return;
  }
  build->toppingPlaced(this);
  moveClipInto(burger->clip);
  burger->addPart(shared_from_this());
  // The clip is inside the burger's clip by now, so the glide treats these as burger coordinates.
  targetX = landing.x;
  targetY = landing.y;
  placingOnBurger = true;
  isMoving = true;
  startMotion();
  // The tutorial's bun heel is the burger's first part.
  if (type != "bun_heel" || emptyBefore) TrainingRules::complete(gameObj, TrainingRules::Action::PartOnBurger, type);
}

void BurgerTopping::flyBackToTray(BuildSurface& build) {
  const rt::Point home = build.returnPointOf(type);
  const bool cornerHome = isCheese();
  // Cheeses have their return point at the top-left corner, the others at the centre. A 40 by 20
  // piece with home (100, 80) therefore aims at (80, 70), while a cheese aims at (100, 80).
  rt::Point topLeft = cornerHome ? home : rt::Point{home.x - clipWidth / 2, home.y - clipHeight / 2};
  if (clip->parent()) topLeft = clip->parent()->globalToLocal(build.stationClip()->localToGlobal(topLeft));
  targetX = topLeft.x;
  targetY = topLeft.y;
  returningToTray = true;
  isMoving = true;
  if (auto tray = build.trayOf(type)) tray->gotoAndPlay("add");
  startMotion();
}

void BurgerTopping::tweenTopping() {
  // While the game is paused the listener stays on and the piece keeps its target, so the glide
  // resumes by itself.
  if (destroyed_ || !clip || gameObj.isPaused || isDragging) return;
  if (!pieces::glide(*clip, targetX, targetY, tweenSpeed)) return;
  // Cleared before arrive(), so the piece can be clicked again once it has settled.
  isMoving = false;
  stopMotion();
  playSound("droptopping.wav");
  arrive();
}

void BurgerTopping::arrive() {
  BuildSurface* build = gameObj.buildSurface;
  if (returningToTray) {
    returningToTray = false;
    if (build) {
      if (auto tray = build->trayOf(type)) tray->gotoAndPlay("static");
      // The build surface is told last, after the flag is cleared and the tray is back on its
      // still frame. Without a build surface the piece removes itself.
      build->removeNewTopping(this);
    } else {
      destroy();
    }
    return;
  }
  if (placingOnBurger) {
    placingOnBurger = false;
    onBurger = true;
    Burger* burger = build ? build->burger() : nullptr;
    // Swaps the held frame for the one that suits its place in the stack, which is known only once
    // it has landed.
    if (hasAlignFrames && burger) clip->gotoAndStop(burger->alignmentFrameFor(*this));
    if (type == "bun_top" && build) build->addTray();
  }
}

void BurgerTopping::destroy() {
  if (destroyed_) return;
  // Set first, so a repeated call, or one made from within the steps below, returns at once.
  destroyed_ = true;
  stopMotion();
  listenForRelease(false);
  if (clip) {
    clip->removeListenersOf(this);
    // isDragging has to keep its value until here, or a clip still following the pointer would not
    // be released.
    if (isDragging) clip->stopDrag();
    if (clip->parent() && !clip->removeFromParent()) api::Tracer::error("Error removing clip.");
  }
  isDragging = false;
  isMoving = false;
}

}  // namespace varovaZadi
