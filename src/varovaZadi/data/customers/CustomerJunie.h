/*
 * Fills in Junie's record: names, thumb colour and a one-patty order with PICKLE below the patty
 * and three toppings above.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 28.
class CustomerJunie final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Junie";
    customerClipName = "Junie";
    // The first game is not assigned, so that field keeps its earlier value.
    thumbColor = "seafoam";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
