/*
 * Fills in Ashford's record: names, thumb colour and a one-patty order with a single topping below
 * the patty and four between it and BUN_TOP.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 27.
class CustomerAshford final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Ashford";
    customerClipName = "Ashford";
    // customerFirstGame is left untouched by this method and stays as it was.
    thumbColor = "skyblue";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
