/*
 * Fills the inherited profile for Ozzie and builds a seven-layer order with the patty directly on
 * the heel.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 43.
class CustomerOzzie final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Ozzie";
    customerClipName = "Ozzie";
    customerFirstGame = "Vantu's Selvino!";
    thumbColor = "lightred";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::BBQ);
    // The bun top is added last because each call places the next layer up; a topping added after
    // it would sit above the bun.
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
