/*
 * Keeps a burger's pieces in a list from bottom to top and derives the stack height, the landing
 * tests and the alignment looks from it. Two nested sprites carry the display: the inner one holds
 * the stack and bounces, the outer one holds stack and tray and slides away as a whole. Adding the
 * tray starts a frame listener that runs until no tray motion is left. A ticket can reserve the
 * settled tray and is then attached, and the delivery slide ends by asking the display for the
 * order screen.
 */
#include "varovaZadi/models/Burger.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "clips/kitchen/KitchenSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/BurgerPatty.h"
#include "varovaZadi/models/CookRules.h"
#include "varovaZadi/models/KitchenDisplay.h"
#include "varovaZadi/models/KitchenPieces.h"
#include "varovaZadi/models/Ticket.h"

namespace varovaZadi {

namespace {

// Used both to pick guides and to judge drops, so a tag added here also gets the stricter height
// limit in testNewPiece.
bool isCheese(const std::string& type) { return type == "cheese" || type == "swiss" || type == "pepperjack"; }

// Pieces that drape over what lies below and so cannot guide the next one.
bool guides(const BurgerPart& part) { return !part.isSauce && !isCheese(part.type) && part.type != "bacon"; }

}  // namespace

Burger::Burger(GameModule& game, const rt::ContainerPtr& into, double x, double y)
    : gameObj(game),
      container(into),
      holderClip(std::make_shared<rt::Sprite>()),
      clip(std::make_shared<rt::Sprite>()),
      targetX(x),
      targetY(y),
      trayStartX(game.OFFSCREEN_RIGHT) {
  holderClip->setName("burger");
  clip->setName("stack");
  holderClip->addChild(clip);
  holderClip->setPosition(x, y);
  // Without a container the holder stays off the display until moveInto gives it one.
  if (container) container->addChild(holderClip);
}

Burger::~Burger() {
  // Only its own clips: the game module may be gone by now.
  holderClip->removeListenersOf(this);
}

void Burger::addPart(std::shared_ptr<BurgerPart> part) {
  // Nulls are dropped here, which lets the other methods use the entries of parts without checking
  // them.
  if (part) parts.push_back(std::move(part));
}

void Burger::removePart(const BurgerPart* part) {
  // Matches the object itself, not its tag, since a burger may hold two pieces of one type.
  // Erasing gives up the burger's share of ownership, so a caller that goes on using the piece
  // must hold its own.
  auto it = std::find_if(parts.begin(), parts.end(), [part](const auto& p) { return p.get() == part; });
  if (it == parts.end()) {
    api::Tracer::log("DID NOT REMOVE TOPPING FROM BURGER!!!");
    return;
  }
  parts.erase(it);
}

double Burger::getNextHeight() const {
  double height = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    // Two patties, each with spacing 10 and padding 5, give 10 + 15 = 25.
    height += parts[i]->spacing;
    if (i > 0) height += parts[i]->padding;
  }
  return height;
}

double Burger::getTopCenterX() const {
  // This also guards the loop: with no parts, size() - 1 would wrap round to a huge index.
  if (parts.size() < 2) return stackCenterX;
  // The test decrements i before the body runs, so the search starts at the piece just below the
  // top and ends at the bottom one.
  for (size_t i = parts.size() - 1; i-- > 0;) {
    const BurgerPart& p = *parts[i];
    if (guides(p) && p.clip) return p.clip->x() + p.clipWidth / 2;
  }
  return stackCenterX;
}

bool Burger::isTopOfStack(const BurgerPart* part) const {
  // Once the tray is there no piece counts as the top.
  return !parts.empty() && parts.back().get() == part && !trayClip;
}

bool Burger::hasTopBun() const { return !parts.empty() && parts.back()->type == "bun_top"; }

Burger::Landing Burger::testNewPiece(double x, double y, double w, const std::string& type, double padding) const {
  Landing landing;
  if (!(x > targetX - w && x < targetX + w)) return landing;
  // The heel needs only the sideways test. It lands at (0, 0), the defaults of Landing, wherever
  // in that range it was let go.
  if (type == "bun_heel" && parts.empty()) {
    landing.accepted = true;
    return landing;
  }
  const double height = getNextHeight();
  if (parts.empty() || hasTopBun()) return landing;
  // Stage y grows downward, so the piece must be let go above the top of the stack, with 20 points
  // of slack. With the base at 322 and a height of 25, y must be below 317.
  if (!(y < targetY - height + stackingBufferY)) return landing;
  // On a stack lower than 20 the slack reaches beneath the base line; cheese is refused there.
  if (isCheese(type) && y > targetY) return landing;
  landing.accepted = true;
  // Pulls the piece to within half its width of the centre, then changes to burger points. With
  // targetX 250 and w 80, a release at x = 200 becomes 210 and lands at -40.
  landing.x = std::clamp(x, targetX - w / 2, targetX + w / 2) - targetX;
  landing.y = -height - padding;
  return landing;
}

