/*
 * Populates the inherited data for Makoa, a customer marked as a closer, and builds a double-patty
 * order.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 3.
class CustomerMakoa final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Makoa";
    customerClipName = "Makoa";
    customerFirstGame = "Vantu's Kelvara";
    thumbColor = "yelloworange";
    isCloser = true;
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    // One onion ring separates the patties and another goes in after the BBQ, so the two calls
    // fill different places in the stack.
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::BBQ);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
