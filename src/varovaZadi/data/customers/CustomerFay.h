/*
 * Fills in Fay's record: names, first game, thumb colour and an order of two patties, each
 * followed by TOMATO, with an ONIONRING last before BUN_TOP.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 36.
class CustomerFay final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Fay";
    customerClipName = "Fay";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "dustyblue";
    // Clears out any earlier order so that repeated calls give the same burger.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
