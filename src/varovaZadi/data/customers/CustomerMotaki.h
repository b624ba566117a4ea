/*
 * Sets up Motaki's inherited profile and a one-patty order whose toppings all lie above the meat.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 16.
class CustomerMotaki final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Motaki";
    customerClipName = "Motaki";
    // customerFirstGame is left untouched here, so it still holds its earlier value after this
    // call.
    thumbColor = "lime";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
