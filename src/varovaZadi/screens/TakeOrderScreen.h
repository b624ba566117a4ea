#pragma once

#include "varovaZadi/screens/StationStandIn.h"

namespace varovaZadi {

// Stands in for the take-order station until it is built.
class TakeOrderScreen : public StationStandIn {
 public:
  explicit TakeOrderScreen(GameModule& game) : StationStandIn(game, "takeOrder") {}
};

}  // namespace varovaZadi
