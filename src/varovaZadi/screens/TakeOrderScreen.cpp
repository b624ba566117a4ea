/*
 * Runs the dictation of one order at the counter. activateScreen takes the customer at the front
 * of the order line and initializeOrder sets up the ticket, the card and the step counters; after
 * that updateScreen counts frames and moves from bubble to bubble through showStep. When the steps
 * run out, finishPlacingOrder asks the head-up display for a transition, and deactivateScreen
 * passes the customer and the ticket on. The customer and the ticket are held only between
 * activation and deactivation, and either may be null.
 */
#include "varovaZadi/screens/TakeOrderScreen.h"

#include <algorithm>
#include <string>

#include "clips/lobby/LobbySymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/managers/TicketManager.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GrillScreen.h"
#include "varovaZadi/screens/CounterBackdrop.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

namespace {

constexpr int FOOD_CRITIC = 1;

void playFrom(const rt::ClipPtr& clip, int frame) {
  if (clip) clip->gotoAndPlay(frame);
}

}  // namespace

TakeOrderScreen::TakeOrderScreen(GameModule& game) : gameObj(game) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerLobbySymbols(library);
  clip = library.createClip("takeOrderMC");
  // An empty clip stands in when the symbol cannot be created, because attachScreen and the
  // constructor use `clip` without a null check.
  if (!clip) clip = std::make_shared<rt::Clip>();
  clip->setName("takeOrder");
  setupHat();
  if (auto bubble = partOf<rt::Clip>(clip, "bubble")) bubble->setVisible(false);
}

// The owner calls destroy first.
TakeOrderScreen::~TakeOrderScreen() = default;

void TakeOrderScreen::setupHat() {
  if (clip && gameObj.userData) hat.setupHat(*clip, *gameObj.userData);
  // The worker is seen from behind.
  hat.showView("back");
}

void TakeOrderScreen::attachScreen() {
  if (gameObj.gameStage && clip->parent() != gameObj.gameStage.get()) gameObj.gameStage->addChild(clip);
}

void TakeOrderScreen::activateScreen() {
  attachScreen();
  if (gameObj.grillScreen) gameObj.grillScreen->removeAllBurgerHUDs();
  // The lobby sends the player here only while its first customer stands
  // at the counter.
  CustomerManager* manager = gameObj.customerManager.get();
  // An empty order line gives a null customer; the order then has no lines, and the dictation runs
  // straight to its end.
  currentCustomer = manager && !manager->orderline.empty() ? manager->orderline.front() : nullptr;
  if (currentCustomer) currentCustomer->moveToTakeOrder();
  const std::string worker = gameObj.userData ? gameObj.userData->whichCharacter : "dwight";
  if (auto dwight = partOf<rt::Clip>(clip, "dwight")) dwight->setVisible(worker == "dwight");
  if (auto loretta = partOf<rt::Clip>(clip, "loretta")) loretta->setVisible(worker != "dwight");
  initializeOrder();
  switchToMusicOf(gameObj, StationId::takeOrder);
  isActive = true;
  if (auto top = partOf<rt::Clip>(clip, "countertop"); top && gameObj.userData) top->gotoAndStop(static_cast<int>(gameObj.userData->lobbyWallpaper));
}

// Rewinds the dictation. whichStep starts at -1 because updateScreen raises it before using it,
// and stepArray becomes 0, 1, 2 for an order of three lines. The first wait is the shorter
// spacing, whatever the customer's seal.
void TakeOrderScreen::initializeOrder() {
  isPlacingOrder = true;
  stepTimer = 0;
  whichStep = -1;
  useTimingSpacing = shorterTimingSpacing;
  stepArray.clear();
  const size_t lines = currentCustomer ? currentCustomer->order.size() : 0;
  for (size_t i = 0; i < lines; ++i) stepArray.push_back(static_cast<int>(i));
  if (auto bubble = partOf<rt::Clip>(clip, "bubble")) bubble->setVisible(false);
  if (currentCustomer && gameObj.ticketManager) currentTicket = gameObj.ticketManager->addTicket(currentCustomer->customerType);
  if (gameObj.soundManager) gameObj.soundManager->playSound("dropticket.wav");
  showCustomerCard();
  if (auto bubble = partOf<rt::Clip>(clip, "bubble")) bubble->gotoAndStop(currentCustomer && currentCustomer->isCloser ? "closer" : "normal");
  const double clock = gameObj.controls ? gameObj.controls->gameplayTimer : 0;
  // A day length of zero counts as share 0, which avoids the division and gives the first sky
  // frame.
  if (auto sky = partOf<rt::Clip>(clip, "bg")) sky->gotoAndStop(skyFrame(gameObj.timePerDay > 0 ? clock / gameObj.timePerDay : 0));
  playWorkers("starttakeorder");
  hat.showView("back");
  const int seal = currentCustomer && gameObj.userData
                       ? gameObj.userData->getCustomerSeal(currentCustomer->customerType)
                       : 0;
  // Takes effect only when the first bubble appears, where updateScreen copies it into
  // useTimingSpacing.
  timingSpacing = spacingForSeal(seal);
  showFirstTimeHint();
}