Burger::Landing Burger::testTopPart(const BurgerPart& part, double x, double y, double lastY) const {
  Landing landing;
  const double w = part.clipWidth;
  if (!(x > -w && x < w)) return landing;
  const double height = getNextHeight();
  // The part is still in the list, so the height includes it. Adding its spacing and padding back
  // measures from the stack beneath: for the upper of two patties the limit is -25 + 15 + 20 = 10.
  if (!(y < -height + part.spacing + part.padding + stackingBufferY)) return landing;
  landing.accepted = true;
  // A heel with nothing on it goes back to x = 0, where a new heel lands too. Other top pieces
  // keep their sideways offset, while y is restored to where they were picked up.
  const bool loneHeel = part.type == "bun_heel" && parts.size() == 1;
  landing.x = loneHeel ? 0 : std::clamp(x, -w / 2, w / 2);
  landing.y = lastY;
  return landing;
}

int Burger::alignmentFrame(double d, bool isSauce) {
  int frame;
  // Frame 7 is left out here because it is the held look. An offset of 12 gives frame 9, or 13 for
  // a sauce; -12 gives 4, or 9 for a sauce.
  if (d >= -4.5 && d <= 4.5) {
    frame = 6;
  } else if (d < 0) {
    frame = d >= -9 ? 5 : d >= -14 ? 4 : d >= -18.5 ? 3 : d >= -23 ? 2 : 1;
  } else {
    frame = d <= 9 ? 8 : d <= 14 ? 9 : d <= 18.5 ? 10 : d <= 23 ? 11 : 12;
  }
  if (!isSauce) return frame;
  // The splat's landed looks are frames 6 to 16, without a held look.
  return frame < 7 ? frame + 5 : frame + 4;
}

int Burger::alignmentFrameFor(const BurgerPart& part) const {
  const double centre = (part.clip ? part.clip->x() : 0) + part.clipWidth / 2;
  // getTopCenterX skips the last entry of parts, so the piece must already be in the list to be
  // compared with the one below it.
  return alignmentFrame(centre - getTopCenterX(), part.isSauce);
}

void Burger::addTray() {
  if (trayClip || destroyed_) return;
  registerKitchenSymbols(rt::SymbolLibrary::shared());
  trayClip = rt::SymbolLibrary::shared().createClip("foodtrayMC");
  trayClip->setName("tray");
  trayClip->setPosition(trayStartX, trayTargetY);
  // Taking the stack's index puts the tray behind the burger.
  holderClip->addChildAt(trayClip, holderClip->getChildIndex(clip.get()));
  // The burger first rises by 10; moveTray then sends it back to 0.
  burgerTargetY = -burgerBounceDistY;
  burgerSettled_ = false;
  animatingTrayIn = true;
  // Seen as moving from the start, not only from its first step.
  trayClip->markMoving();
  if (gameObj.soundManager) gameObj.soundManager->playSound("trayslide.wav");
  startMotion();
}

bool Burger::canTakeTicket() const {
  return trayClip && !animatingTrayIn && !animatingTrayOut && !attachedTicket && !incomingTicket && !destroyed_;
}

bool Burger::reserveTray(Ticket* ticket) {
  if (!ticket || !canTakeTicket()) return false;
  // From here on canTakeTicket is false, so a second ticket is refused while this one glides in.
  incomingTicket = ticket;
  return true;
}

void Burger::attachTicket(Ticket* ticket) {
  if (gameObj.kitchenDisplay) gameObj.kitchenDisplay->disableStationButtons();
  attachedTicket = ticket;
  // A reservation held by another ticket is left standing.
  if (incomingTicket == ticket) incomingTicket = nullptr;
}

void Burger::startDeliveringTray() {
  if (destroyed_ || animatingTrayOut) return;
  // If the tray is still coming in, moveTray finishes that first and starts the slide out on a
  // later frame.
  animatingTrayOut = true;
  if (gameObj.soundManager) gameObj.soundManager->playSound("trayslide.wav");
  startMotion();
}

