/*
 * Supplies Magnifo's inherited profile data and a double burger made by repeating one group of
 * layers.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 64.
class CustomerMagnifo final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Magnifo";
    customerClipName = "Magnifo";
    customerFirstGame = "Vantu's Morvessa";
    thumbColor = "pink";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    // The run of patty, cheese and onion ring appears twice in the same order, giving six layers
    // between the two bun halves.
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::CHEESE);
    customerOrder.addTopping(CustomerOrder::ONIONRING);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
