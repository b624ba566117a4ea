/*
 * Fills in Duvo's record: names, first game, thumb colour and a one-patty order with an ONIONRING
 * under the patty.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 33.
class CustomerDuvo final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Duvo";
    customerClipName = "Duvo";
    customerFirstGame = "Vantu's Selvino!";
    thumbColor = "yelloworange";
    // The order must be replaced before the first addTopping below, since assigning it later would
    // throw those steps away.
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addPatty(6);
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::LETTUCE);
    customerOrder.addTopping(CustomerOrder::MUSTARD);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
