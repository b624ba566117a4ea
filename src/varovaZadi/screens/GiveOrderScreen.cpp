/*
 * Runs the hand-over of a burger as a sequence counted in frames. activateScreen() finds the
 * customer through the burger's ticket, startPresentation() has the order graded at once, and
 * updateScreen() then counts each step down and lets runStepAction() show the next part of the
 * stored `grade`. Leaving takes two stages: requestLeave() notes the destination in `leaveTo_`,
 * and updateScreen() passes it to the HUD when no transition is running. deactivateScreen() lets
 * the customer go and resets the sequence for the next visit.
 */
#include "varovaZadi/screens/GiveOrderScreen.h"

#include <cmath>

#include "api/utils/Tracer.h"
#include "clips/serving/ServingSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "runtime/platform/SoundChannel.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/Stations.h"
#include "varovaZadi/data/ServiceMetrics.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/events/GameControls.h"
#include "varovaZadi/data/ChallengeRecorder.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/models/Burger.h"
#include "varovaZadi/models/Customer.h"
#include "varovaZadi/models/StarOutcome.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/screens/BuildScreen.h"
#include "varovaZadi/screens/CounterBackdrop.h"
#include "varovaZadi/screens/GameHUD.h"
#include "varovaZadi/screens/GrillScreen.h"
#include "varovaZadi/screens/LobbyBackdrop.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

using api::Tracer;

GiveOrderScreen::GiveOrderScreen(GameModule& game) : gameObj(game) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  registerServingSymbols(library);
  clip = library.createClip("giveOrderMC");
  // An empty clip stands in when the symbol cannot be created, so `clip` is never null and the
  // lookups below simply find nothing.
  if (!clip) clip = std::make_shared<rt::Clip>();
  clip->setName("giveOrder");
  setupHat();
  // The bar grows from nothing, inside its rounded track.
  if (auto bar = partOf(clip, "ticketmeter.bar")) {
    bar->setMask(partOf(clip, "ticketmeter.masker"));
    bar->setScaleX(0);
  }
  for (int i = 1; i <= maxPrizeTickets; ++i) {
    if (auto ball = partOf<rt::Clip>(clip, "ticketmeter.ball" + std::to_string(i))) ball->gotoAndStop(1);
  }
  if (auto bubbles = partOf<rt::Clip>(clip, "bubbles")) bubbles->gotoAndStop(1);
  customerName_ = FittedText(clip->find<rt::TextField>("customername_txt"), 10);
}

GiveOrderScreen::~GiveOrderScreen() { destroy(); }

// The build station owns the burger. The pointer is fetched anew on each use and not stored, and
// it is null without a build station or a current burger.
Burger* GiveOrderScreen::burger() const {
  return gameObj.buildScreen ? gameObj.buildScreen->currentBurger.get() : nullptr;
}

void GiveOrderScreen::playSound(const std::string& name) {
  if (gameObj.soundManager) gameObj.soundManager->playSound(name);
}

void GiveOrderScreen::setupHat() {
  if (!gameObj.userData) return;
  hat.setupHat(*clip, *gameObj.userData);
  hat.showView("back");
}

// ---- the day ----

void GiveOrderScreen::initStationUpgrades() {
  // The old picture goes first, so that calling this again does not leave two backdrops behind.
  releaseBackdrop();
  backdropBitmap = addCounterBackdrop(gameObj, clip->child<rt::DisplayObjectContainer>("backdrop_holder"), -40);
  // The station's own wall stands in until the lobby's picture covers it.
  if (auto wall = partOf(clip, "lobbywall")) wall->setVisible(!backdropBitmap);
  if (auto top = partOf<rt::Clip>(clip, "countertop")) top->gotoAndStop(lobbyLookOf(gameObj).wallpaper);
}

void GiveOrderScreen::releaseBackdrop() { releasePicture(backdropBitmap); }

void GiveOrderScreen::attachScreen() {
  // The parent is checked so that a clip already on the stage is not added a second time.
  if (gameObj.gameStage && clip->parent() != gameObj.gameStage.get()) gameObj.gameStage->addChild(clip);
}

