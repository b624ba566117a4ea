/*
 * Moves one customer's figure through the shop: into the order line, to the counter, out along the
 * leave line and back in to the wait line. A change of line places the figure and sets its target,
 * then tells the manager, whose lines decide the slots, while a per-frame step walks the figure to
 * targetX. On arrival the step stops, and the front customer is announced to the lobby; a leaving
 * customer instead turns into a waiting one and walks on. After destroy the clip is gone and the
 * moves do nothing.
 */
#include "varovaZadi/models/Customer.h"

#include <algorithm>

#include "api/utils/Tracer.h"
#include "clips/customers/CustomerBuilder.h"
#include "clips/customers/CustomerFigure.h"
#include "clips/customers/CustomerSymbols.h"
#include "runtime/display/Event.h"
#include "runtime/display/SymbolLibrary.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerIdleActivities.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/models/Counter.h"
#include "varovaZadi/models/Lobby.h"

namespace varovaZadi {

namespace {

// The lobby layer that holds the figures of a line.
const char* holderOf(LobbyLine line) {
  switch (line) {
    case LobbyLine::Order: return "orderline_holder";
    case LobbyLine::Leave: return "leaveline_holder";
    case LobbyLine::Wait: break;
  }
  return "waitline_holder";
}

}  // namespace

std::shared_ptr<Customer> Customer::create(GameModule& game, int number) {
  auto customer = std::make_shared<Customer>(game, number);
  // The line is entered only after make_shared returns: shared_from_this has no owner to share
  // while the constructor is still running.
  customer->enterOrderLine();
  if (game.userData) game.userData->addToCustomersToday(number);
  return customer;
}

Customer::Customer(GameModule& game, int number) : gameObj(game), customerType(number) {
  if (CustomerData* roster = game.customerData.get()) {
    isCloser = roster->isCloser(number);
    customerName = roster->getCustomerName(number);
    order = roster->getCustomerOrder(number);
  }
  timeEntered = clock();
  registerCustomerSymbols(rt::SymbolLibrary::shared());
  clip = rt::SymbolLibrary::shared().createClip(figure::CUSTOMER_FIGURE);
  const std::string clipName = game.customerData ? game.customerData->getCustomerClipName(number) : "";
  buildCustomer(*clip, clipName);
  // Named for what plays the game from outside (a lineup holds each customer
  // once); blanks and dots would split a path, so they become underscores.
  if (clip->name().empty()) {
    // The name "Some Guy" becomes customer_Some_Guy, and number 12 without a name becomes
    // customer_12.
    std::string name = "customer_" + (customerName.empty() ? std::to_string(number) : customerName);
    for (char& c : name) {
      if (c == ' ' || c == '.' || c == '[' || c == '<') c = '_';
    }
    clip->setName(name);
  }
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
}

// The owner calls destroy first; this only makes sure no walk step is left
// pointing at a customer that is gone.
Customer::~Customer() {
  if (clip) clip->removeEventListener(rt::events::kEnterFrame, this);
}

// Without controls the clock reads 0, so a time stamp taken then is 0.
double Customer::clock() const { return gameObj.controls ? gameObj.controls->gameplayTimer : 0; }

void Customer::startWalkStep() {
  // A second handler would walk the figure twice a frame. The handler captures this, so it is
  // registered under this as owner and must be removed before the customer dies.
  if (walkStepOn_ || !clip) return;
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { walkCustomer(); }, this);
  walkStepOn_ = true;
}

void Customer::stopWalkStep() {
  if (walkStepOn_ && clip) clip->removeEventListener(rt::events::kEnterFrame, this);
  walkStepOn_ = false;
}

void Customer::joinLayer(const rt::DisplayObjectPtr& stationClip, const char* layer) {
  auto station = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(stationClip);
  auto holder = station ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(station->getChildByName(layer)) : nullptr;
  // With no layer to join, the figure leaves the display altogether rather than staying in the
  // layer of its former line.
  if (!holder) {
    api::Tracer::error(std::string("No layer for customers: ") + layer);
    clip->removeFromParent();
    return;
  }
  holder->addChildAt(clip, 0);
}

void Customer::walkInToLine(LobbyLine line, size_t place) {
  if (const Lobby* lobby = gameObj.lobby()) {
    const LobbyLayout layout = lobby->lineLayout();
    joinLayer(lobby->lobbyClip(), holderOf(line));
    clip->setScale(layout.of(line).scale);
    clip->setY(layout.of(line).y);
    clip->setX(layout.offScreenX);
    targetX = layout.slotX(line, static_cast<double>(place));
  }
  walkDir = -1;
  isWalking = true;
  clip->gotoAndPlay("walk");
}

void Customer::showLogo(int frame) {
  if (!clip) return;
  // A body part without a logo is left as it is.
  if (auto logo = std::dynamic_pointer_cast<rt::Clip>(clip->findByPath("body.clip.logo"))) logo->gotoAndStop(frame);
}

void Customer::resetContainer() {
  const Lobby* lobby = gameObj.lobby();
  const CustomerManager* manager = gameObj.customerManager.get();
  if (!lobby || !manager || !clip || currentLine == LobbyLine::Leave) return;
  const rt::ClipPtr lobbyClip = lobby->lobbyClip();
  auto holder = lobbyClip ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(lobbyClip->getChildByName(holderOf(currentLine)))
                          : nullptr;
  const auto& line = manager->line(currentLine);
  // The slot is the customer's index in the manager's line, so one the manager does not hold there
  // is left alone.
  const auto at = std::find_if(line.begin(), line.end(), [this](const auto& c) { return c.get() == this; });
  if (!holder || at == line.end()) return;
  const LobbyLayout layout = lobby->lineLayout();
  const double index = static_cast<double>(at - line.begin());
  CustomerIdleActivities::returnToLine(*clip, *holder, layout.slotX(currentLine, index), layout.of(currentLine).y);
}

