/*
 * Sets Paquito's inherited profile and an order that has ketchup as both its first and last
 * filling.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 55.
class CustomerPaquito final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Paquito";
    customerClipName = "Paquito";
    customerFirstGame = "Vantu's Selvino!";
    thumbColor = "emerald";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    // This ketchup goes under the patty and the later one goes above the onion ring, so neither
    // call is a redundant copy of the other.
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::BACON);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addTopping(CustomerOrder::KETCHUP);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
