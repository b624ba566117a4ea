/*
 * Runs the shop popup as one clip, built on the first show and afterwards just hidden and shown
 * again. A pack press puts it into a waiting state, with the pack buttons hidden and the spinner
 * visible; storeAnswered takes it out again with a message, a sound and fresh totals. Clicks come
 * from the clip's buttons and answers from the front object's events, and destroy removes both
 * kinds of listener because their handlers point to this object.
 */
#include "varovaZadi/screens/PremiumStorePopup.h"

#include "api/QuarrowAPI.h"
#include "api/utils/Tracer.h"
#include "clips/dayend/DayEndSymbols.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/utils/APIHelper.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

namespace {

// Each name is both the word handed to pressPack and the stem of a button's name: Tips200 belongs
// to the child Tips200_btn. Building, hiding and teardown all walk this list.
constexpr const char* PACKS[] = {"Tickets10", "Tickets30", "Tickets100", "Tips200", "Tips500", "Tips1500"};

struct AnswerRow {
  PremiumStorePopup::Answer answer;
  const char* event;
  const char* words;
  const char* sound;
};

// Ties each answer to the event that brings it and to the message and sound storeAnswered gives
// it. An answer without a row would leave the old message standing.
constexpr AnswerRow ANSWERS[] = {
    {PremiumStorePopup::Answer::completed, "storePurchaseSuccess", "Purchase Completed!", "multicoin.wav"},
    {PremiumStorePopup::Answer::cancelled, "storePurchaseCancelled", "Purchase Cancelled.", "boing.wav"},
    {PremiumStorePopup::Answer::failed, "storePurchaseFailed", "There was a problem purchasing this item!",
     "boing.wav"},
    {PremiumStorePopup::Answer::deferred, "storePurchaseDeferred", "Waiting for Permission to purchase!",
     "talkbubble.wav"},
};

}  // namespace

PremiumStorePopup::PremiumStorePopup(GameModule& game) : gameObj(game) {}

PremiumStorePopup::~PremiumStorePopup() { destroy(); }

bool PremiumStorePopup::isShown() const { return clip && clip->parent() != nullptr && clip->visible(); }

void PremiumStorePopup::show() {
  if (!clip) {
    rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
    registerDayEndSymbols(library);
    clip = library.createClip("storepanel");
    if (!clip) return;
    clip->setName("storepanel");
    clip->setPosition(320, 240);
    if (auto closer = clip->getChildByName("close_btn")) {
      closer->addEventListener(rt::events::kClick, [this](rt::Event&) { close(); }, this);
    }
    for (const char* pack : PACKS) {
      if (auto button = clip->getChildByName(std::string(pack) + "_btn")) {
        // The handler keeps the pointer, not a copy; it points to a string literal, which lives as
        // long as the program.
        button->addEventListener(rt::events::kClick, [this, pack](rt::Event&) { pressPack(pack); }, this);
      }
    }
    if (gameObj.apiHelper && gameObj.apiHelper->api) {
      for (const AnswerRow& row : ANSWERS) {
        gameObj.apiHelper->api->addEventListener(row.event, [this, a = row.answer](rt::Event&) { storeAnswered(a); },
                                                 this);
      }
    }
  }
  // Tested on each show, so a clip that has lost its parent is put back on the overlay.
  if (gameObj.gameOverlay && !clip->parent()) gameObj.gameOverlay->addChild(clip);
  clip->setVisible(true);
  setMessage("");
  redrawMoney();
  // Without loaded store details the pack buttons stay hidden and the message replaces the blank
  // one set above.
  const bool loaded = gameObj.apiHelper && gameObj.apiHelper->areStoreDetailsLoaded();
  showPacks(loaded);
  if (!loaded) setMessage("Could not load the Premium Shop. Please try again later.");
  if (auto spinner = partOf<rt::Clip>(clip, "spinner")) spinner->setVisible(false);
}

void PremiumStorePopup::close() {
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  if (clip) clip->setVisible(false);
}

void PremiumStorePopup::pressPack(const std::string& pack) {
  if (!isShown()) return;
  if (gameObj.soundManager) gameObj.soundManager->playSound("buttonclick.wav");
  setMessage("Purchasing...");
  // Hiding the packs prevents a second press while the first is pending. They come back through
  // storeAnswered or a new show.
  showPacks(false);
  if (auto spinner = partOf<rt::Clip>(clip, "spinner")) spinner->setVisible(true);
  // There is no store to ask: the press is only noted.
  api::Tracer::info("Premium pack pressed: " + pack);
}

// The event listeners stay on after close, so an answer can arrive while the popup is hidden; its
// fields are brought up to date all the same.
void PremiumStorePopup::storeAnswered(Answer answer) {
  if (!clip) return;
  for (const AnswerRow& row : ANSWERS) {
    if (row.answer != answer) continue;
    setMessage(row.words);
    if (gameObj.soundManager) gameObj.soundManager->playSound(row.sound);
  }
  if (auto spinner = partOf<rt::Clip>(clip, "spinner")) spinner->setVisible(false);
  showPacks(gameObj.apiHelper && gameObj.apiHelper->areStoreDetailsLoaded());
  redrawMoney();
}

void PremiumStorePopup::destroy() {
  // Done before the clip test because these listeners sit on the api object, not on the clip, and
  // would otherwise outlive it.
  if (gameObj.apiHelper && gameObj.apiHelper->api) gameObj.apiHelper->api->removeListenersOf(this);
  if (!clip) return;
  for (const char* pack : PACKS) {
    if (auto button = clip->getChildByName(std::string(pack) + "_btn")) button->removeListenersOf(this);
  }
  if (auto closer = clip->getChildByName("close_btn")) closer->removeListenersOf(this);
  clip->removeFromParent();
  clip.reset();
}

void PremiumStorePopup::setMessage(const std::string& words) {
  if (auto field = partOf<rt::TextField>(clip, "message_txt")) field->setText(words);
}

void PremiumStorePopup::showPacks(bool shown) {
  for (const char* pack : PACKS) {
    if (auto button = clip ? clip->getChildByName(std::string(pack) + "_btn") : nullptr) button->setVisible(shown);
  }
}

void PremiumStorePopup::redrawMoney() {
  const UserData* user = gameObj.userData.get();
  if (!user) return;
  if (auto tips = partOf<rt::TextField>(clip, "tips_txt")) tips->setText(user->getTipsTotalText());
  if (auto tickets = partOf<rt::TextField>(clip, "tickets_txt")) tickets->setText(std::to_string(user->getTicketsTotal()));
}

}  // namespace varovaZadi
