/*
 * Fills Ruggero's inherited profile and builds a double burger that starts with sauce and an onion
 * ring under the meat.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 15.
class CustomerRuggero final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Ruggero";
    customerClipName = "Ruggero";
    customerFirstGame = "Vantu's Tolvenna";
    thumbColor = "lime";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::BBQ);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addPatty(4);
    // Cheese follows each patty separately, so both get their own slice; grouping the two calls
    // would leave the lower patty bare.
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
