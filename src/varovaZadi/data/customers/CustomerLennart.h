/*
 * Sets the inherited profile fields for Lennart and stacks a single-patty order, bottom layer
 * first.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 49.
class CustomerLennart final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Lennart";
    customerClipName = "Lennart";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "dustyblue";
    // Starting from a fresh order keeps a second call from piling these six layers onto the
    // earlier ones.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
