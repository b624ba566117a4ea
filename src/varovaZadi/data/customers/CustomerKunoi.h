/*
 * Fills in the inherited profile and burger order for Kunoi, adding layers from the bun heel up to
 * the bun top.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 52.
class CustomerKunoi final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Kunoi";
    customerClipName = "Kunoi";
    customerFirstGame = "Vantu's Kelvara";
    thumbColor = "yelloworange";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::MAYO);
    // Two patties go in back to back, both with 6, so the Swiss lies above the pair and not
    // between them.
    customerOrder.addPatty(6);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::SWISS);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
