/*
 * Fills Piero Vesparo's inherited profile and builds a double burger split by an extra piece of
 * bun.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 37.
class CustomerPieroVesparo final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Piero Vesparo";
    customerClipName = "PieroVesparo";
    thumbColor = "deepred";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    // A second heel serves as the middle bun, so BUN_HEEL does not always mark the bottom layer;
    // the first one added does.
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::PEPPERJACK);
    customerOrder.addTopping(CustomerOrder::PICKLE);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
