/*
 * Fills in Bao's record, including a first game and a two-patty order with a second BUN_HEEL in
 * the middle.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 17.
class CustomerBao final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Bao";
    customerClipName = "Bao";
    customerFirstGame = "Vantu's Tolvenna";
    thumbColor = "midblue";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addPatty(4);
    // This second BUN_HEEL separates the two patties; it is part of the sequence, so the first one
    // does not make it redundant.
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
