/*
 * Describes Little Lorenzo by filling inherited fields and stacking a triple-patty order from heel
 * to top.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 62.
class CustomerLittleLorenzo final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Little Lorenzo";
    // The clip name drops the space found in the display name, so the two strings cannot stand in
    // for each other.
    customerClipName = "LittleLorenzo";
    thumbColor = "deepred";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::BBQ);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
