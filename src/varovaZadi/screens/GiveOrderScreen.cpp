#include "varovaZadi/screens/GiveOrderScreen.h"

#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/TrayTicket.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GrillScreen.h"

namespace varovaZadi {

GiveOrderScreen::GiveOrderScreen(GameModule& game) : StationStandIn(game, "giveOrder") {
  auto holder = std::make_shared<rt::Sprite>();
  holder->setName("burger_holder");
  clip->addChild(holder);
}

void GiveOrderScreen::activateScreen() {
  if (gameObj.grillScreen) gameObj.grillScreen->removeAllBurgerHUDs();
  Burger* burger = gameObj.buildScreen ? gameObj.buildScreen->currentBurger.get() : nullptr;
  if (burger) burger->moveToGiveOrder();
  if (burger && burger->attachedTicket && gameObj.customerManager) {
    currentCustomer = gameObj.customerManager->getWaitingCustomer(burger->attachedTicket->customerType);
  }
  isPresentingOrder = true;
  StationStandIn::activateScreen();
}

void GiveOrderScreen::updateScreen() {
  StationStandIn::updateScreen();
  if (!isActive || !isPresentingOrder || !gameObj.hud || gameObj.hud->duringTransition) return;
  isPresentingOrder = false;
  const bool endTheDay = gameObj.customerManager && gameObj.customerManager->outOfCustomers();
  gameObj.hud->startTransition(endTheDay ? "order" : "build");
}

void GiveOrderScreen::deactivateScreen() {
  StationStandIn::deactivateScreen();
  if (gameObj.buildScreen) gameObj.buildScreen->restoreAfterTray();
  if (gameObj.customerManager && currentCustomer) gameObj.customerManager->deleteCustomer(currentCustomer);
  currentCustomer = nullptr;
  isPresentingOrder = false;
  gameObj.runGarbageCollection();
}

}  // namespace varovaZadi
