/*
 * Runs one order ticket from dictation to delivery. The lines are shown one by one and then frozen
 * into a single picture, after which the ticket can be dragged. A release sends it to the hanger,
 * the rail or the tray, and each of these sets a target that a shared frame listener glides
 * towards. The flags isDrawingOrder, isMoving, isDragging and isOnTray decide whether a press
 * counts, and the ticket manager's hangerTicket tells which ticket holds the hanger. A tray must
 * be reserved before the glide to it starts, and destroy() ends all of this for good.
 */
#include "varovaZadi/models/Ticket.h"

#include <algorithm>
#include <cmath>

#include "api/utils/Tracer.h"
#include "clips/tickets/TicketSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/BuildSurface.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/CookClock.h"
#include "varovaZadi/models/KitchenDisplay.h"
#include "varovaZadi/models/KitchenPieces.h"

namespace varovaZadi {

namespace {

// The name of the clip's child for an order entry: the entry at index 0 is drawn on "topping0".
std::string lineName(int index) { return "topping" + std::to_string(index); }

// The glide's step for one value: half the way, or onto the target once
// the way left is within `snap`.
double easeToward(double value, double target, double snap) {
  const double left = target - value;
  // The snap is what ends a glide, as halving alone would keep leaving a remainder. With 10 points
  // to go and a snap of 1, the way left runs 5, 2.5, 1.25, 0.625 and then 0.
  return std::abs(left) <= snap ? target : value + left / Ticket::tweenSpeed;
}

}  // namespace

Ticket::Ticket(GameModule& game, int customer, int number)
    : gameObj(game), customerType(customer), ticketNumber(number) {
  registerTicketSymbols(rt::SymbolLibrary::shared());
  clip = rt::SymbolLibrary::shared().createClip("ticketMC");
  // An empty clip stands in when the symbol can't be made, so the other methods use clip without
  // testing it; the child lookups then find nothing.
  if (!clip) clip = std::make_shared<rt::Clip>();
  clip->setName("ticket" + std::to_string(number));
  // Has to come before the ticket is placed, since hangerX is worked out there.
  setupBounds();
  for (int i = 0; i < LINES; ++i) {
    if (auto line = clip->getChildByName(lineName(i))) line->setVisible(false);
  }
  if (auto number_txt = clip->child<rt::TextField>("number_txt")) number_txt->setText(numberText(number));
  if (gameObj.customerData) order = gameObj.customerData->getCustomerOrder(customerType);
  if (rt::ContainerPtr layer = ticketLayer()) {
    layer->addChild(clip);
    container = layer;
  }
  clip->setScale(1);
  clip->setPosition(hangerX, startingY);
  clip->setMouseChildren(false);
  clip->setButtonMode(true);
  clip->setUseHandCursor(true);
  clip->addEventListener(rt::events::kMouseDown, [this](rt::Event&) { clickTicket(); }, this);
  // Let go of in the destructor, before this ticket is gone.
  clip->setPressGate([this] { return pressTakesUp(); });
  // Keeps presses off the ticket until finishDrawingTicket() clears it.
  isDrawingOrder = true;
  moveToHanger();
}

Ticket::~Ticket() {
  // Only its own clip: the game module may be gone by now.
  if (clip) {
    clip->removeListenersOf(this);
    clip->setPressGate(nullptr);
  }
}

std::string Ticket::numberText(int n) {
  // 7 becomes "07", while 12 and -3 stay as they are.
  const std::string digits = std::to_string(n);
  return n >= 0 && n < 10 ? "0" + digits : digits;
}

void Ticket::setupBounds() {
  const double left = gameObj.OFFSCREEN_LEFT;
  const double right = gameObj.OFFSCREEN_RIGHT;
  hangerX = right - 82;
  lineStartX = left + 22;
  lineEndX = right - 207;
  minGrabZoomX = right - 182;
  minGrabX = left + 22;
  // A width, not a coordinate: followPointer() adds it to minGrabX. With edges at 0 and 640 the
  // ticket can be dragged from x 22 to 662, the hanger is at 558 and the rail runs from 22 to 433.
  maxGrabX = right - left;
}

rt::ContainerPtr Ticket::ticketLayer() const {
  return gameObj.kitchenDisplay ? gameObj.kitchenDisplay->ticketLayer() : nullptr;
}

void Ticket::playSound(const std::string& name) const {
  if (gameObj.soundManager) gameObj.soundManager->playSound(name);
}

// ---- Dictation and freezing ----

void Ticket::drawTicketDetails(int index) {
  if (isDestroyed || index < 0 || index >= LINES || index >= static_cast<int>(order.size())) return;
  auto line = clip->child<rt::Clip>(lineName(index));
  if (!line) return;
  const OrderEntry& entry = order[static_cast<size_t>(index)];
  line->setVisible(true);
  line->gotoAndStop(entry.tag);
  if (auto extras = line->child<rt::Clip>("extras")) extras->gotoAndStop(entry.tag);
  if (auto clock = line->child<rt::Clip>("clock")) {
    clock->setVisible(entry.isPatty());
    // cookLevel is read for patties alone; other entries have their clock hidden.
    if (entry.isPatty()) drawTicketClock(clock, *entry.cookLevel);
  }
}

void Ticket::drawTicketClock(const rt::ClipPtr& clock, int cookLevel) {
  if (!clock) return;
  CookClock::hookUpMask(clock);
  if (auto bar = clock->child<rt::Clip>("colorbar")) bar->gotoAndStop(cookLevel);
  // Level 4 puts the hand at 0.5 and the face at 0.625. From level 8 on both stay at a full turn.
  const double p = std::min(1.0, cookLevel / 8.0);
  CookClock::setHand(clock, p, cookLevel >= 6 ? 4 : cookLevel >= 4 ? 3 : 2);
  // The face shows to one eighth past the hand: the top of the window in
  // which a patty counts as cooked to this level.
  CookClock::drawPie(clock, std::min(1.0, p + 1.0 / 8));
}

void Ticket::finishDrawingTicket() {
  if (isDestroyed || !isDrawingOrder) return;
  const double u = gameObj.upscaleAmount > 0 ? gameObj.upscaleAmount : 1;
  // Measured in the clip's own points, so the scale the ticket has at this moment doesn't change
  // the size of the picture.
  const rt::Rect bounds = clip->getBounds(clip.get());
  const int w = static_cast<int>(std::round(bounds.width) * u);
  const int h = static_cast<int>(std::round(bounds.height) * u);
  auto pixels = std::make_shared<rt::BitmapData>(w, h, true, 0x00000000);
  // Drawn u times larger and shifted so that the top left of the bounds falls on pixel 0, 0. The
  // scale of 1 / u and the position given to the image below undo both, so the picture covers the
  // drawing exactly. This must happen before the children are hidden.
  pixels->draw(*clip, rt::Matrix{u, 0, 0, u, -bounds.x * u, -bounds.y * u}, nullptr, true);
  image = std::make_shared<rt::Bitmap>(pixels, true);
  image->setName("image");
  image->setScale(1 / u);
  image->setPosition(bounds.x, bounds.y);
  if (auto number_txt = clip->child<rt::TextField>("number_txt")) number_txt->setText("");
  // The lines, the number and the paper itself live on in the picture.
  for (int i = 0; i < clip->numChildren(); ++i) clip->getChildAt(i)->setVisible(false);
  // Added after the loop that hides the children, or the picture would be hidden along with them.
  clip->addChild(image);
  isDrawingOrder = false;
}

// ---- Moves ----

void Ticket::startMoving(double x, double y, double scale) {
  // A call during a glide just changes the target, and the ticket carries on from where it is.
  targetX = x;
  targetY = y;
  targetScale = scale;
  isMoving = true;
  startFrameWork();
}

void Ticket::moveToHanger() {
  if (isDestroyed) return;
  TrainingRules::complete(gameObj, TrainingRules::Action::TicketToHanger);
  // Claiming the hanger is not done here: releaseTicket() sets hangerTicket before it calls this.
  startMoving(hangerX, hangerY, hangerScale);
}

void Ticket::moveToLine() {
  if (isDestroyed) return;
  TrainingRules::complete(gameObj, TrainingRules::Action::TicketToRail);
  // A whole number from 0 to lineScatter - 1, so tickets sent here without a drop point don't all
  // stop at the same x. The min covers a random value of exactly 1.
  const int scatter = std::min(lineScatter - 1, static_cast<int>(gameObj.random.next() * lineScatter));
  startMoving(lineEndX - scatter, lineY, lineScale);
}

void Ticket::moveToLine(double x) {
  if (isDestroyed) return;
  TrainingRules::complete(gameObj, TrainingRules::Action::TicketToRail);
  startMoving(std::clamp(x, lineStartX, lineEndX), lineY, lineScale);
}

// ---- The drag ----

bool Ticket::canClickInTraining() const { return TrainingRules::ticketCanBeTaken(gameObj); }

// Serves both as the clip's press gate and as the first test in clickTicket(), so the two can't
// disagree. A gliding ticket is refused because the glide would overrule the drag, and one on the
// tray because its position is in the tray's points.
bool Ticket::pressTakesUp() const {
  return !(isDestroyed || gameObj.isPaused || isDragging || isMoving || isDrawingOrder || isOnTray) &&
         canClickInTraining();
}

void Ticket::clickTicket() {
  if (!pressTakesUp()) return;
  // Frees the hanger as soon as its ticket is lifted, so another ticket dropped there doesn't try
  // to move this one to the rail.
  if (TicketManager* keeper = gameObj.ticketManager.get(); keeper && keeper->hangerTicket == this) {
    keeper->hangerTicket = nullptr;
  }
  isDragging = true;
  // Kept in the clip's own points, free of its scale; followPointer() multiplies it by whatever
  // the scale is then.
  grabPoint_ = {clip->mouseX(), clip->mouseY()};
  startFrameWork();
  if (rt::DisplayObjectContainer* holder = clip->parent()) holder->bringToFront(clip.get());
  // Heard on the game rather than the clip, because the drag limits can hold the ticket back while
  // the pointer moves off it. The flag keeps it to one listener.
  if (!listeningForRelease_) {
    listeningForRelease_ = true;
    gameObj.addEventListener(rt::events::kMouseUp, [this](rt::Event&) { releaseTicket(); }, this);
  }
  playSound("grabticket.wav");
}

void Ticket::followPointer() {
  rt::DisplayObjectContainer* layer = clip->parent();
  if (!layer) return;
  const rt::Point pointer{layer->mouseX(), layer->mouseY()};
  // The point of the paper that was pressed stays under the pointer as the
  // ticket grows and shrinks: its size is found where the last size puts
  // it, and it is placed again at the new size until the two agree.
  for (int pass = 0; pass < 8; ++pass) {
    // The size depends on the position and the position on the size, so this remembers the size
    // used for placing. The loop stops once the new size differs by less than 0.0001, or after 8
    // passes if they never settle.
    const double scale = clip->scaleX();
    clip->setX(std::clamp(pointer.x - grabPoint_.x * scale, minGrabX, minGrabX + maxGrabX));
    clip->setY(std::clamp(pointer.y - grabPoint_.y * scale, minGrabY, minGrabY + maxGrabBoundsY));
    clip->setScale(dragScale(clip->x(), clip->y(), trayDistance()));
    if (std::abs(clip->scaleX() - scale) < 1e-4) break;
  }
}

double Ticket::dragScale(double x, double y, double trayDistance) const {
  auto share = [](double v) { return std::clamp(v, 0.0, 1.0); };
  const double range = maxGrabScale - minGrabScale;
  // Both shares run from 0 to 1 and the larger wins, so the ticket grows towards the bottom and
  // towards the hanger. The hanger's stretch is 100 points wide: 50 points short of it gives at
  // least half the range.
  const double byHeight = minGrabScale + range * share((y - minGrabY) / (maxGrabY - minGrabY));
  const double byHanger = minGrabScale + range * share((x - minGrabZoomX) / (hangerX - minGrabZoomX));
  double scale = std::max(byHeight, byHanger);
  if (trayDistance >= 0 && trayDistance < trayShrinkDistance) {
    // The tray can shrink the ticket but not enlarge it. At half of trayShrinkDistance the scale
    // is at most the middle of the range, and right on the spot it is the minimum. A distance of
    // -1 means there is no tray to shrink for.
    scale = std::min(scale, minGrabScale + range * trayDistance / trayShrinkDistance);
  }
  return scale;
}

void Ticket::releaseTicket() {
  if (!isDragging) return;
  // Brings the ticket to the pointer's latest place, so the zones below are tested where it was
  // let go and not where the last frame left it.
  followPointer();
  isDragging = false;
  playSound("dropticket.wav");
  if (listeningForRelease_) {
    listeningForRelease_ = false;
    gameObj.removeEventListener(rt::events::kMouseUp, this);
  }
  const double x = clip->x();
  const double y = clip->y();
  TicketManager* keeper = gameObj.ticketManager.get();
  if (inHangerZone(x)) {
    Ticket* hanging = keeper ? keeper->hangerTicket : nullptr;
    // A ticket still being drawn can't be moved off the hanger, so the dropped one gives way and
    // goes to the rail.
    if (hanging && hanging != this && hanging->isDrawingOrder) {
      moveToLine();
      return;
    }
    // The ticket that hung there makes room before this one takes its place.
    if (hanging && hanging != this) hanging->moveToLine();
    if (keeper) keeper->hangerTicket = this;
    moveToHanger();
    return;
  }
  // The tray keeps itself for this ticket from now on, so that no other
  // ticket dropped while this one glides in is taken too.
  if (inTrayZone(x, y) && reserveTray()) {
    moveToTray();
    return;
  }
  // Also reached over the tray when the tray can't be reserved. The rail keeps the drop's x, held
  // within its two ends.
  moveToLine(x);
}

// ---- Per frame ----

void Ticket::startFrameWork() {
  // Moves and drags both call this, and a release goes straight from one to the other, so the flag
  // keeps a second listener from doubling the speed.
  if (frameWork_ || isDestroyed) return;
  frameWork_ = true;
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { updateTicketPosition(); }, this);
}

