/*
 * Sets Quillo's inherited profile, marks the customer as a closer and builds a four-layer order.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 1.
class CustomerQuillo final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Quillo";
    customerClipName = "Quillo";
    customerFirstGame = "Vantu's Selvino!";
    thumbColor = "emerald";
    isCloser = true;
    // The order is reset first, so running this again still yields four layers.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
