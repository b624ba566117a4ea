/*
 * Fills in Grover's record, with a first game, the closer flag and a two-patty order divided by an
 * extra BUN_HEEL.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 6.
class CustomerGrover final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Grover";
    customerClipName = "Grover";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "lime";
    // Set only for closers; customers without this line keep the value already in the field.
    isCloser = true;
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::MAYO);
    // Belongs between the MAYO and the second patty, as a middle layer.
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
