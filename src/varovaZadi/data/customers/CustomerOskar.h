/*
 * Sets Oskar's inherited profile and stacks three toppings over a single patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 12.
class CustomerOskar final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Oskar";
    customerClipName = "Oskar";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "fire";
    // The fresh order discards earlier layers, so calling this again does not double the burger.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
