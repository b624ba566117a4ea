/*
 * Fills in Gordo's record: names, first game, thumb colour and a one-patty order with two toppings
 * below the patty and three above.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 20.
class CustomerGordo final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Gordo";
    customerClipName = "Gordo";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "bluepurple";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    // PICKLE also opens the fillings, so this second one closes them and is not a duplicate to
    // remove.
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
