/*
 * Fills in Kiki's record: names, thumb colour and a one-patty order whose five toppings all come
 * after the patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 13.
class CustomerKiki final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Kiki";
    customerClipName = "Kiki";
    thumbColor = "dustyblue";
    // Starts the order afresh on each call; customerFirstGame, by contrast, is not touched here.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
