#pragma once

#include <memory>

#include "runtime/display/Sprite.h"
#include "varovaZadi/screens/StationStandIn.h"

namespace varovaZadi {

class Customer;

// Stands in for the take-order station until it is built: the customer at
// the counter is shown in its `customer_holder` while it is open and walks
// off to the leave line when it closes.
class TakeOrderScreen : public StationStandIn {
 public:
  explicit TakeOrderScreen(GameModule& game);

  void activateScreen() override;
  void deactivateScreen() override;

  double customerX = 280, customerY = 95, customerScale = 1.14;
  // The customer being served; null between customers.
  std::shared_ptr<Customer> customer;
};

}  // namespace varovaZadi