void Ticket::stopFrameWorkWhenIdle() {
  // The listener stays while either kind of work goes on, so an idle ticket costs nothing per
  // frame.
  if (!frameWork_ || isMoving || isDragging) return;
  frameWork_ = false;
  clip->removeEventListener(rt::events::kEnterFrame, this);
}

void Ticket::updateTicketPosition() {
  if (isDestroyed) return;
  if (isMoving) {
    glide();
  } else if (isDragging) {
    followPointer();
  }
  stopFrameWorkWhenIdle();
}

void Ticket::glide() {
  clip->setX(easeToward(clip->x(), targetX, 1));
  clip->setY(easeToward(clip->y(), targetY, 1));
  clip->setScale(easeToward(clip->scaleX(), targetScale, 0.05));
  // Arrival is judged by place alone; a scale that is still short is set to its target below.
  if (clip->x() != targetX || clip->y() != targetY) {
    clip->markMoving();
    return;
  }
  clip->setScale(targetScale);
  isMoving = false;
  if (isOnTray) arriveOnTray();
}

// ---- The tray ----

Burger* Ticket::trayBurger() const {
  const KitchenDisplay* display = gameObj.kitchenDisplay;
  if (!display || !display->isShowing(StationId::build) || !gameObj.buildSurface) return nullptr;
  Burger* burger = gameObj.buildSurface->burger();
  // Null unless the build station is showing and its burger can take a ticket, so elsewhere the
  // tray neither shrinks nor accepts one.
  return burger && burger->canTakeTicket() ? burger : nullptr;
}