void Burger::startMotion() {
  // The flag keeps a second listener from being added, which would move the tray twice per frame.
  if (motionRunning_) return;
  motionRunning_ = true;
  // The tray moves on every shown frame, paused or not.
  holderClip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { moveTray(); }, this);
}

void Burger::stopMotion() {
  if (!motionRunning_) return;
  motionRunning_ = false;
  holderClip->removeEventListener(rt::events::kEnterFrame, this);
}

void Burger::moveTray() {
  if (destroyed_) return;
  if (animatingTrayIn) {
    double x = trayClip->x();
    const bool trayDone = pieces::slide(x, trayTargetX, trayTweenSpeed);
    trayClip->setX(x);
    trayClip->markMoving();
    if (!burgerSettled_) {
      double y = clip->y();
      if (pieces::slide(y, burgerTargetY)) {
        // Up to the bounce, then back down to rest.
        if (burgerTargetY != 0) {
          burgerTargetY = 0;
        } else {
          burgerSettled_ = true;
        }
      }
      clip->setY(y);
    }
    // Tray and bounce may finish on different frames; the tray takes a ticket only after both
    // have.
    if (trayDone && burgerSettled_) animatingTrayIn = false;
  } else if (animatingTrayOut) {
    double x = holderClip->x();
    // The tray sits at trayTargetX inside the holder, so taking that off the goal brings the tray
    // itself back to trayStartX.
    const bool out = pieces::slide(x, trayStartX - trayTargetX, trayTweenSpeed);
    holderClip->setX(x);
    holderClip->markMoving();
    if (out) {
      animatingTrayOut = false;
      // The display holds this request if a change the player started while
      // the ticket glided in is still running.
      if (gameObj.kitchenDisplay) gameObj.kitchenDisplay->showGiveOrder();
    }
  }
  if (!animatingTrayIn && !animatingTrayOut) stopMotion();
}

void Burger::moveInto(const rt::ContainerPtr& holder, double scale, double x, double y) {
  if (!holder || destroyed_) return;
  // Stack and tray move along as children of the holder. targetX and targetY keep their first
  // values, so testNewPiece still measures from the original place.
  container = holder;
  holder->addChild(holderClip);
  holderClip->setScale(scale);
  holderClip->setPosition(x, y);
}

std::vector<std::string> Burger::getToppingNames(const OrderList& order) const {
  std::vector<std::string> ordered;
  for (const OrderEntry& entry : order) {
    // A patty is ordered by its cook level, so that name stands in for the tag and is matched
    // below against the doneness reached.
    const std::string name = entry.isPatty() ? CustomerOrder::cookLevelName(*entry.cookLevel) : entry.tag;
    if (!name.empty()) ordered.push_back(name);
  }
  const double T = gameObj.totalCookTime;
  std::vector<std::string> names;
  for (const auto& part : parts) {
    std::string name = part->type;
    if (part->type == "patty") {
      const auto* patty = dynamic_cast<const BurgerPatty*>(part.get());
      name = patty ? CookRules::donenessName(patty->accuracyTotalTime, T) : "";
    }
    if (name.empty()) continue;
    const bool wanted = std::find(ordered.begin(), ordered.end(), name) != ordered.end();
    const bool listed = std::find(names.begin(), names.end(), name) != names.end();
    // Amounts are not compared: two slices of an ordered cheese give one entry, in the place of
    // the lower slice.
    if (wanted && !listed) names.push_back(name);
  }
  std::string joined;
  for (const std::string& n : names) joined += (joined.empty() ? "" : ",") + n;
  api::Tracer::log("Valid and ordered: " + joined);
  return names;
}

void Burger::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  stopMotion();
  animatingTrayIn = animatingTrayOut = false;
  std::vector<std::shared_ptr<BurgerPart>> all;
  // The list is emptied before the pieces are destroyed, so a removePart call made meanwhile
  // cannot disturb the loop.
  all.swap(parts);
  for (const auto& part : all) part->destroy();
  holderClip->removeFromParent();
  // The keeper is torn down before the stations: by then its tickets are gone.
  if (gameObj.ticketManager) {
    if (attachedTicket) gameObj.ticketManager->removeTicket(attachedTicket);
    if (incomingTicket) gameObj.ticketManager->removeTicket(incomingTicket);
  }
  attachedTicket = nullptr;
  incomingTicket = nullptr;
}

}  // namespace varovaZadi
