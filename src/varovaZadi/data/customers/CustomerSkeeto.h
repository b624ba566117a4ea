/*
 * Sets Skeeto's inherited profile and a double order in which both patties are added with 2.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 51.
class CustomerSkeeto final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Skeeto";
    customerClipName = "Skeeto";
    customerFirstGame = "Vantu's Kelvara";
    thumbColor = "yelloworange";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    // BBQ is added only after the first patty's cheese, so it lies between the patties while the
    // second cheese goes straight under the bun top.
    customerOrder.addTopping(CustomerOrder::BBQ);
    customerOrder.addPatty(2);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
