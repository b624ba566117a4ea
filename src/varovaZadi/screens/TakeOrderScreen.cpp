#include "varovaZadi/screens/TakeOrderScreen.h"

#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/models/Customer.h"

namespace varovaZadi {

TakeOrderScreen::TakeOrderScreen(GameModule& game) : StationStandIn(game, "takeOrder") {
  auto holder = std::make_shared<rt::Sprite>();
  holder->setName("customer_holder");
  clip->addChild(holder);
}

void TakeOrderScreen::activateScreen() {
  StationStandIn::activateScreen();
  CustomerManager* manager = gameObj.customerManager.get();
  if (!manager || manager->orderline.empty()) return;
  const auto& front = manager->orderline.front();
  if (front->isWalking || front->currentLine != Customer::ORDER_LINE) return;
  customer = front;
  customer->moveToTakeOrder();
}

void TakeOrderScreen::deactivateScreen() {
  StationStandIn::deactivateScreen();
  if (!customer) return;
  std::shared_ptr<Customer> served = std::move(customer);
  customer.reset();
  served->moveToLeaveLine();
}

}  // namespace varovaZadi
