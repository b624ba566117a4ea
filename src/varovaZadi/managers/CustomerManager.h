#pragma once

#include <functional>
#include <vector>

namespace varovaZadi {

class GameModule;
class Customer;

// Stands in for the customer manager until the customers' day is built: its
// lineup is empty, so the day has no customer to wait for.
class CustomerManager {
 public:
  explicit CustomerManager(GameModule& game) : gameObj(game) {}

  void startSpawningCustomers() { isSpawning = true; }
  void updateManager() {
    if (onUpdate) onUpdate();
  }
  void spawnCustomer() {}
  void updateCustomersForBonuses() {}
  bool outOfCustomers(bool includeLobby = false) const {
    (void)includeLobby;
    return lineup.empty();
  }
  // Nobody waits for an order yet.
  Customer* getWaitingCustomer(int customerType) {
    (void)customerType;
    return nullptr;
  }
  void deleteCustomer(Customer* customer) { (void)customer; }
  void destroy() { isSpawning = false; }

  GameModule& gameObj;
  std::vector<int> lineup;
  bool isSpawning = false;
  // Lets a caller watch the day loop reach the manager.
  std::function<void()> onUpdate;
};

}  // namespace varovaZadi