void GiveOrderScreen::activateScreen() {
  attachScreen();
  // The grill screen also clears the displays of the patties in the build station's current
  // burger, so this comes before that burger is moved onto the tray.
  if (gameObj.grillScreen) gameObj.grillScreen->removeAllBurgerHUDs();
  Burger* served = burger();
  if (served) {
    served->moveInto(clip->child<rt::DisplayObjectContainer>("burger_holder"), trayScale, trayX, trayY);
  }
  const Ticket* ticket = served ? served->attachedTicket : nullptr;
  // Without a ticket this is skipped and `currentCustomer` stays empty, as deactivateScreen() left
  // it. The else branch below deals with that.
  if (ticket && gameObj.customerManager) currentCustomer = gameObj.customerManager->getWaitingCustomer(ticket->customerType);

  // The flag may still be set from the previous order. Clearing it holds the bar still until
  // react() sets it again, so the meter does not give the result away early.
  shouldAnimateMeter = false;
  for (const char* name : {"tipjar", "tips", "starburst"}) {
    if (auto c = partOf<rt::Clip>(clip, name)) c->gotoAndStop(1);
  }
  // This comes before startPresentation() grades the order, so the jar still shows the tips from
  // before it. fillJar() sets the frame again once the coins have landed.
  adjustJarCoins();
  const bool dwight = !gameObj.userData || gameObj.userData->whichCharacter == "dwight";
  if (auto figure = partOf(clip, "dwight")) figure->setVisible(dwight);
  if (auto figure = partOf(clip, "loretta")) figure->setVisible(!dwight);

  switchToMusicOf(gameObj, StationId::giveOrder);
  if (currentCustomer) {
    currentCustomer->moveToReceiveOrder();
    startPresentation();
    if (gameObj.soundManager) drumrollSound = gameObj.soundManager->playSound("giveorder_drumroll.wav");
  } else {
    // Nobody to hand the burger to: nothing is graded, and the station is
    // left at once, which throws the burger away with its ticket, so that
    // the day can still end.
    Tracer::error("Give order: no waiting customer for ticket " +
                  std::to_string(ticket ? ticket->customerType : 0) + "; the order is thrown away.");
    isPresentingOrder = false;
    currentStep = RETURNING;
    if (auto bubbles = partOf<rt::Clip>(clip, "bubbles")) bubbles->gotoAndStop(1);
    requestLeave(gameObj.customerManager && gameObj.customerManager->outOfCustomers());
  }
  isActive = true;
  if (auto top = partOf<rt::Clip>(clip, "countertop")) top->gotoAndStop(lobbyLookOf(gameObj).wallpaper);
}

void GiveOrderScreen::deactivateScreen() {
  clip->removeFromParent();
  stopDrumroll();
  if (gameObj.buildScreen) gameObj.buildScreen->restoreAfterTray();
  // `currentCustomer` still holds a reference during this call, so the customer stays alive until
  // the reset on the next line.
  if (currentCustomer && gameObj.customerManager) gameObj.customerManager->deleteCustomer(currentCustomer.get());
  currentCustomer.reset();
  isPresentingOrder = false;
  currentStep = RETURNING;
  // Drops a request that was never passed on, which would otherwise send the player away on the
  // next visit.
  leaveTo_.clear();
  isActive = false;
  gameObj.runGarbageCollection();
}

void GiveOrderScreen::destroy() {
  // The destructor calls destroy() too, so a second call must do nothing.
  if (destroyed_) return;
  destroyed_ = true;
  for (const auto& ticket : prizeTickets) ticket->removeFromParent();
  prizeTickets.clear();
  releaseBackdrop();
  stopDrumroll();
  hat.remove();
  clip->removeFromParent();
  currentCustomer.reset();
  isActive = false;
}

// May be called repeatedly: react() normally ends the drumroll, and leaving the station or
// destroying it calls this again and finds no channel.
void GiveOrderScreen::stopDrumroll() {
  if (drumrollSound) drumrollSound->stop();
  drumrollSound.reset();
}

// ---- the presentation ----

double GiveOrderScreen::waitPercentForSeal(int seal) {
  // The seal shortens the steps. A value outside 1 to 3, such as 0 for no seal, gives the full
  // length.
  switch (seal) {
    case 1:
      return seal1WaitPercent;
    case 2:
      return seal2WaitPercent;
    case 3:
      return seal3WaitPercent;
    default:
      return seal0WaitPercent;
  }
}

// Rounds down to whole frames. With the gold factor 0.4 the look takes 70 * 0.4 = 28 and the
// reaction 45 * 0.4 = 18, while TIP_TOTAL stays at 60 whatever the factor. A step not listed here,
// such as RETURNING, gets 0.
int GiveOrderScreen::stepLength(const std::string& step, double factor) {
  double base = 0;
  if (step == LOOK) base = waitLookMax;
  if (step == BUBBLES) base = waitBubblesMax;
  if (step == REACT) base = waitReactMax;
  if (step == TIP) base = waitTipMax;
  if (step == TIP_TOTAL) return waitTipTotalMax;
  return static_cast<int>(std::floor(base * factor));
}

