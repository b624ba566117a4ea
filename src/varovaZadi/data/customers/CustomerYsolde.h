/*
 * Fills Ysolde's inherited profile, flags the customer as a closer and builds an order with a bun
 * layer in its middle.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 5.
class CustomerYsolde final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Ysolde";
    customerClipName = "Ysolde";
    customerFirstGame = "Vantu's Selvino!";
    thumbColor = "pink";
    isCloser = true;
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    // The inner heel parts four toppings with no meat below it from the patty and mustard above
    // it, so the lower half has no patty call.
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
