/*
 * Fills in Anselm's record, with names, a thumb colour and an order that puts two patties between
 * the lower and upper toppings.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 39.
class CustomerAnselm final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Anselm";
    customerClipName = "Anselm";
    // No first game is assigned here, so customerFirstGame keeps whatever value it already had.
    thumbColor = "bluepurple";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addPatty(6);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
