/*
 * Fills in Dottie's record: names, first game, thumb colour and a one-patty order with CHEESE,
 * LETTUCE and MUSTARD above the patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 11.
class CustomerDottie final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Dottie";
    customerClipName = "Dottie";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "dustyblue";
    // The order is rebuilt from nothing, so the result does not depend on earlier calls.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
