/*
 * Fills in Hoppa's record: names, first game, thumb colour and a one-patty order with PICKLE below
 * the patty and three toppings above.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 50.
class CustomerHoppa final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Hoppa";
    customerClipName = "Hoppa";
    customerFirstGame = "Vantu's Morvessa";
    thumbColor = "lime";
    // Begins a new order so that pieces from an earlier call do not remain in it.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
