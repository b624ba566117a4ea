/*
 * Provides Nevo's profile through the inherited fields and builds an order with bacon on both
 * sides of the patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 18.
class CustomerNevo final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Nevo";
    customerClipName = "Nevo";
    customerFirstGame = "Vantu's Kelvara";
    thumbColor = "yelloworange";
    // Replacing the order before adding to it means a repeated call ends with the same eight
    // layers, not sixteen.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
