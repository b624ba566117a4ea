/*
 * Sets Tessaly's inherited profile and a six-layer order with mushrooms on both sides of the
 * patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 42.
class CustomerTessaly final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Tessaly";
    customerClipName = "Tessaly";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "seafoam";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    // Added before the patty, this mushroom layer lies below it; the later one lies above.
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
