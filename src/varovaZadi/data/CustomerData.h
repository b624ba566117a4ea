#pragma once

#include <string>
#include <vector>

#include "varovaZadi/data/CustomerDataFile.h"
#include "varovaZadi/data/CustomerOrder.h"

namespace rt {
class Random;
}

namespace varovaZadi {

class UserData;

// The roster of named customers, looked up by customer number (1..65; 0 is a
// bare record standing for no customer). It answers what each customer
// orders today: the favourite order matched to the toppings the player owns,
// or for the food critic (number 1) an order generated for the day.
//
// Numbers outside 0..65 come from outside input (save files): they are
// logged and answered as the bare record.
class CustomerData {
 public:
  explicit CustomerData(rt::Random& random);
  CustomerData(const CustomerData&) = delete;
  CustomerData& operator=(const CustomerData&) = delete;

  static constexpr int FOOD_CRITIC = 1;

  void setupCustomerData();
  // Whose shop today's orders are for: the toppings owned, the worker
  // chosen, the day and the rank. Without one nothing is owned.
  void setPlayer(const UserData* player) { player_ = player; }
  void outputTallies() {}
  int getCustomerTotal() const;

  // Today's order, built anew on every call.
  OrderList getCustomerOrder(int n);
  // The favourite order unfiltered (the critic's order of the day for 1).
  OrderList getCustomerCompleteOrder(int n);
  CustomerOrder getAvailableOrder(int n) const;
  CustomerOrder getCustomerOrderData(int n);

  // First number whose name or clip name equals the text exactly, or -1.
  int getCustomerIndex(const std::string& nameOrClip) const;
  std::string getCustomerName(int n) const;
  std::string getCustomerClipName(int n) const;
  std::string getCustomerFirstGame(int n) const;
  std::string getCustomerColor(int n) const;
  bool isCloser(int n) const;
  // The favourite toppings as a sentence: "Ketchup, Pickle and Onion".
  std::string getCustomerToppingString(int n);

  // Whether today's order of any of the customers holds the tag.
  bool customersHaveTopping(int customer, const std::string& tag);
  bool customersHaveTopping(const std::vector<int>& customers, const std::string& tag);
  // The first number of the pool, in its own order, whose order of today
  // holds the tag; -1 when none does.
  int getCustomerWithTopping(const std::string& tag, const std::vector<int>& pool);

  // The food critic's seeded generator: every order reseeds it with the day
  // number, so all who ask on one day get the same order.
  CustomerOrder getFoodCriticOrder();
  void setRandomSeed(double seed) { randomSeed = seed; }
  double randomize(bool useSeed = true);

  // The record of customer n; the bare record for 0 and for unknown numbers.
  const CustomerDataFile& record(int n) const;

  double randomSeed = 1020304;
  // The roster's table, in customer-number order.
  static const std::vector<CustomerDataFile>& customersIncluded();
  // The bare record, then the table's: record n at index n.
  std::vector<CustomerDataFile> customerDataFiles;

 private:
  bool ownsTopping(const std::string& tag) const;
  // The worker the player did not choose stands in for number 8.
  std::string otherWorker() const;

  rt::Random& random_;
  const UserData* player_ = nullptr;
};

}  // namespace varovaZadi
