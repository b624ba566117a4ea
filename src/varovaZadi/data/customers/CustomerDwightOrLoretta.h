/*
 * Fills in one record shared under the joined name DwightOrLoretta, with a first game and a
 * one-patty order carrying five toppings above the patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 8.
class CustomerDwightOrLoretta final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    // Unlike the two-word names of some other customers, this one is stored without spaces,
    // identical to the clip name.
    customerName = "DwightOrLoretta";
    customerClipName = "DwightOrLoretta";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "lime";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
