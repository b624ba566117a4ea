#pragma once

#include <memory>
#include <vector>

#include "varovaZadi/models/LobbyLine.h"

namespace varovaZadi {

class GameModule;
class Customer;

// The day's director of customers: it settles the day's lineup when it is
// made, spawns the customers on schedule once play starts, and keeps the
// lobby's three lines, which own the customers in them. Only the manager
// changes the lines: a customer asks it to join or move, a served customer
// is deleted through it, and everyone else reads them.
class CustomerManager {
 public:
  using Line = std::vector<std::shared_ptr<Customer>>;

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

  // The line of that name, front first.
  const Line& line(LobbyLine which) const;
  // The customer joins the back of a line.
  void join(Customer& customer, LobbyLine line);
  // The customer leaves one line, wherever it stands in it, for the back of
  // another.
  void move(Customer& customer, LobbyLine from, LobbyLine to);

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
  // The three lines, to read.
  const Line& orderline = orderline_;
  const Line& leaveline = leaveline_;
  const Line& waitline = waitline_;

 private:
  // Sets the lines to states no day reaches by itself, for tests of what
  // reads them.
  friend class CustomerManagerPeer;

  Line& lineOf(LobbyLine which);
  double clock() const;
  // Lets a customer go at the end of the tick: it may be deleted from
  // inside one of its own handlers.
  void release(std::shared_ptr<Customer> customer);

  Line orderline_;
  Line leaveline_;
  Line waitline_;
};

}  // namespace varovaZadi
