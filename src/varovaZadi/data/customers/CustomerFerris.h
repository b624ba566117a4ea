/*
 * Fills in Ferris's record: names, first game, thumb colour and a one-patty order with BBQ below
 * the patty and five toppings above it.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 29.
class CustomerFerris final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Ferris";
    customerClipName = "Ferris";
    customerFirstGame = "Vantu's Tolvenna";
    thumbColor = "quarrow";
    // Everything below adds to this new object, so nothing from an order held before the call is
    // carried over.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::BBQ);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
