/*
 * Fills in Gwen's record: names, first game, thumb colour and a two-patty order with PEPPERJACK
 * between the patties and three toppings above.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 63.
class CustomerGwen final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Gwen";
    customerClipName = "Gwen";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "seafoam";
    // Replacing the order first means a second call yields two patties again, not four.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
