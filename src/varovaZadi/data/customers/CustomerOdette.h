/*
 * Fills in Odette's inherited profile and a nine-layer order that has mustard next to both bun
 * halves.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 40.
class CustomerOdette final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Odette";
    customerClipName = "Odette";
    // The first game is not set for this customer, so code reading that field gets whatever it
    // held before the call.
    thumbColor = "forest";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
