/*
 * Fills the inherited fields for Milo and stacks a nine-layer order that is heavy on tomato.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 31.
class CustomerMilo final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Milo";
    customerClipName = "Milo";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "lime";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    // Each call adds one layer, so repeating the tomato is how a double portion is written: two
    // below the patty and a third above the pickle.
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
