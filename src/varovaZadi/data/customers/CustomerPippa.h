/*
 * Gives Pippa her inherited profile values and an order with cheese directly below and above its
 * one patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 38.
class CustomerPippa final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Pippa";
    customerClipName = "Pippa";
    customerFirstGame = "Vantu's Tolvenna";
    thumbColor = "skyblue";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    // This slice goes under the patty; the matching call after addPatty puts one on top, so the
    // position of both calls matters.
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
