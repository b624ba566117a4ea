/*
 * Fills in Ilse's record: names, first game, thumb colour and an order of two patties, each
 * followed by PEPPERJACK, then ONION and TOMATO.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 22.
class CustomerIlse final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Ilse";
    customerClipName = "Ilse";
    customerFirstGame = "Vantu's Selvino!";
    thumbColor = "yellow";
    // Any order held before is replaced here, so calling this twice still gives one burger.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addTopping(CustomerOrder::TOMATO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
