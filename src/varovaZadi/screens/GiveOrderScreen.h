#pragma once

#include "varovaZadi/screens/StationStandIn.h"

namespace varovaZadi {

// Stands in for the give-order station until it is built.
class GiveOrderScreen : public StationStandIn {
 public:
  explicit GiveOrderScreen(GameModule& game) : StationStandIn(game, "giveOrder") {}
};

}  // namespace varovaZadi