void GiveOrderScreen::startPresentation() {
  if (!currentCustomer) return;
  Customer& customer = *currentCustomer;
  isPresentingOrder = true;
  // Clears the verdict on the previous order before anything can read it.
  grade = GradeResult{};
  nextStep(LOOK);
  for (const char* worker : {"dwight", "loretta"}) {
    if (auto figure = partOf<rt::Clip>(clip, worker)) figure->gotoAndPlay("giveorder");
  }
  hat.showView("back");
  if (customer.clip) customer.clip->gotoAndPlay("look");
  customerName_.setText(customer.customerName);
  // Shows the stars as they were before this order. The change is applied and shown later, in
  // react().
  showAwardPanel();
  showSky();
  const int seal = gameObj.userData ? gameObj.userData->getCustomerSeal(customer.customerType) : 0;
  useWaitPercent = waitPercentForSeal(seal);
  // nextStep(LOOK) above still used the previous customer's speed factor, so the length is worked
  // out again now that this customer's seal is known.
  currentWaitMax = stepLength(LOOK, useWaitPercent);
  determineAccuracy();
  // Comes after grading, so gradeInput() has read the user's data before this visit is recorded.
  if (gameObj.userData) gameObj.userData->recordCustomerVisit(customer.customerType);
  if (gameObj.metrics) gameObj.metrics->trackCustomMetric("Order_Served", "Events", false);
}

// Needs `currentCustomer`, which startPresentation() has checked. Stars already held stand on
// frame 2 and the rest on frame 1: with three stars, stars 1 to 3 get frame 2 and stars 4 and 5
// get frame 1. react() uses frame 3 for a star won and frame 4 for stars lost.
void GiveOrderScreen::showAwardPanel() {
  const int number = currentCustomer->customerType;
  const int stars = gameObj.userData ? gameObj.userData->getCustomerStars(number) : 0;
  const int seal = gameObj.userData ? gameObj.userData->getCustomerSeal(number) : 0;
  for (int i = 1; i <= 5; ++i) {
    if (auto star = partOf<rt::Clip>(clip, "stars.star" + std::to_string(i))) star->gotoAndStop(i <= stars ? 2 : 1);
  }
  if (auto current = partOf<rt::Clip>(clip, "stars.currentseal")) {
    // The seal's number doubles as its frame, so 0 has to hide the clip instead.
    current->setVisible(seal > 0);
    if (seal > 0) current->gotoAndStop(seal);
  }
  for (const char* name : {"stars.award", "stars.ribbon"}) {
    if (auto c = partOf<rt::Clip>(clip, name)) c->gotoAndStop(1);
  }
}

void GiveOrderScreen::showSky() {
  auto sky = partOf<rt::Clip>(clip, "bg");
  if (!sky) return;
  const double clock = gameObj.controls ? gameObj.controls->gameplayTimer : 0;
  // The share of the day that has passed. A day length of zero counts as the start of the day and
  // avoids the division.
  const double f = gameObj.timePerDay > 0 ? clock / gameObj.timePerDay : 0;
  int frame = 1;
  // Sorted from late to early, because the first band that matches wins. A share of 0.7 fails 0.98
  // and 0.8, passes 0.65 and gets frame 5. The comparison is strict, so exactly 0.2 still shows
  // frame 1.
  const std::pair<double, int> bands[] = {{0.98, 7}, {0.8, 6}, {0.65, 5}, {0.5, 4}, {0.35, 3}, {0.2, 2}};
  for (const auto& [share, at] : bands) {
    if (f > share) {
      frame = at;
      break;
    }
  }
  sky->gotoAndStop(frame);
}

void GiveOrderScreen::updateScreen() {
  // Tickets fall before the meter moves, so a ticket awarded in this frame starts to fall in the
  // next one. Both go on whether or not an order is being presented.
  updatePrizeTickets();
  updateMeter();
  if (isPresentingOrder) {
    waitTimer += 1;
    // The comparison is strict, so a length of 70 means that the action runs on the 71st update.
    if (waitTimer > currentWaitMax) runStepAction();
  }
  if (!leaveTo_.empty() && gameObj.hud && !gameObj.hud->duringTransition()) {
    // The request is copied and cleared before the transition starts, so it is passed on once.
    // While the HUD is busy it stays pending and is tried again on the next frame.
    const std::string to = leaveTo_;
    leaveTo_.clear();
    gameObj.hud->startTransition(fromName(to));
  }
}

void GiveOrderScreen::nextStep(const std::string& step) {
  currentStep = step;
  waitTimer = 0;
  currentWaitMax = stepLength(step, useWaitPercent);
}

