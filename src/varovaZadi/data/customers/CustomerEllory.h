/*
 * Fills in Ellory's record, with a first game, the closer flag and a one-patty order that has MAYO
 * below the patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 4.
class CustomerEllory final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Ellory";
    customerClipName = "Ellory";
    customerFirstGame = "Vantu's Selvino!";
    thumbColor = "purple";
    // Few customers set this flag; those that don't leave it at the value it already had.
    isCloser = true;
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    // The second ONION, above the LETTUCE, is a separate step.
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
