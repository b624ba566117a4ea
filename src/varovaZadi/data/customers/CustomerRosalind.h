/*
 * Sets Rosalind's inherited profile and a one-patty order, with every topping placed above the
 * meat.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 32.
class CustomerRosalind final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Rosalind";
    customerClipName = "Rosalind";
    customerFirstGame = "Vantu Brisko";
    thumbColor = "yelloworange";
    customerOrder = CustomerOrder();
    // The heel has to be the first layer added, since later calls build upwards from it and the
    // patty is meant to rest on it.
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::BBQ);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
