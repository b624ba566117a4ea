/*
 * Fills in Anouk's customer record: names, first game, thumb colour and a burger order listed from
 * BUN_HEEL to BUN_TOP.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 9.
class CustomerAnouk final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Anouk";
    customerClipName = "Anouk";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "midred";
    // A fresh order replaces any earlier one, so running this again does not add to it.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
