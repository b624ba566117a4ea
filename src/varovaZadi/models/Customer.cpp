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
#include "varovaZadi/screens/GiveOrderScreen.h"
#include "varovaZadi/screens/OrderScreen.h"
#include "varovaZadi/screens/TakeOrderScreen.h"

namespace varovaZadi {

namespace {

using Line = std::vector<std::shared_ptr<Customer>>;

void take(Line& line, const Customer* who) {
  std::erase_if(line, [who](const std::shared_ptr<Customer>& c) { return c.get() == who; });
}

}  // namespace

std::shared_ptr<Customer> Customer::create(GameModule& game, int number) {
  auto customer = std::make_shared<Customer>(game, number);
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
  clip->setMouseEnabled(false);
  clip->setMouseChildren(false);
}

// The owner calls destroy first; this only makes sure no walk step is left
// pointing at a customer that is gone.
Customer::~Customer() {
  if (clip) clip->removeEventListener(rt::events::kEnterFrame, this);
}

double Customer::clock() const { return gameObj.controls ? gameObj.controls->gameplayTimer : 0; }

void Customer::startWalkStep() {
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
  if (!holder) {
    api::Tracer::error(std::string("No layer for customers: ") + layer);
    clip->removeFromParent();
    return;
  }
  holder->addChildAt(clip, 0);
}

void Customer::walkInToLine(bool waiting, size_t place) {
  if (const OrderScreen* lobby = gameObj.orderScreen.get()) {
    joinLayer(lobby->clip, waiting ? "waitline_holder" : "orderline_holder");
    clip->setScale(waiting ? lobby->waitLineScale : lobby->orderLineScale);
    clip->setY(waiting ? lobby->waitLineTargetY : lobby->orderLineTargetY);
    clip->setX(lobby->offScreenX);
    targetX = lineSlotX(*lobby, waiting, static_cast<double>(place));
  }
  walkDir = -1;
  isWalking = true;
  clip->gotoAndPlay("walk");
}

double Customer::lineSlotX(const OrderScreen& lobby, bool waiting, double place) {
  return (waiting ? lobby.waitLineTargetX : lobby.orderLineTargetX) + lobby.customerSpacing * place;
}

void Customer::showLogo(int frame) {
  if (!clip) return;
  // A body part without a logo is left as it is.
  if (auto logo = std::dynamic_pointer_cast<rt::Clip>(clip->findByPath("body.clip.logo"))) logo->gotoAndStop(frame);
}

void Customer::resetContainer() {
  OrderScreen* lobby = gameObj.orderScreen.get();
  CustomerManager* manager = gameObj.customerManager.get();
  const bool waiting = currentLine == WAIT_LINE;
  if (!lobby || !manager || !clip || (!waiting && currentLine != ORDER_LINE)) return;
  auto holder = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(
      lobby->clip->getChildByName(waiting ? "waitline_holder" : "orderline_holder"));
  const auto& line = waiting ? manager->waitline : manager->orderline;
  const auto at = std::find_if(line.begin(), line.end(), [this](const auto& c) { return c.get() == this; });
  if (!holder || at == line.end()) return;
  const double index = static_cast<double>(at - line.begin());
  CustomerIdleActivities::returnToLine(*clip, *holder, lineSlotX(*lobby, waiting, index), waiting ? lobby->waitLineTargetY : lobby->orderLineTargetY);
}

bool Customer::isFirstInOrderLine() const {
  const CustomerManager* manager = gameObj.customerManager.get();
  return manager && !manager->orderline.empty() && manager->orderline.front().get() == this;
}

void Customer::enterOrderLine() {
  CustomerManager* manager = gameObj.customerManager.get();
  walkInToLine(false, manager ? manager->orderline.size() : 0);
  currentLine = ORDER_LINE;
  if (manager) manager->orderline.push_back(shared_from_this());
  startWalkStep();
}

void Customer::walkCustomer() {
  if (gameObj.isPaused || !clip) return;
  const double x = clip->x();
  if (walkDir < 0 && x - walkSpeed <= targetX) {
    clip->setX(targetX);
    clip->gotoAndPlay("stand");
    isWalking = false;
    stopWalkStep();
    if (currentLine == ORDER_LINE && isFirstInOrderLine() && gameObj.orderScreen) {
      gameObj.orderScreen->showTakeOrderBubble(isCloser);
    }
  } else if (walkDir > 0 && x + walkSpeed >= targetX) {
    clip->setX(targetX);
    clip->gotoAndPlay("stand");
    if (currentLine == LEAVE_LINE) {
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
  if (TakeOrderScreen* counter = gameObj.takeOrderScreen.get()) {
    standAtCounter(counter->clip, counter->customerScale, counter->customerX, counter->customerY);
  }
  stopWalking("stand");
}

void Customer::standAtCounter(const rt::DisplayObjectPtr& counterClip, double scale, double x, double y) {
  joinLayer(counterClip, "customer_holder");
  clip->setScale(scale);
  clip->setPosition(x, y);
  targetX = x;
}

void Customer::stopWalking(const char* pose) {
  isWalking = false;
  // Nothing walks the figure any more.
  stopWalkStep();
  clip->gotoAndPlay(pose);
}

void Customer::moveToLeaveLine() {
  if (!clip) return;
  OrderScreen* lobby = gameObj.orderScreen.get();
  CustomerManager* manager = gameObj.customerManager.get();
  if (lobby) {
    joinLayer(lobby->clip, "leaveline_holder");
    clip->setScaleX(-lobby->leaveLineScale);
    clip->setScaleY(lobby->leaveLineScale);
    // Mirrored, the figure reaches left of its origin by its width.
    const double w = clip->parent() ? clip->getBounds(clip->parent()).width : 0;
    targetX = lobby->offScreenX + w;
    clip->setX(lobby->leaveLineTargetX + w);
    clip->setY(lobby->leaveLineTargetY);
  }
  walkDir = 1;
  isWalking = true;
  clip->gotoAndPlay("walk");
  showLogo(2);
  currentLine = LEAVE_LINE;
  if (manager) {
    std::shared_ptr<Customer> self = shared_from_this();
    take(manager->orderline, this);
    manager->leaveline.push_back(self);
    manager->shiftCustomersInOrderLine();
  }
  startWalkStep();
}

void Customer::moveToWaitLine() {
  if (!clip) return;
  CustomerManager* manager = gameObj.customerManager.get();
  walkInToLine(true, manager ? manager->waitline.size() : 0);
  showLogo(1);
  currentLine = WAIT_LINE;
  if (manager) {
    std::shared_ptr<Customer> self = shared_from_this();
    take(manager->leaveline, this);
    manager->waitline.push_back(self);
  }
  startWalkStep();
}

void Customer::moveToReceiveOrder() {
  if (!clip) return;
  if (GiveOrderScreen* counter = gameObj.giveOrderScreen.get()) {
    standAtCounter(counter->clip, counter->customerScale, counter->customerX, counter->customerY);
  }
  stopWalking("look");
}

void Customer::shiftInOrderLine(double x) {
  targetX = x;
  if (isWalking || !clip) return;
  clip->setX(x);
  if (isFirstInOrderLine() && gameObj.orderScreen) gameObj.orderScreen->showTakeOrderBubble(isCloser);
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
  clip.reset();
}

}  // namespace varovaZadi
