#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace varovaZadi {

class GameModule;
class Customer;

// The day's director of customers: it settles the day's lineup when it is
// made, spawns the customers on schedule once play starts, and keeps the
// lobby's three lines, which own the customers in them.
class CustomerManager {
 public:
  explicit CustomerManager(GameModule& game);
  ~CustomerManager();
  CustomerManager(const CustomerManager&) = delete;
  CustomerManager& operator=(const CustomerManager&) = delete;

  void setupManager();
  void trainingLineup();
  void decideLineup();
  void startSpawningCustomers();
  // The next customer of the lineup, if any is left.
  void spawnCustomer();
  void addCustomer(int number);
  // The per-frame spawn decision of a running day.
  void updateManager();
  // Whether the whole lineup has come and (with `completelyEmpty`) every line
  // is empty, or else the leave and order lines are and at most one waits.
  bool outOfCustomers(bool completelyEmpty = false) const;

  // The customer to hand a finished order to: the first of that number in
  // the wait line, else the first in the leave line, sent to the wait line
  // at once; null when there is none.
  std::shared_ptr<Customer> getWaitingCustomer(int number);
  // A served customer leaves: out of its line, the wait line closing up
  // behind it, and destroyed.
  void deleteCustomer(Customer* customer);
  void shiftCustomersInOrderLine();
  void shiftCustomersInWaitLine(int startingAtWhich = 0);
  // Hands out idle activities at the lobby's furniture to the standing
  // customers of the wait and order lines (CustomerIdleActivities).
  void updateCustomersForBonuses();
  // Brings the figures an arcade took onto a floor layer back into their lines.
  void resetAllCustomerContainers();
  void destroy();

  GameModule& gameObj;
  std::vector<int> customerLineup;
  int totalCustomers = 0;
  // The lineup's size by the player's rank; ranks 10 and up take the last.
  std::vector<int> numberOfCustomers{4, 4, 5, 5, 6, 7, 7, 8, 8, 9, 10};
  double spawnTiming = 0;
  double minSpawnTiming = 0;
  double firstSpawnTiming = 750;
  double lastSpawnTime = 0;
  double totalTime = 0;
  bool showNewCustomer = false;
  int showNewCustomerNum = 1;
  bool showNoVantu = false;
  std::vector<std::shared_ptr<Customer>> orderline;
  std::vector<std::shared_ptr<Customer>> leaveline;
  std::vector<std::shared_ptr<Customer>> waitline;
  // Lets a caller watch the day loop reach the manager.
  std::function<void()> onUpdate;

 private:
  double clock() const;
  // Lets a customer go at the end of the tick: it may be deleted from
  // inside one of its own handlers.
  void release(std::shared_ptr<Customer> customer);
};

}  // namespace varovaZadi
