/*
 * Sets Zelmira's inherited profile without a first game and builds an eight-layer order.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 56.
class CustomerZelmira final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Zelmira";
    customerClipName = "Zelmira";
    thumbColor = "pink";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    // Mushroom is added before and after the bacon, enclosing it; the two calls are separate
    // layers, and Swiss and mayo then finish the stack.
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
