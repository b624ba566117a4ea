/*
 * Builds the payday scene, credits the week's wage and hands over to the next day-start step. The
 * constructor does the one-time work: it dresses the clip, adds the wage to the player's tips and
 * registers a frame listener. That listener then follows the playhead, setting off the coin burst
 * on the money frame and ending the scene on the last one.
 */
#include "varovaZadi/screens/PayDayScreen.h"

#include "clips/dayend/DayEndSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/DayStartChain.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

PayDayScreen::PayDayScreen(GameModule& game) : gameObj(game), moneyFrame(art::dayend::PAYDAY_MONEY_FRAME) {
  if (gameObj.soundManager) gameObj.soundManager->switchMusic("none");
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerDayEndSymbols(library);
  clip = library.createClip("payday_screen");
  if (gameObj.soundManager) gameObj.soundManager->playSound("customer_overjoyed.wav");
  UserData* user = gameObj.userData.get();
  const bool female = user && user->whichCharacter == "loretta";
  for (const char* figure : {"dwight", "loretta"}) {
    if (auto worker = partOf<rt::Clip>(clip, figure)) {
      worker->setVisible((std::string(figure) == "loretta") == female);
      worker->gotoAndPlay("payday");
    }
  }
  if (user) {
    if (hat_.setupHat(*clip, *user)) hat_.showView("front");
    wagePaid = user->getWeeklyWage();
    if (auto money = partOf<rt::TextField>(clip, "starburst.burst.money")) money->setText(UserData::formatMoney(wagePaid));
    // Credited while the scene is being built, not when the coins burst, so tearing the scene down
    // early does not lose the wage.
    user->totalTips += wagePaid;
  }
  if (gameObj.challengeManager) gameObj.challengeManager->recordPayDay();
  if (gameObj.gameOverlay) gameObj.gameOverlay->addChild(clip);
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { updateScreen(); }, this);
}

PayDayScreen::~PayDayScreen() { destroy(); }

void PayDayScreen::updateScreen() {
  if (!clip) return;
  if (clip->currentFrame() == clip->totalFrames()) {
    endAnimation();
  } else if (clip->currentFrame() == moneyFrame) {
    if (gameObj.soundManager) gameObj.soundManager->playSound("multicoin.wav");
    if (auto burst = partOf<rt::Clip>(clip, "starburst")) burst->gotoAndPlay(2);
  }
}

void PayDayScreen::endAnimation() {
  if (clip) clip->removeListenersOf(this);
  // Held in a local so that the closing calls need nothing from this object, which the removal may
  // end.
  GameModule& game = gameObj;
  DayStartChain::showFrom(game, DayStartStep::newCustomer);
  game.removePayDayScreen();
}

void PayDayScreen::destroy() {
  hat_.remove();
  // The destructor calls this too; after an earlier destroy it finds no clip and stops here.
  if (!clip) return;
  clip->removeListenersOf(this);
  clip->removeFromParent();
  clip.reset();
}

}  // namespace varovaZadi
