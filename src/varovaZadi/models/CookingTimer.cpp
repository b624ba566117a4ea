/*
 * Carries a timer from its tab to a patty, or back home. create() starts the drag and waits for
 * the release, and releaseTimer() either hands the type to the patty under it or sets a home
 * target. In the second case moveTimer() glides there each frame and reloads the tab. Both ways
 * end in destroy(), which also makes the grill forget the timer.
 */
#include "varovaZadi/models/CookingTimer.h"

#include <algorithm>
#include <cmath>

#include "clips/kitchen/KitchenSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/models/BurgerPatty.h"
#include "varovaZadi/models/GrillSurface.h"
#include "varovaZadi/models/KitchenPieces.h"

namespace varovaZadi {

std::shared_ptr<CookingTimer> CookingTimer::create(GameModule& game, const rt::ContainerPtr& container, int type,
                                                   double x, double y) {
  std::shared_ptr<CookingTimer> timer(new CookingTimer(game, type));
  registerKitchenSymbols(rt::SymbolLibrary::shared());
  timer->clip = rt::SymbolLibrary::shared().createClip("grabbableTimerMC");
  timer->clip->setMouseEnabled(false);
  timer->clip->setMouseChildren(false);
  timer->container = container;
  // Types 2, 4 and 6 give frames 1, 2 and 3; the clamp keeps other types within those frames.
  const int frame = std::clamp(type / 2, 1, 3);
  for (const char* part : {"color", "clock"}) {
    if (auto c = timer->clip->child<rt::Clip>(part)) c->gotoAndStop(frame);
  }
  if (container) container->addChild(timer->clip);
  timer->clip->setPosition(x, y);
  timer->isDragging = true;
  timer->clip->startDrag(false);
  timer->listen(true, false);
  return timer;
}

CookingTimer::~CookingTimer() {
  if (clip) clip->removeListenersOf(this);
}

const char* CookingTimer::tabName(int type) {
  if (type == 6) return "redtimer";
  if (type == 4) return "yellowtimer";
  return "bluetimer";
}

// Sets both listeners to the given state, so each call must name the ones to keep. Turning motion
// on uses shared_from_this(), so the timer must already be owned by a shared pointer.
void CookingTimer::listen(bool release, bool motion) {
  pieces::awaitRelease(gameObj, *this, &CookingTimer::releaseTimer, release);
  if (!clip) return;
  if (motion) {
    pieces::listen(*clip, rt::events::kEnterFrame, shared_from_this(), &CookingTimer::moveTimer);
  } else {
    pieces::stopListening(*clip, rt::events::kEnterFrame, this);
  }
}

void CookingTimer::releaseTimer() {
  if (destroyed_ || !isDragging) return;
  isDragging = false;
  clip->stopDrag();
  listen(false, false);
  GrillSurface* grill = gameObj.grillSurface;
  const double x = clip->x();
  const double y = clip->y();
  // Bounds in the clip's own space leave out its scale, so the size on the grill is multiplied by
  // it.
  const rt::Rect own = clip->getBounds(clip.get());
  const double tw = own.width * clip->scaleX();
  const double th = own.height * clip->scaleY();
  // Half a timer of slack on each side means that the timer's centre, not its corner, must lie
  // over the grill.
  if (grill && x > GrillSurface::grillStartX - tw / 2 && x < GrillSurface::grillEndX + tw / 2 &&
      y > GrillSurface::grillStartY - th / 2 && y < GrillSurface::grillEndY + th / 2) {
    // The centre picks the slot: 1.5 slot widths right of the grill's start gives column 1. The
    // clamps limit columns to 0 to 3 and rows to 0 to 4, and the next test drops slots beyond the
    // grill's present size.
    const int c = static_cast<int>(
        std::min(3.0, std::max(0.0, std::floor((x + tw / 2 - GrillSurface::grillStartX) / GrillSurface::grillSizingX))));
    const int r = static_cast<int>(
        std::min(4.0, std::max(0.0, std::floor((y + th / 2 - GrillSurface::grillStartY) / GrillSurface::grillSizingY))));
    if (c < GrillSurface::grillAmountWide && r < GrillSurface::grillAmountHigh) {
      const auto patty = grill->pattyOnSlot(c, r);
      // A patty that already has a timer refuses another, and the dropped one flies home.
      if (patty && !patty->hasTimer) {
        patty->addTimer(type);
        destroy();
        return;
      }
    }
  }
  targetX = type == 6 ? returnX6 : type == 4 ? returnX4 : returnX2;
  targetY = type == 6 ? returnY6 : type == 4 ? returnY4 : returnY2;
  isMoving = true;
  listen(false, true);
}

void CookingTimer::moveTimer() {
  if (destroyed_ || !isMoving || gameObj.isPaused) return;
  if (!pieces::glide(*clip, targetX, targetY, speed)) return;
  isMoving = false;
  // The tab is reloaded only on this path; a timer stuck on a patty leaves its tab as it is.
  if (GrillSurface* grill = gameObj.grillSurface) grill->reloadTimerTab(type);
  destroy();
}

void CookingTimer::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  isMoving = false;
  listen(false, false);
  if (clip) {
    if (isDragging) clip->stopDrag();
    clip->removeFromParent();
  }
  isDragging = false;
  // Comes last, so no member is used after the grill has been told to forget the timer.
  if (gameObj.grillSurface) gameObj.grillSurface->forgetTimer(this);
}

}  // namespace varovaZadi
