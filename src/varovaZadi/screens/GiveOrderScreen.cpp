#include "varovaZadi/screens/GiveOrderScreen.h"

#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GrillScreen.h"

namespace varovaZadi {

GiveOrderScreen::GiveOrderScreen(GameModule& game) : StationStandIn(game, "giveOrder") {
  for (const char* name : {"burger_holder", "customer_holder"}) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->setName(name);
    clip->addChild(holder);
  }
}

void GiveOrderScreen::activateScreen() {
  if (gameObj.grillScreen) gameObj.grillScreen->removeAllBurgerHUDs();
  Burger* burger = gameObj.buildScreen ? gameObj.buildScreen->currentBurger.get() : nullptr;
  if (burger) burger->moveToGiveOrder();
  if (burger && burger->attachedTicket && gameObj.customerManager) {
    currentCustomer = gameObj.customerManager->getWaitingCustomer(burger->attachedTicket->customerType);
    if (currentCustomer) currentCustomer->moveToReceiveOrder();
  }
  isPresentingOrder = true;
  presentationTimer = 0;
  StationStandIn::activateScreen();
}

void GiveOrderScreen::updateScreen() {
  StationStandIn::updateScreen();
  if (!isActive || !isPresentingOrder) return;
  if (++presentationTimer < PRESENTATION_FRAMES || !gameObj.hud || gameObj.hud->duringTransition) return;
  isPresentingOrder = false;
  const bool endTheDay = gameObj.customerManager && gameObj.customerManager->outOfCustomers();
  gameObj.hud->startTransition(endTheDay ? "order" : "build");
}

void GiveOrderScreen::deactivateScreen() {
  StationStandIn::deactivateScreen();
  if (gameObj.buildScreen) gameObj.buildScreen->restoreAfterTray();
  if (gameObj.customerManager && currentCustomer) gameObj.customerManager->deleteCustomer(currentCustomer.get());
  currentCustomer.reset();
  isPresentingOrder = false;
  gameObj.runGarbageCollection();
}

}  // namespace varovaZadi