void TakeOrderScreen::showCustomerCard() {
  if (!currentCustomer) return;
  if (auto name = std::dynamic_pointer_cast<rt::TextField>(clip->findByPath("customername_txt"))) {
    name->setText(currentCustomer->customerName);
  }
  const int number = currentCustomer->customerType;
  const int stars = gameObj.userData ? gameObj.userData->getCustomerStars(number) : 0;
  const int seal = gameObj.userData ? gameObj.userData->getCustomerSeal(number) : 0;
  // Frame 2 is used for an earned star and frame 1 for the rest: with 3 stars, star1 to star3 stop
  // on 2, star4 and star5 on 1.
  for (int i = 1; i <= 5; ++i) {
    if (auto star = partOf<rt::Clip>(clip, "stars.star" + std::to_string(i))) star->gotoAndStop(stars >= i ? 2 : 1);
  }
  if (auto current = partOf<rt::Clip>(clip, "stars.currentseal")) {
    current->setVisible(seal > 0);
    // Seal 0 hides the clip instead of choosing a frame, and a number above 3 is held at frame 3.
    if (seal > 0) current->gotoAndStop(std::clamp(seal, 1, 3));
  }
  if (auto award = partOf<rt::Clip>(clip, "stars.award")) award->gotoAndStop(1);
}

// Each flag is set as soon as its hint is requested, so the hint is not repeated. The critic is
// tested first: a critic who is also a closer gets only the critic's hint on that first visit, and
// the closer flag stays as it was.
void TakeOrderScreen::showFirstTimeHint() {
  UserData* user = gameObj.userData.get();
  if (!currentCustomer || !user || !gameObj.hud) return;
  if (currentCustomer->customerType == FOOD_CRITIC && !user->hasTrainedCritic) {
    gameObj.hud->showContextTraining("critic");
    user->hasTrainedCritic = true;
  } else if (currentCustomer->isCloser && !user->hasTrainedCloser) {
    gameObj.hud->showContextTraining("closer");
    user->hasTrainedCloser = true;
  }
}

// The bounds are tested from the top down and are strict: a share of exactly 0.5 gives frame 3,
// 0.51 gives frame 4.
int TakeOrderScreen::skyFrame(double f) {
  if (f > 0.98) return 7;
  if (f > 0.8) return 6;
  if (f > 0.65) return 5;
  if (f > 0.5) return 4;
  if (f > 0.35) return 3;
  if (f > 0.2) return 2;
  return 1;
}

int TakeOrderScreen::spacingForSeal(int seal) const {
  switch (seal) {
    case 1:
      return seal1Spacing;
    case 2:
      return seal2Spacing;
    case 3:
      return seal3Spacing;
    default:
      return seal0Spacing;
  }
}

// Plays the label on both figures, the hidden one included, and skips a figure that lacks it.
void TakeOrderScreen::playWorkers(const std::string& label) {
  for (const char* worker : {"dwight", "loretta"}) {
    if (auto figure = partOf<rt::Clip>(clip, worker); figure && figure->hasLabel(label)) figure->gotoAndPlay(label);
  }
}

