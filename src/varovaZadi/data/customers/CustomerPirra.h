/*
 * Fills Pirra's inherited profile and builds a two-patty order divided by a middle bun.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 34.
class CustomerPirra final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Pirra";
    customerClipName = "Pirra";
    customerFirstGame = "Vantu's Morvessa";
    thumbColor = "purple";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(2);
    // Swiss goes on each side of the inner heel, so the middle reads patty, Swiss, heel, Swiss,
    // patty, a mirror image around the bun.
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