double Ticket::trayDistance() const {
  Burger* burger = trayBurger();
  if (!burger) return -1;
  // The spot goes from the tray's points to the screen and on to the ticket's layer, because the
  // distance has to be measured in the points the ticket's x and y use.
  const rt::Point onScreen = burger->trayClip->localToGlobal({trayX, trayY});
  const rt::Point spot = clip->parent() ? clip->parent()->globalToLocal(onScreen) : onScreen;
  return std::hypot(clip->x() - spot.x, clip->y() - spot.y);
}

bool Ticket::reserveTray() {
  Burger* burger = trayBurger();
  if (!burger || !burger->reserveTray(this)) return false;
  // Remembered because the surface may hold another burger by the time the glide ends;
  // arriveOnTray() compares the two.
  trayOwner_ = burger;
  return true;
}

void Ticket::moveToTray() {
  Burger* burger = trayOwner_;
  // Without an earlier reserveTray() there is no owner, and the ticket stays where it is.
  if (isDestroyed || !burger || !burger->trayClip) return;
  TrainingRules::complete(gameObj, TrainingRules::Action::TicketToTray);
  // Kept where it stands on the screen, in the tray's points from now on.
  pieces::moveKeepingPlace(*clip, *burger->trayClip);
  container = burger->trayClip;
  isOnTray = true;
  // These targets are in the tray's points, so the clip has to be moved into the tray first.
  startMoving(trayX, trayY, trayScale);
}

