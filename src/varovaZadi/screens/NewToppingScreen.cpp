/*
 * Reveals one waiting topping on the game overlay, then opens the start of the day. The
 * constructor builds the clip, fills it through showTopping and listens for each frame; the last
 * frame ends the screen once. The chosen topping stays in `topping`, which keeps "none" when
 * nothing was found to show.
 */
#include "varovaZadi/screens/NewToppingScreen.h"

#include "clips/daystart/DayStartSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/DayStartChain.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"

namespace varovaZadi {

NewToppingScreen::NewToppingScreen(GameModule& game) : gameObj(game) {
  if (gameObj.soundManager) gameObj.soundManager->switchMusic("none");
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerDayStartSymbols(library);
  clip = library.createClip("newtopping_screen");
  // Scripts and checks find the screen by its own name.
  clip->setName("newToppingScreen");
  showTopping();
  if (gameObj.soundManager) gameObj.soundManager->playSound("customer_overjoyed.wav");
  if (gameObj.gameOverlay) gameObj.gameOverlay->addChild(clip);
  clip->addEventListener(rt::events::kEnterFrame, [this](rt::Event&) { checkFrame(); }, this);
}

NewToppingScreen::~NewToppingScreen() { destroy(); }

void NewToppingScreen::showTopping() {
  if (!gameObj.userData) return;
  UserData& user = *gameObj.userData;
  topping = user.getToppingToReveal();
  // With nothing to reveal the clip keeps its own contents and no badge or reveal is recorded, yet
  // it still plays through to the next screen.
  if (topping == "none") return;
  // Stays -1 for a topping that the index list lacks; the name field then keeps its text. A found
  // position serves both lists, so toppingIndexes and toppingNames must keep the same order.
  int position = -1;
  for (size_t i = 0; i < UserData::toppingIndexes.size(); ++i) {
    if (topping == UserData::toppingIndexes[i]) position = static_cast<int>(i);
  }
  // Badges earned by this topping drop their notices over the reveal.
  if (gameObj.challengeManager) gameObj.challengeManager->recordUnlockTopping();
  auto circle = clip->child<rt::Clip>("circleMC");
  if (circle) {
    if (auto name = circle->child<rt::TextField>("customername"); name && position >= 0) {
      name->setText(UserData::toppingNames[static_cast<size_t>(position)]);
    }
    if (auto picture = circle->child<rt::Clip>("topping")) {
      auto inside = picture->child<rt::Clip>("inside");
      if (inside && inside->hasLabel(topping)) {
        inside->gotoAndStop(topping);
      } else {
        // A topping without a frame label of its own hides the picture, rather than showing
        // whichever frame the clip stands on.
        picture->setVisible(false);
      }
    }
  }
  user.rememberRevealedTopping(topping);
}

void NewToppingScreen::checkFrame() {
  if (ended_ || !clip || clip->currentFrame() != clip->totalFrames()) return;
  // Guards against a second ending; the removal request comes last, after the next screen has been
  // opened.
  ended_ = true;
  clip->removeListenersOf(this);
  showNextScreen();
  gameObj.removeNewToppingScreen();
}

void NewToppingScreen::showNextScreen() { DayStartChain::showFrom(gameObj, DayStartStep::startDay); }

void NewToppingScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  if (!clip) return;
  clip->removeListenersOf(this);
  clip->removeFromParent();
  clip.reset();
}

}  // namespace varovaZadi
