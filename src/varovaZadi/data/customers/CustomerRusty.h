/*
 * Sets Rusty's inherited profile, flags the customer as a closer and builds a double-patty order.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 7.
class CustomerRusty final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Rusty";
    customerClipName = "Rusty";
    customerFirstGame = "Vantu's Morvessa";
    thumbColor = "dustyblue";
    isCloser = true;
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    // Each patty is followed by its own pepper jack, so the pattern is patty, cheese, patty,
    // cheese before the bacon and special topping go on.
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
