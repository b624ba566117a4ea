/*
 * Fills Walden's inherited profile and builds a one-patty order that uses BBQ twice.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 10.
class CustomerWalden final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Walden";
    customerClipName = "Walden";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "yellow";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    // One BBQ layer goes under the patty and the other between bacon and onion ring, so the sauce
    // calls cannot be merged without altering the stack.
    customerOrder.addTopping(CustomerOrder::BBQ);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::BBQ);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
