/*
 * Sets Wrenna's inherited profile, with no first game assigned, and builds two patties split by a
 * middle bun.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 26.
class CustomerWrenna final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Wrenna";
    customerClipName = "Wrenna";
    thumbColor = "skyblue";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    // This second heel separates the halves: tomato, patty and pepper jack below it, then patty,
    // pepper jack and onion above.
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
