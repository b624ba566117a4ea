/*
 * Fills Ornella Vesparo's inherited profile and a short, five-layer order.
 */
#pragma once

#include "varovaZadi/data/CustomerDataFile.h"

namespace varovaZadi {

// Customer 59.
class CustomerOrnellaVesparo final : public CustomerDataFile {
 public:
  void initCustomerData() override {
    customerName = "Ornella Vesparo";
    // Written without the space that customerName has, so a rename has to update both strings
    // separately. The first game stays unassigned.
    customerClipName = "OrnellaVesparo";
    thumbColor = "deepred";
    customerOrder = CustomerOrder();
    customerOrder.addTopping(CustomerOrder::BUN_HEEL);
    customerOrder.addPatty(4);
    customerOrder.addTopping(CustomerOrder::MAYO);
    customerOrder.addTopping(CustomerOrder::MUSHROOM);
    customerOrder.addTopping(CustomerOrder::BUN_TOP);
  }
};

}  // namespace varovaZadi
