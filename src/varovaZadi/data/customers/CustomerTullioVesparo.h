/*
 * Fills Tullio Vesparo's inherited profile and a seven-layer, one-patty order.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 47.
class CustomerTullioVesparo final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Tullio Vesparo";
    // The clip name omits the space used in the display name. The first game is not assigned, so
    // that field keeps its earlier value.
    customerClipName = "TullioVesparo";
    thumbColor = "deepred";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::ONION);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::SPECIAL);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
