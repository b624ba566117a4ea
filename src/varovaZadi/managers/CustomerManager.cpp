/*
 * Decides which customers come on a day, spaces out their arrivals and keeps them in the order,
 * wait and leave lines. The lineup is settled at construction; startSpawningCustomers works out
 * the gaps, and updateManager then decides on each call whether the next customer is due.
 * totalCustomers is both the number already sent and the index of the next one in customerLineup.
 * The lines hold shared pointers, so moving or removing a customer keeps an extra reference until
 * the work on it is done. For the lobby's furniture the manager returns the figures to their lines
 * and passes two lines to CustomerIdleActivities.
 */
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
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/models/CustomerAlert.h"
#include "varovaZadi/models/FurnitureItem.h"
#include "varovaZadi/models/Lobby.h"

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

// Without controls the time reads 0.
double CustomerManager::clock() const { return gameObj.controls ? gameObj.controls->gameplayTimer : 0; }

// Runs from the constructor, so the user data, the roster and the training flag must already be
// set on the game module. Without user data or a roster the lineup stays empty.
void CustomerManager::setupManager() {
  totalCustomers = 0;
  customerLineup.clear();
  orderline_.clear();
  leaveline_.clear();
  waitline_.clear();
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
  // One place is kept for the closer. With a size of 6, five remain; a newest and a featured
  // customer leave three to draw, and the closer makes six.
  int places = size - 1;
  std::vector<int> pool = user->getCustomerPool(places);
  const int newest = user->getNewestCustomer();
  const int closer = user->getCloserCustomer();
  Tracer::log("-- Possible Customers: " + joined(pool) + ".  New Customer: " + std::to_string(newest) +
              ". Closer Customer: " + std::to_string(closer));

  if (newest > 0) {
    customerLineup.push_back(newest);
    // Out of the pool, so that neither the topping search nor the draw below can pick this
    // customer again.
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
    // A draw of 0.5 from a pool of 5 gives index 2; a draw of exactly 1 would give 5 and is held
    // to 4.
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
  // The first customer comes at the start, so n customers have n - 1 gaps: 9000 over 11 customers
  // gives 900, while over 5 it gives 2250, cut to 1500. With one customer or none there is no gap
  // to divide by, hence the fixed value.
  spawnTiming = n > 1 ? std::min(1500.0, std::floor(totalTime / (n - 1))) : 1500;
  // The shorter gap, used while the order line is empty, never exceeds the full one: 900 stays
  // 900, 1500 gives 1200.
  minSpawnTiming = std::min(1200.0, spawnTiming);
  // In training the first customer is left to updateManager.
  if (!gameObj.training) spawnCustomer();
}

void CustomerManager::spawnCustomer() {
  if (totalCustomers >= static_cast<int>(customerLineup.size())) return;
  const int number = customerLineup[static_cast<size_t>(totalCustomers)];
  // totalCustomers has not been raised yet, so the test is true exactly for the last customer of
  // the lineup.
  if (Lobby* lobby = gameObj.lobby()) lobby->customerComing(totalCustomers + 1 == static_cast<int>(customerLineup.size()));
  addCustomer(number);
  lastSpawnTime = clock();
}

void CustomerManager::addCustomer(int number) {
  totalCustomers += 1;
  // The new customer takes its place at the back of the order line itself.
  Customer::create(gameObj, number);
  if (CustomerAlert* alert = gameObj.customerAlert()) alert->showCustomerAlert();
}

void CustomerManager::updateManager() {
  UserData* user = gameObj.userData.get();
  if (user && user->currentDay == 1) {
    // The first day waits for the tutorial to ask for a customer at the
    // counter; once the tutorial is over the rest come at once.
    if (TrainingRules::running(gameObj)) {
      if (TrainingRules::customerComes(gameObj) && orderline.empty()) spawnCustomer();
    } else {
      // Each call brings one customer, until spawnCustomer finds the lineup used up.
      spawnCustomer();
    }
    return;
  }
  if (totalCustomers >= static_cast<int>(customerLineup.size())) return;
  const double gap = clock() - lastSpawnTime;
  const bool shopEmpty = orderline.empty() && leaveline.empty() && waitline.empty();
  // An empty shop gets a customer whatever the gap. With only the order line empty, minSpawnTiming
  // is enough, or firstSpawnTiming for the second customer of the day. After spawnTiming the next
  // one comes even if others are still queuing to order.
  if (shopEmpty || (gap >= minSpawnTiming && orderline.empty()) ||
      (gap >= firstSpawnTiming && orderline.empty() && totalCustomers == 1) || gap >= spawnTiming) {
    spawnCustomer();
  }
}

bool CustomerManager::outOfCustomers(bool completelyEmpty) const {
  if (totalCustomers < static_cast<int>(customerLineup.size())) return false;
  if (completelyEmpty) return orderline.empty() && leaveline.empty() && waitline.empty();
  // The looser test already holds while one last customer is in the wait line.
  return leaveline.empty() && orderline.empty() && waitline.size() <= 1;
}

const CustomerManager::Line& CustomerManager::line(LobbyLine which) const {
  switch (which) {
    case LobbyLine::Order: return orderline_;
    case LobbyLine::Leave: return leaveline_;
    case LobbyLine::Wait: break;
  }
  return waitline_;
}

// The cast is sound because this method is not const, so the lines it reaches are modifiable.
CustomerManager::Line& CustomerManager::lineOf(LobbyLine which) { return const_cast<Line&>(line(which)); }

void CustomerManager::join(Customer& customer, LobbyLine which) { lineOf(which).push_back(customer.shared_from_this()); }

void CustomerManager::move(Customer& customer, LobbyLine from, LobbyLine to) {
  // Taken before the erase, since the line may hold the last reference. A customer that is not in
  // the first line is still added to the second.
  std::shared_ptr<Customer> held = customer.shared_from_this();
  std::erase_if(lineOf(from), [&customer](const std::shared_ptr<Customer>& c) { return c.get() == &customer; });
  lineOf(to).push_back(std::move(held));
}

std::shared_ptr<Customer> CustomerManager::getWaitingCustomer(int number) {
  for (const auto& c : waitline) {
    if (c->customerType == number) return c;
  }
  for (const auto& c : leaveline) {
    if (c->customerType == number) {
      // A copy, because c refers to an element of the leave line, and moving the customer to the
      // wait line can remove that element. For the same reason the loop must not go on afterwards.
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
  auto at = std::find_if(waitline_.begin(), waitline_.end(), [&](const auto& c) { return c.get() == customer; });
  if (at != waitline_.end()) {
    // Keeps the customer alive once the line has let go of it, so that destroy below still has an
    // object to work on.
    held = *at;
    // Read before the erase. Once place 2 is gone the former 3 stands there, so the shift starts
    // at 2 and those ahead stay put.
    const int index = static_cast<int>(at - waitline_.begin());
    waitline_.erase(at);
    shiftCustomersInWaitLine(index);
  } else {
    // Not waiting: it still goes, and leaves no empty place in another line.
    for (auto* line : {&orderline_, &leaveline_}) {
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
  const Lobby* lobby = gameObj.lobby();
  if (!lobby) return;
  const LobbyLayout layout = lobby->lineLayout();
  // A copy: a customer shown its bubble may change the line.
  const Line line = orderline_;
  for (size_t i = 0; i < line.size(); ++i) {
    line[i]->shiftInOrderLine(layout.slotX(LobbyLine::Order, static_cast<double>(i)));
  }
}

void CustomerManager::shiftCustomersInWaitLine(int startingAtWhich) {
  const Lobby* lobby = gameObj.lobby();
  if (!lobby) return;
  const LobbyLayout layout = lobby->lineLayout();
  const Line line = waitline_;
  // A negative start counts as 0. The loop runs over a copy of the line, so changes made during a
  // shift do not disturb it.
  for (size_t i = static_cast<size_t>(std::max(0, startingAtWhich)); i < line.size(); ++i) {
    line[i]->shiftInWaitLine(layout.slotX(LobbyLine::Wait, static_cast<double>(i)));
  }
}

void CustomerManager::release(std::shared_ptr<Customer> customer) {
  // With a stage, the customer outlives this call until the deferred release. Without one, this
  // reference ends here.
  if (rt::Stage* stage = gameObj.gameHost()) stage->deferRelease(std::move(customer));
}

void CustomerManager::updateCustomersForBonuses() {
  const Lobby* lobby = gameObj.lobby();
  if (!lobby) return;
  const std::vector<FurnitureItem*> items = lobby->placedFurniture();
  // Must come before the hand-out: a figure left at a cabinet would stay there if its new activity
  // were not an arcade.
  resetAllCustomerContainers();
  const rt::ClipPtr lobbyClip = lobby->lobbyClip();
  // A figure another station holds (the counter's customer) is left as it is.
  const auto view = [&lobbyClip](const Line& line) {
    std::vector<CustomerIdleActivities::LineCustomer> out;
    for (const auto& c : line) {
      const bool here = c && c->clip && lobbyClip->contains(c->clip.get());
      // A figure that is elsewhere still gets an entry, empty and marked as walking, because the
      // hand-out derives reach from the place in the line. Leaving it out would shift everyone
      // behind it.
      out.push_back({here ? c->clip.get() : nullptr, !here || c->isWalking});
    }
    return out;
  };
  // A temporary object is enough, since the occupied marks that last until the next hand-out are
  // on the furniture.
  CustomerIdleActivities(gameObj.random).handOut(items, view(waitline_), view(orderline_), lobbyClip.get());
}

void CustomerManager::resetAllCustomerContainers() {
  // The leave line takes no part in the hand-out, so its figures are not reset.
  for (const Line* line : {&waitline_, &orderline_})
    for (const auto& c : *line)
      if (c) c->resetContainer();
}

void CustomerManager::destroy() {
  for (Line* line : {&waitline_, &leaveline_, &orderline_}) {
    for (auto& c : *line) {
      if (!c) continue;
      c->destroy();
      // The move leaves an empty pointer in the line, which the clear below removes.
      release(std::move(c));
    }
    line->clear();
  }
}

}  // namespace varovaZadi
