/*
 * Fills in Barnaby's record: names, first game, thumb colour and an order that starts with two
 * patties and has all its fillings above them.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 57.
class CustomerBarnaby final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Barnaby";
    customerClipName = "Barnaby";
    customerFirstGame = "Vantu's Tolvenna";
    thumbColor = "brown";
    // Starting from a new order keeps a repeated call from stacking a second burger on the first.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(6);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