// What happens in a branch is the end of the step it names: when LOOK has run out, the bubbles are
// revealed and BUBBLES begins. RETURNING has no branch, so nothing follows it.
void GiveOrderScreen::runStepAction() {
  if (currentStep == LOOK) {
    if (auto bubbles = partOf<rt::Clip>(clip, "bubbles")) bubbles->gotoAndPlay("reveal");
    nextStep(BUBBLES);
  } else if (currentStep == BUBBLES) {
    react();
    nextStep(REACT);
  } else if (currentStep == REACT) {
    landCoins();
    nextStep(TIP);
  } else if (currentStep == TIP) {
    fillJar();
    nextStep(TIP_TOTAL);
  } else if (currentStep == TIP_TOTAL) {
    // The customer just served has not been deleted at this point; deactivateScreen() does that
    // later.
    finishGivingOrder(gameObj.customerManager && gameObj.customerManager->outOfCustomers());
  }
}

void GiveOrderScreen::react() {
  Customer& customer = *currentCustomer;
  if (customer.clip) customer.clip->gotoAndPlay(grade.customerReaction);
  // Stays at its defaults without user data. The star itself still moves then, since that depends
  // on `grade`, but no seal or ribbon is announced.
  StarOutcome outcome;
  if (gameObj.userData) {
    outcome = StarOutcome::apply(*gameObj.userData, gameObj.metrics, customer.customerType, grade.earnStarNumber,
                                 grade.loseStarNumber);
  }
  if (grade.earnStarNumber > 0) {
    if (auto star = partOf<rt::Clip>(clip, "stars.star" + std::to_string(grade.earnStarNumber))) star->gotoAndStop(3);
    playSound("getstar.wav");
    if (outcome.newSeal > 0) {
      if (auto fireworks = partOf<rt::Clip>(clip, "stars.fireworks")) fireworks->gotoAndPlay(2);
      if (auto seal = partOf<rt::Clip>(clip, "stars.award.seal")) seal->gotoAndStop(outcome.newSeal);
      if (auto award = partOf<rt::Clip>(clip, "stars.award")) award->gotoAndPlay(2);
    } else if (outcome.fifthStarAtGold) {
      if (auto fireworks = partOf<rt::Clip>(clip, "stars.fireworks")) fireworks->gotoAndPlay(2);
    }
  }
  if (grade.loseStarNumber > 0) {
    // A win touches a single star, but a loss marks every star from the first up to the number: 3
    // turns stars 1, 2 and 3 to frame 4.
    for (int i = 1; i <= grade.loseStarNumber; ++i) {
      if (auto star = partOf<rt::Clip>(clip, "stars.star" + std::to_string(i))) star->gotoAndStop(4);
    }
    playSound("grabtopping.wav");
  }
  if (outcome.ribbonEarned) {
    for (const char* name : {"stars.fireworks", "stars.ribbon"}) {
      if (auto c = partOf<rt::Clip>(clip, name)) c->gotoAndPlay(2);
    }
  }
  if (gameObj.challengeManager) {
    Burger* served = burger();
    const std::vector<std::string> names = served ? served->getToppingNames(customer.order) : std::vector<std::string>{};
    gameObj.challengeManager->recordServeOrder(customer.customerName, grade.waitScore, grade.grillScore,
                                               grade.buildScore, 0, grade.totalScore, names,
                                               gameObj.userData ? gameObj.userData->wearingHat : "visor");
  }
  // The reaction's name is both a frame label of the customer's clip and part of a sound file's
  // name, so a new reaction needs both.
  playSound("customer_" + grade.customerReaction + ".wav");
  stopDrumroll();
  // From here updateMeter() moves the bar towards the target by 0.025 a frame, so half of its
  // length takes about 20 frames. The flag stays set until the next activateScreen().
  shouldAnimateMeter = true;
}

// Frames 2 and 3 sound like one coin and frames from 4 up like several. A lower frame lands
// silently.
void GiveOrderScreen::landCoins() {
  if (auto tips = partOf<rt::Clip>(clip, "tips")) tips->gotoAndStop(grade.coinFrame);
  if (grade.coinFrame == 2 || grade.coinFrame == 3) playSound("singlecoin.wav");
  if (grade.coinFrame >= 4) playSound("multicoin.wav");
}

void GiveOrderScreen::fillJar() {
  adjustJarCoins();
  for (const char* name : {"tipjar", "starburst"}) {
    if (auto c = partOf<rt::Clip>(clip, name)) c->gotoAndPlay(2);
  }
  playSound("boing.wav");
}

void GiveOrderScreen::finishGivingOrder(bool endTheDay) {
  isPresentingOrder = false;
  currentStep = RETURNING;
  requestLeave(endTheDay);
}

// Only notes the destination; the move itself waits for updateScreen().
void GiveOrderScreen::requestLeave(bool endTheDay) { leaveTo_ = endTheDay ? "order" : "build"; }

}  // namespace varovaZadi
