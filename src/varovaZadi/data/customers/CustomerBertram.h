/*
 * Fills in Bertram's record: names, first game, thumb colour and a one-patty order whose toppings
 * all follow the patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 19.
class CustomerBertram final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Bertram";
    customerClipName = "Bertram";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "brown";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::ONION);
    // MAYO is added twice, on either side of LETTUCE and ONION, so both calls are needed.
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
