/*
 * Fills the inherited profile for Sorrel and builds a seven-layer order around one patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 58.
class CustomerSorrel final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Sorrel";
    customerClipName = "Sorrel";
    customerFirstGame = "Vantu's Tolvenna";
    thumbColor = "yelloworange";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    // Onion is the only topping added before the patty, which puts it underneath; the mustard,
    // lettuce and tomato that follow end up above the meat.
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
