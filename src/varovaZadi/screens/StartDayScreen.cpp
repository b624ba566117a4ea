/*
 * Builds and runs the animation played before a day's service, then hands over to the game. The
 * constructor creates the clip, fills in the sign, worker and customers from the game module's
 * data, and registers a frame listener. From then on checkFrame steers the run by comparing the
 * clip's current frame with the last one it saw, and the final frame leads to reachedEnd. Teardown
 * goes through destroy, which may be called more than once.
 */
#include "varovaZadi/screens/StartDayScreen.h"

#include <string>
#include <vector>

#include "clips/customers/CustomerBuilder.h"
#include "clips/daystart/DayStartSymbols.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/DayWarmup.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/SoundManager.h"

namespace varovaZadi {

StartDayScreen::StartDayScreen(GameModule& game) : gameObj(game) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerDayStartSymbols(library);
  clip = library.createClip("startDayMC");
  // Scripts and checks find the screen by its own name.
  clip->setName("startDayScreen");
  if (gameObj.gameOverlay) gameObj.gameOverlay->addChild(clip);
  setupDaySign();
  clip->gotoAndPlay(1);
  // Registered under `this` as owner so that removeListenersOf(this) can take it off again; the
  // lambda holds a bare pointer and must not outlive the screen.
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { checkFrame(); }, this);
  if (gameObj.soundManager) {
    gameObj.soundManager->switchMusic("none");
    gameObj.soundManager->playSound("startofday.wav");
  }
  setupWorker();
  setupCustomers();
  if (rt::Stage* stage = gameObj.gameHost()) stage->setFrameRate(30);
}

StartDayScreen::~StartDayScreen() { destroy(); }

void StartDayScreen::setupDaySign() {
  auto sign = clip->child<rt::Clip>("dayMC");
  if (!sign || !gameObj.userData) return;
  const std::string day = std::to_string(gameObj.userData->getDay());
  // Both variants of the sign get the day number, though only "novantuclip" is left visible below.
  for (const char* variant : {"clip", "novantuclip"}) {
    for (const char* field : {"day_text", "day_shadow"}) {
      if (auto text = sign->find<rt::TextField>(std::string(variant) + "." + field)) text->setText(day);
    }
  }
  if (auto back = sign->find<rt::TextField>("novantuclip.return_txt")) back->setText("");
  if (auto plain = sign->getChildByName("clip")) plain->setVisible(false);
  if (auto shown = sign->getChildByName("novantuclip")) shown->setVisible(true);
}

void StartDayScreen::setupWorker() {
  if (!gameObj.userData) return;
  const bool male = gameObj.userData->whichCharacter == "dwight";
  auto dwight = clip->child<rt::Clip>("dwight");
  auto loretta = clip->child<rt::Clip>("loretta");
  if (dwight) dwight->setVisible(male);
  if (loretta) loretta->setVisible(!male);
  for (const auto& worker : {dwight, loretta}) {
    if (worker) worker->gotoAndPlay("walkstartday");
  }
  if (auto worn = hat.setupHat(*clip, *gameObj.userData)) worn->gotoAndPlay("front");
}

void StartDayScreen::setupCustomers() {
  customerCross = clip->child<rt::Clip>("customercross");
  customerFg = clip->child<rt::Clip>("customerfg");
  if (!gameObj.customerManager || !gameObj.customerData) return;
  const std::vector<int>& lineup = gameObj.customerManager->customerLineup;
  const rt::ClipPtr figures[] = {customerCross, customerFg};
  // Bounded by the figures and by the lineup: with one customer in the lineup only customerCross
  // is dressed, with none neither is.
  for (size_t i = 0; i < 2 && i < lineup.size(); ++i) {
    if (figures[i]) buildCustomer(*figures[i], gameObj.customerData->getCustomerClipName(lineup[i]));
  }
}

void StartDayScreen::checkFrame() {
  if (ended_ || !clip) return;
  // The day's first frame is made a piece a frame while this one plays.
  if (gameObj.dayWarmup) gameObj.dayWarmup->beforeDay();
  const int frame = clip->currentFrame();
  // A frame's action runs once, however long the clip rests on it.
  if (frame == lastSeenFrame_) return;
  lastSeenFrame_ = frame;
  if (frame == STAND_FRAME && customerCross) {
    customerCross->gotoAndPlay("stand");
  } else if (frame == OVERJOYED_FRAME && customerCross) {
    customerCross->gotoAndPlay("overjoyed");
  }
  if (frame == clip->totalFrames()) reachedEnd();
}

void StartDayScreen::reachedEnd() {
  // Set first, so a further checkFrame returns at once and the day cannot be started twice. The
  // removal comes last because no member may be used once the owner has let this screen go.
  ended_ = true;
  clip->removeListenersOf(this);
  gameObj.startGame();
  gameObj.removeStartDayScreen();
}

// The destructor calls this too, so the flag turns a second call into nothing. The hat and the
// customer figures are cleared while the clip that carries them still exists.
void StartDayScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  hat.remove();
  for (rt::ClipPtr* figure : {&customerCross, &customerFg}) {
    if (*figure) clearCustomer(**figure);
    figure->reset();
  }
  if (!clip) return;
  clip->removeListenersOf(this);
  clip->removeFromParent();
  clip.reset();
}

}  // namespace varovaZadi
