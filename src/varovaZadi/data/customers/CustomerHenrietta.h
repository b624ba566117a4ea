/*
 * Fills in Henrietta's record: names, first game, thumb colour and a one-patty order with SWISS on
 * both sides of the patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 23.
class CustomerHenrietta final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Henrietta";
    customerClipName = "Henrietta";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "bluepurple";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addPatty(4);
    // The second SWISS goes above the patty; the call before the patty does not cover it.
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