bool Customer::isFirstInOrderLine() const {
  const CustomerManager* manager = gameObj.customerManager.get();
  return manager && !manager->orderline.empty() && manager->orderline.front().get() == this;
}

void Customer::enterOrderLine() {
  CustomerManager* manager = gameObj.customerManager.get();
  // The size is read before join adds this customer: with two in line the place is 2, the third
  // slot.
  walkInToLine(LobbyLine::Order, manager ? manager->orderline.size() : 0);
  currentLine = LobbyLine::Order;
  if (manager) manager->join(*this, LobbyLine::Order);
  startWalkStep();
}

void Customer::walkCustomer() {
  if (gameObj.isPaused || !clip) return;
  const double x = clip->x();
  // The target counts as reached when the next step would meet or pass it, and the figure is set
  // exactly on it: at x 103 with speed 4 and target 100, the step would give 99, so it lands on
  // 100.
  if (walkDir < 0 && x - walkSpeed <= targetX) {
    clip->setX(targetX);
    clip->gotoAndPlay("stand");
    isWalking = false;
    stopWalkStep();
    if (currentLine == LobbyLine::Order && isFirstInOrderLine()) {
      if (Lobby* lobby = gameObj.lobby()) lobby->customerAtCounter(isCloser);
    }
  } else if (walkDir > 0 && x + walkSpeed >= targetX) {
    clip->setX(targetX);
    clip->gotoAndPlay("stand");
    if (currentLine == LobbyLine::Leave) {
      // The step is left running: moveToWaitLine turns the figure round with a new target, and its
      // startWalkStep finds the step already on.
      moveToWaitLine();
    } else {
      isWalking = false;
      stopWalkStep();
    }
  } else {
    isWalking = true;
    clip->setX(x + walkSpeed * walkDir);
  }
}

void Customer::moveToTakeOrder() {
  if (!clip) return;
  timeOrderTaken = clock();
  if (const Counter* counter = gameObj.takeOrderCounter()) standAtCounter(counter->customerPlace());
  stopWalking("stand");
}

void Customer::standAtCounter(const CounterPlace& place) {
  joinLayer(place.station, "customer_holder");
  clip->setScale(place.scale);
  clip->setPosition(place.x, place.y);
  targetX = place.x;
}

void Customer::stopWalking(const char* pose) {
  isWalking = false;
  // Nothing walks the figure any more.
  stopWalkStep();
  clip->gotoAndPlay(pose);
}

void Customer::moveToLeaveLine() {
  if (!clip) return;
  CustomerManager* manager = gameObj.customerManager.get();
  if (const Lobby* lobby = gameObj.lobby()) {
    const LobbyLayout layout = lobby->lineLayout();
    // The layer and the scale come first, since the width is measured in the parent's coordinates
    // and must include the new scale.
    joinLayer(lobby->lobbyClip(), holderOf(LobbyLine::Leave));
    clip->setScaleX(-layout.leave.scale);
    clip->setScaleY(layout.leave.scale);
    // Mirrored, the figure reaches left of its origin by its width.
    const double w = clip->parent() ? clip->getBounds(clip->parent()).width : 0;
    // Both ends are shifted by the width: a figure 60 wide starts at leave.x + 60 and ends 60 past
    // offScreenX, where even its left edge has reached offScreenX.
    targetX = layout.offScreenX + w;
    clip->setX(layout.leave.x + w);
    clip->setY(layout.leave.y);
  }
  walkDir = 1;
  isWalking = true;
  clip->gotoAndPlay("walk");
  showLogo(2);
  currentLine = LobbyLine::Leave;
  if (manager) {
    // Leaving the order line comes before the shift, so that the shift sees the line without this
    // customer.
    manager->move(*this, LobbyLine::Order, LobbyLine::Leave);
    manager->shiftCustomersInOrderLine();
  }
  startWalkStep();
}

void Customer::moveToWaitLine() {
  if (!clip) return;
  CustomerManager* manager = gameObj.customerManager.get();
  // walkInToLine also sets the plain scale again, undoing the mirroring of the leave line.
  walkInToLine(LobbyLine::Wait, manager ? manager->waitline.size() : 0);
  showLogo(1);
  currentLine = LobbyLine::Wait;
  if (manager) manager->move(*this, LobbyLine::Leave, LobbyLine::Wait);
  startWalkStep();
}

void Customer::moveToReceiveOrder() {
  if (!clip) return;
  if (const Counter* counter = gameObj.giveOrderCounter()) standAtCounter(counter->customerPlace());
  stopWalking("look");
}

void Customer::shiftInOrderLine(double x) {
  targetX = x;
  // A walking customer only gets the new target, and its step handles the arrival. A standing one
  // jumps there and has no arrival to come, so it must announce itself when it is now first.
  if (isWalking || !clip) return;
  clip->setX(x);
  if (isFirstInOrderLine()) {
    if (Lobby* lobby = gameObj.lobby()) lobby->customerAtCounter(isCloser);
  }
}

void Customer::shiftInWaitLine(double x) {
  targetX = x;
  if (!isWalking && clip) clip->setX(x);
}

int Customer::getLongestPattyTime() const {
  int longest = 0;
  for (const OrderEntry& e : order) {
    if (e.isPatty()) longest = std::max(longest, *e.cookLevel);
  }
  return longest;
}

void Customer::destroy() {
  stopWalkStep();
  if (!clip) return;
  clearCustomer(*clip, Undress::Logged);
  clip->removeFromParent();
  // With the clip gone a second destroy returns early, and the destructor has no listener left to
  // remove.
  clip.reset();
}

}  // namespace varovaZadi
