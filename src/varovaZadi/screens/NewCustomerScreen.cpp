/*
 * Plays a reveal once on the game overlay and then passes the day's start on. The constructor
 * stops the music, builds the clip, puts the figure and name into its circle and listens for each
 * frame. On the clip's last frame the next day-start screen is opened and the game module is asked
 * to remove this one. Teardown also runs from the destructor and does its work once.
 */
#include "varovaZadi/screens/NewCustomerScreen.h"

#include "clips/customers/CustomerBuilder.h"
#include "clips/daystart/DayStartSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/DayStartChain.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/SoundManager.h"

namespace varovaZadi {

NewCustomerScreen::NewCustomerScreen(GameModule& game) : gameObj(game) {
  if (gameObj.soundManager) gameObj.soundManager->switchMusic("none");
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerDayStartSymbols(library);
  clip = library.createClip("newcustomer_screen");
  // Scripts and checks find the screen by its own name.
  clip->setName("newCustomerScreen");
  auto circle = clip->child<rt::Clip>("circleMC");
  // Without the circle, the manager or the data the clip still plays to its end, only without
  // figure and name, so the day's start goes on.
  if (circle && gameObj.customerManager && gameObj.customerData) {
    const int n = gameObj.customerManager->showNewCustomerNum;
    customerClip = buildCustomerFigure(gameObj.customerData->getCustomerClipName(n));
    if (customerClip) {
      customerClip->gotoAndPlay("overjoyed");
      customerClip->setScale(FIGURE_SCALE);
      customerClip->setPosition(FIGURE_X, FIGURE_Y);
      circle->addChild(customerClip);
    }
    if (auto name = circle->child<rt::TextField>("customername")) name->setText(gameObj.customerData->getCustomerName(n));
  }
  if (gameObj.soundManager) gameObj.soundManager->playSound("customer_overjoyed.wav");
  if (gameObj.gameOverlay) gameObj.gameOverlay->addChild(clip);
  // The callback holds a bare `this`; passing `this` as the owner lets removeListenersOf drop it
  // before the object goes.
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { checkFrame(); }, this);
}

NewCustomerScreen::~NewCustomerScreen() { destroy(); }

void NewCustomerScreen::checkFrame() {
  if (ended_ || !clip || clip->currentFrame() != clip->totalFrames()) return;
  // Set before anything else, so that a further frame event cannot open the next screen twice. The
  // removal request stays last, and no member is read after it.
  ended_ = true;
  clip->removeListenersOf(this);
  showNextScreen();
  gameObj.removeNewCustomerScreen();
}

void NewCustomerScreen::showNextScreen() { DayStartChain::showFrom(gameObj, DayStartStep::newTopping); }

void NewCustomerScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (clip) clip->removeListenersOf(this);
  if (customerClip) {
    clearCustomer(*customerClip);
    customerClip->removeFromParent();
    customerClip.reset();
  }
  if (!clip) return;
  clip->removeFromParent();
  clip.reset();
}

}  // namespace varovaZadi