// Counts updates, not seconds. For three lines and no seal the waits are 15, 40, 40, 40 and 15:
// bubbles appear at updates 15, 55 and 95, the last one closes at 135 and the order finishes at
// 150. An empty order finishes at update 30.
void TakeOrderScreen::updateScreen() {
  if (!isActive || !isPlacingOrder) return;
  stepTimer += 1;
  if (stepTimer < useTimingSpacing) return;
  whichStep += 1;
  stepTimer = 0;
  const int steps = static_cast<int>(stepArray.size());
  if (whichStep < steps) {
    useTimingSpacing = timingSpacing;
    showStep(stepArray[static_cast<size_t>(whichStep)]);
  } else if (whichStep == steps) {
    if (currentCustomer && currentCustomer->clip) currentCustomer->clip->gotoAndPlay("stand");
    if (auto bubble = partOf<rt::Clip>(clip, "bubble")) bubble->setVisible(false);
    useTimingSpacing = shorterTimingSpacing;
  } else {
    finishPlacingOrder();
  }
}

void TakeOrderScreen::showStep(int line) {
  if (whichStep == 0 && currentCustomer && currentCustomer->clip) currentCustomer->clip->gotoAndPlay("inittakeorder");
  auto bubble = partOf<rt::Clip>(clip, "bubble");
  if (bubble) bubble->setVisible(true);
  if (gameObj.soundManager) gameObj.soundManager->playSound("talkbubble.wav");
  // Stays null when there is no customer or the line lies outside the order; the bubble then keeps
  // its item frame and hides its clock.
  const OrderEntry* entry = currentCustomer && line < static_cast<int>(currentCustomer->order.size())
                                ? &currentCustomer->order[static_cast<size_t>(line)]
                                : nullptr;
  auto item = partOf<rt::Clip>(clip, "bubble.clip");
  auto clock = partOf<rt::Clip>(clip, "bubble.clip.clock");
  // Patties share one bubble frame and are told apart by the clock, drawn from their cook level;
  // cookLevel is dereferenced only for a patty. Other items use their tag as the frame label.
  if (item && entry) item->gotoAndStop(entry->isPatty() ? "pattybubble" : entry->tag);
  if (clock) clock->setVisible(entry && entry->isPatty());
  if (clock && entry && entry->isPatty()) Ticket::drawTicketClock(clock, *entry->cookLevel);
  playFrom(partOf<rt::Clip>(clip, "bubble.bg"), 1);
  playFrom(partOf<rt::Clip>(clip, "bubble.bg2"), 1);
  if (currentTicket) currentTicket->drawTicketDetails(line);
  playWorkers("takeorder");
}

// Clearing the flag stops updateScreen, so the transition is requested once even though the
// station stays active until it is deactivated.
void TakeOrderScreen::finishPlacingOrder() {
  isPlacingOrder = false;
  if (gameObj.hud) gameObj.hud->startTransition(StationId::order);
}

void TakeOrderScreen::deactivateScreen() {
  if (clip) clip->removeFromParent();
  if (currentCustomer) {
    // The member is emptied before the customer is sent off, so code reached from moveToLeaveLine
    // finds no current customer here, while the local pointer keeps the customer alive through the
    // call.
    std::shared_ptr<Customer> leaving = std::move(currentCustomer);
    currentCustomer.reset();
    leaving->moveToLeaveLine();
  }
  if (currentTicket) {
    currentTicket->finishDrawingTicket();
    currentTicket.reset();
  }
  isPlacingOrder = false;
  isActive = false;
  gameObj.runGarbageCollection();
}

void TakeOrderScreen::releaseBackdrop() { releasePicture(backdropBitmap); }

void TakeOrderScreen::createLobbyBackdropBitmap() {
  // The old picture is released first, so calling this again replaces the backdrop instead of
  // adding a second one.
  releaseBackdrop();
  backdropBitmap = addCounterBackdrop(gameObj, clip->child<rt::DisplayObjectContainer>("backdrop_holder"), -40);
  if (auto top = partOf<rt::Clip>(clip, "countertop"); top && gameObj.userData) top->gotoAndStop(static_cast<int>(gameObj.userData->lobbyWallpaper));
}

void TakeOrderScreen::initStationUpgrades() { createLobbyBackdropBitmap(); }

// Unlike deactivateScreen, this drops the customer and the ticket without sending the one to the
// leave line or finishing the other.
void TakeOrderScreen::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  releaseBackdrop();
  hat.remove();
  if (clip) clip->removeFromParent();
  currentCustomer.reset();
  currentTicket.reset();
  isActive = false;
  isPlacingOrder = false;
}

}  // namespace varovaZadi
