/*
 * Fills in Dorian's record: names, first game, thumb colour and an order of three patties in a row
 * topped by BACON alone.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 35.
class CustomerDorian final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Dorian";
    customerClipName = "Dorian";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "midred";
    // Without this reset, a second call would leave six patties instead of three.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addPatty(4);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
