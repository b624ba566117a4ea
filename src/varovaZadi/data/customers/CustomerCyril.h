/*
 * Fills in Cyril's record: names, first game, thumb colour and an order of two patties, each
 * followed by CHEESE, before the remaining toppings.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 45.
class CustomerCyril final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Cyril";
    customerClipName = "Cyril";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "lightred";
    // Discards any order built earlier, so the calls below describe the whole burger every time.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
