/*
 * Fills in Dalby's record, including a first game and a one-patty order in which two toppings
 * appear twice.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 41.
class CustomerDalby final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Dalby";
    customerClipName = "Dalby";
    customerFirstGame = "Vantu's Tolvenna";
    thumbColor = "skyblue";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addPatty(6);
    // SPECIAL goes on both sides of the patty, and ONIONRING below on both sides of TOMATO, so the
    // repeats are separate steps of the order.
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
