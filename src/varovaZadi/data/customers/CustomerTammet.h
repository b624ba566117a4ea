/*
 * Sets Tammet's inherited profile, marks the customer as a closer and builds a one-patty order
 * with many toppings.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 2.
class CustomerTammet final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Tammet";
    customerClipName = "Tammet";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "lightred";
    isCloser = true;
    // Beginning with an empty order makes the result independent of earlier calls: nine layers
    // each time, with onion below the patty and five toppings above it.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::BBQ);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
