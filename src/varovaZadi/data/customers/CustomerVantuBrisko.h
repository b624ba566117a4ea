/*
 * Sets Vantu Brisko's inherited profile and builds a nine-layer order with Swiss on both sides of
 * the patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 65.
class CustomerVantuBrisko final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Vantu Brisko";
    customerClipName = "VantuBrisko";
    // The same text appears here and in customerName but fills a separate field, so changing the
    // display name should not automatically change this one.
    customerFirstGame = "Vantu Brisko";
    thumbColor = "midblue";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
