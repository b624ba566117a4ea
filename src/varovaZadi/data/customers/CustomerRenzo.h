/*
 * Fills the inherited profile for Renzo and stacks four toppings over one patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 24.
class CustomerRenzo final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Renzo";
    customerClipName = "Renzo";
    customerFirstGame = "Vantu's Tolvenna";
    thumbColor = "quarrow";
    // Assigning a new order clears any layers already present; without it, a second call would
    // leave fourteen layers instead of seven.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::BBQ);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