void Ticket::arriveOnTray() {
  Burger* burger = trayOwner_;
  // The owner is compared with the surface's current burger before it is used. If they differ,
  // nothing is attached or delivered.
  if (!burger || !gameObj.buildSurface || gameObj.buildSurface->burger() != burger) return;
  burger->attachTicket(this);
  burger->startDeliveringTray();
}

// ---- Teardown ----

void Ticket::destroy() {
  if (isDestroyed) return;
  // Set first, so that the moves, the presses and the frame work turn back from here on. A second
  // call returns above.
  isDestroyed = true;
  isDragging = isMoving = false;
  if (image) {
    image->removeFromParent();
    if (image->bitmapData()) image->bitmapData()->dispose();
    image.reset();
  }
  clip->removeListenersOf(this);
  frameWork_ = false;
  if (listeningForRelease_) {
    listeningForRelease_ = false;
    // The game outlives the drag, so a ticket destroyed while held must take its mouse-up listener
    // back or a later release would call into it.
    gameObj.removeEventListener(rt::events::kMouseUp, this);
  }
  // The clip leaves its parent but the pointer is kept, as the destructor still uses it.
  if (!clip->removeFromParent()) api::Tracer::error("Error removing ticket from parent");
  container.reset();
  trayOwner_ = nullptr;
}

}  // namespace varovaZadi
