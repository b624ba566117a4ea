/*
 * Fills Sayumi's inherited profile and builds an order that is symmetrical around its single
 * patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 21.
class CustomerSayumi final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Sayumi";
    customerClipName = "Sayumi";
    customerFirstGame = "Vantu's Tolvenna";
    thumbColor = "yellow";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addPatty(4);
    // From here the lower toppings repeat in reverse: tomato, onion, lettuce below the patty
    // become lettuce, onion, tomato above it. Changing one side breaks the mirror.
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
