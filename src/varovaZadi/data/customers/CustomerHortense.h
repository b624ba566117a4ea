/*
 * Fills in Hortense's record: names, first game, thumb colour and a one-patty order with ONION
 * below the patty and four toppings above it.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 61.
class CustomerHortense final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Hortense";
    customerClipName = "Hortense";
    customerFirstGame = "Vantu's Tolvenna";
    thumbColor = "fire";
    // Must stay ahead of the add calls, because assigning a new order drops whatever was added
    // before.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
