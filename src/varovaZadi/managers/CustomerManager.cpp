#include "varovaZadi/managers/CustomerManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "api/utils/Tracer.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Random.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/TrainingRules.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerIdleActivities.h"
#include "varovaZadi/models/FurnitureItem.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/OrderScreen.h"

namespace varovaZadi {

using api::Tracer;

namespace {

std::string joined(const std::vector<int>& numbers) {
  std::string out;
  for (size_t i = 0; i < numbers.size(); ++i) out += (i > 0 ? "," : "") + std::to_string(numbers[i]);
  return out;
}

void takeOut(std::vector<int>& pool, int number) { std::erase(pool, number); }

}  // namespace

CustomerManager::CustomerManager(GameModule& game) : gameObj(game) { setupManager(); }

// The owner calls destroy first; by the time a deferred release lets go of
// this object the game module may be gone.
CustomerManager::~CustomerManager() = default;

double CustomerManager::clock() const { return gameObj.controls ? gameObj.controls->gameplayTimer : 0; }

void CustomerManager::setupManager() {
  totalCustomers = 0;
  customerLineup.clear();
  orderline.clear();
  leaveline.clear();
  waitline.clear();
  if (gameObj.userData && gameObj.userData->currentDay == 1 && gameObj.training) {
    trainingLineup();
  } else {
    decideLineup();
  }
}

void CustomerManager::trainingLineup() { customerLineup = {11, 12}; }

void CustomerManager::decideLineup() {
  UserData* user = gameObj.userData.get();
  CustomerData* roster = gameObj.customerData.get();
  if (!user || !roster) return;
  const int rank = std::clamp(user->getRank(), 0, 10);
  const int size = numberOfCustomers[static_cast<size_t>(rank)];
  int places = size - 1;
  std::vector<int> pool = user->getCustomerPool(places);
  const int newest = user->getNewestCustomer();
  const int closer = user->getCloserCustomer();
  Tracer::log("-- Possible Customers: " + joined(pool) + ".  New Customer: " + std::to_string(newest) +
              ". Closer Customer: " + std::to_string(closer));

  if (newest > 0) {
    customerLineup.push_back(newest);
    takeOut(pool, newest);
    places -= 1;
    if (user->alreadyEarnedCustomer(newest)) {
      Tracer::log("Already Earned Customer " + std::to_string(newest) + ".");
    } else {
      Tracer::log("Customer " + std::to_string(newest) + " is new!");
      showNewCustomer = true;
      showNewCustomerNum = newest;
    }
  }

  const std::string topping = user->getToppingToReveal();
  Tracer::log("Which Topping to Reveal/Feature: " + topping);
  if (topping == "none") {
    Tracer::log("No new toppings to feature.");
  } else if (newest > 0 && roster->customersHaveTopping(newest, topping)) {
    Tracer::log("Customer " + std::to_string(newest) + " is already ordering " + topping +
                ". Don't need to add one in for this.");
  } else {
    const int featured = roster->getCustomerWithTopping(topping, pool);
    if (featured > 0) {
      Tracer::log("Add Customer " + std::to_string(featured) + " to order " + topping);
      customerLineup.push_back(featured);
      takeOut(pool, featured);
      places -= 1;
    } else {
      Tracer::log("Couldn't find a Customer to order " + topping);
    }
  }

  // A slot with too few customers unlocked runs the pool dry: the day is
  // then shorter, and still ends with its closer.
  for (int i = 0; i < places && !pool.empty(); ++i) {
    const double r = std::clamp(gameObj.random.next(), 0.0, 1.0);
    const size_t pick = std::min(pool.size() - 1, static_cast<size_t>(std::floor(r * static_cast<double>(pool.size()))));
    customerLineup.push_back(pool[pick]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  customerLineup.push_back(closer);
  showNoVantu = user->readyToShowVantu() && !user->isEveryoneGold();
  Tracer::log("Chosen Customers Today: " + joined(customerLineup));
}

void CustomerManager::startSpawningCustomers() {
  totalTime = gameObj.timePerDay;
  const double n = static_cast<double>(customerLineup.size());
  spawnTiming = n > 1 ? std::min(1500.0, std::floor(totalTime / (n - 1))) : 1500;
  minSpawnTiming = std::min(1200.0, spawnTiming);
  if (!gameObj.training) spawnCustomer();
}

void CustomerManager::spawnCustomer() {
  if (totalCustomers >= static_cast<int>(customerLineup.size())) return;
  const int number = customerLineup[static_cast<size_t>(totalCustomers)];
  OrderScreen* lobby = gameObj.orderScreen.get();
  if (lobby) lobby->clicksToStation = 0;
  if (totalCustomers + 1 == static_cast<int>(customerLineup.size()) && lobby) {
    // The open sign turns as the day's last customer comes in.
    if (auto sign = lobby->opensign ? std::dynamic_pointer_cast<rt::Clip>(lobby->opensign->getChildByName("sign")) : nullptr) {
      sign->gotoAndPlay(2);
    }
  }
  addCustomer(number);
  lastSpawnTime = clock();
}

void CustomerManager::addCustomer(int number) {
  totalCustomers += 1;
  // The new customer takes its place at the back of the order line itself.
  Customer::create(gameObj, number);
  if (gameObj.hud) gameObj.hud->showCustomerAlert();
}

void CustomerManager::updateManager() {
  if (onUpdate) onUpdate();
  UserData* user = gameObj.userData.get();
  if (user && user->currentDay == 1) {
    // The first day waits for the tutorial to ask for a customer at the
    // counter; once the tutorial is over the rest come at once.
    if (TrainingRules::running(gameObj)) {
      if (TrainingRules::customerComes(gameObj) && orderline.empty()) spawnCustomer();
    } else {
      spawnCustomer();
    }
    return;
  }
  if (totalCustomers >= static_cast<int>(customerLineup.size())) return;
  const double gap = clock() - lastSpawnTime;
  const bool shopEmpty = orderline.empty() && leaveline.empty() && waitline.empty();
  if (shopEmpty || (gap >= minSpawnTiming && orderline.empty()) ||
      (gap >= firstSpawnTiming && orderline.empty() && totalCustomers == 1) || gap >= spawnTiming) {
    spawnCustomer();
  }
}

bool CustomerManager::outOfCustomers(bool completelyEmpty) const {
  if (totalCustomers < static_cast<int>(customerLineup.size())) return false;
  if (completelyEmpty) return orderline.empty() && leaveline.empty() && waitline.empty();
  return leaveline.empty() && orderline.empty() && waitline.size() <= 1;
}

std::shared_ptr<Customer> CustomerManager::getWaitingCustomer(int number) {
  for (const auto& c : waitline) {
    if (c->customerType == number) return c;
  }
  for (const auto& c : leaveline) {
    if (c->customerType == number) {
      std::shared_ptr<Customer> found = c;
      found->moveToWaitLine();
      return found;
    }
  }
  return nullptr;
}

void CustomerManager::deleteCustomer(Customer* customer) {
  if (!customer) return;
  std::shared_ptr<Customer> held;
  auto at = std::find_if(waitline.begin(), waitline.end(), [&](const auto& c) { return c.get() == customer; });
  if (at != waitline.end()) {
    held = *at;
    const int index = static_cast<int>(at - waitline.begin());
    waitline.erase(at);
    shiftCustomersInWaitLine(index);
  } else {
    // Not waiting: it still goes, and leaves no empty place in another line.
    for (auto* line : {&orderline, &leaveline}) {
      auto other = std::find_if(line->begin(), line->end(), [&](const auto& c) { return c.get() == customer; });
      if (other != line->end()) {
        held = *other;
        line->erase(other);
      }
    }
  }
  customer->destroy();
  if (held) release(std::move(held));
}

void CustomerManager::shiftCustomersInOrderLine() {
  OrderScreen* lobby = gameObj.orderScreen.get();
  if (!lobby) return;
  // A copy: a customer shown its bubble may change the line.
  const auto line = orderline;
  for (size_t i = 0; i < line.size(); ++i) {
    line[i]->shiftInOrderLine(lobby->orderLineTargetX + lobby->customerSpacing * static_cast<double>(i));
  }
}

void CustomerManager::shiftCustomersInWaitLine(int startingAtWhich) {
  OrderScreen* lobby = gameObj.orderScreen.get();
  if (!lobby) return;
  const auto line = waitline;
  for (size_t i = static_cast<size_t>(std::max(0, startingAtWhich)); i < line.size(); ++i) {
    line[i]->shiftInWaitLine(lobby->waitLineTargetX + lobby->customerSpacing * static_cast<double>(i));
  }
}

void CustomerManager::release(std::shared_ptr<Customer> customer) {
  if (rt::Stage* stage = gameObj.gameHost()) stage->deferRelease(std::move(customer));
}

void CustomerManager::updateCustomersForBonuses() {
  OrderScreen* lobby = gameObj.orderScreen.get();
  if (!lobby) return;
  std::vector<FurnitureItem*> items;
  for (const auto& item : lobby->furniItems) items.push_back(&*item);
  resetAllCustomerContainers();
  // A figure another station holds (the counter's customer) is left as it is.
  const auto view = [lobby](const std::vector<std::shared_ptr<Customer>>& line) {
    std::vector<CustomerIdleActivities::LineCustomer> out;
    for (const auto& c : line) {
      const bool here = c && c->clip && lobby->clip->contains(c->clip.get());
      out.push_back({here ? c->clip.get() : nullptr, !here || c->isWalking});
    }
    return out;
  };
  CustomerIdleActivities(gameObj.random).handOut(items, view(waitline), view(orderline), lobby->clip.get());
}

void CustomerManager::resetAllCustomerContainers() {
  for (auto* line : {&waitline, &orderline})
    for (const auto& c : *line)
      if (c) c->resetContainer();
}

void CustomerManager::destroy() {
  for (auto* line : {&waitline, &leaveline, &orderline}) {
    for (auto& c : *line) {
      if (!c) continue;
      c->destroy();
      release(std::move(c));
    }
    line->clear();
  }
}

}  // namespace varovaZadi
