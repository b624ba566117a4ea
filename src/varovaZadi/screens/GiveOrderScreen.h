#pragma once

#include <memory>

#include "runtime/display/Sprite.h"
#include "varovaZadi/screens/StationStandIn.h"

namespace varovaZadi {

// Stands in for the give-order station until it is built: a layer for the
// customer being served, where the customer model puts its figure.
class GiveOrderScreen : public StationStandIn {
 public:
  explicit GiveOrderScreen(GameModule& game) : StationStandIn(game, "giveOrder") {
    auto holder = std::make_shared<rt::Sprite>();
    holder->setName("customer_holder");
    clip->addChild(holder);
  }

  double customerX = 245, customerY = 109, customerScale = 1;
};

}  // namespace varovaZadi
