/*
 * Fills in Beatrix's record with names, a thumb colour and a one-patty order; the first game is
 * not set here.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 48.
class CustomerBeatrix final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Beatrix";
    customerClipName = "Beatrix";
    thumbColor = "midred";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    // A second TOMATO in a row is its own step of the order, not a stray copy.
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
