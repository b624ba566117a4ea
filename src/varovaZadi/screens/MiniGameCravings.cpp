/*
 * Plays up to maxRounds rounds in which a customer walks in, tickets slide on and the player must
 * pick the right one. updateScreen() drives two parts, walkFigures() and slideTickets(); a
 * customer's arrival in the first creates the tickets that the second moves. The slides are chosen
 * by ticketsEntering, ticketsLeaving and lastTicketLeaving, which share ticketTweenTimer, so
 * whatever starts a slide must set the timer to 0. A click only starts the leaving slide; when
 * that ends, decideNextRound() brings the next customer or settles the prize and finishes. A wrong
 * pick ends the game.
 */
#include "varovaZadi/screens/MiniGameCravings.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "api/utils/Tracer.h"
#include "clips/customers/CustomerBuilder.h"
#include "clips/customers/CustomerSymbols.h"
#include "clips/minigames/CravingsSymbols.h"
#include "clips/tickets/TicketSymbols.h"
#include "runtime/display/SymbolLibrary.h"
#include "runtime/display/TextField.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/data/CustomerData.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/models/MiniGameLevel.h"
#include "varovaZadi/models/Ticket.h"
#include "varovaZadi/utils/PartOf.h"

namespace varovaZadi {

using api::Tracer;
using CravingsRules::easeOut;

namespace {

std::string lightName(int round) { return "light" + std::to_string(round); }

}  // namespace

MiniGameCravings::MiniGameCravings(MiniGameHost& host, rt::ContainerPtr holder)
    : MiniGame(host, std::move(holder), MiniGame::TYPE_CRAVINGS), listeners_(this) {
  setupScreen();
}

MiniGameCravings::~MiniGameCravings() { destroy(); }

void MiniGameCravings::playSound(const std::string& name) {
  GameModule& game = screen.gameModule();
  if (game.soundManager) game.soundManager->playSound(name);
}

void MiniGameCravings::playHost(const std::string& label) {
  if (auto magnifo = partOf<rt::Clip>(clip, "magnifo")) magnifo->gotoAndPlay(label);
}

rt::ClipPtr MiniGameCravings::figureFor(int customer) const {
  const GameModule& game = screen.gameModule();
  if (!game.customerData) return nullptr;
  rt::ClipPtr figure = buildCustomerFigure(game.customerData->getCustomerClipName(customer));
  if (figure) {
    figure->setScale(art::cravings::FIGURE_SCALE);
    figure->setPosition(art::cravings::FIGURE_X, art::cravings::FIGURE_Y);
  }
  return figure;
}

// Takes the pointer by reference, so the member itself is empty afterwards, even if clearing
// threw. destroy() relies on this when it runs in the destructor, where an escaping exception
// would end the program.
void MiniGameCravings::takeDown(rt::ClipPtr& figure) {
  if (!figure) return;
  try {
    clearCustomer(*figure, Undress::Silent);
    figure->removeFromParent();
  } catch (...) {
    // Taking a figure down must never keep the game's clip up.
  }
  figure.reset();
}

void MiniGameCravings::setupScreen() {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  // The symbols are registered before use: showGameClip() creates the game's clip from this
  // library, and createTickets() later its tickets.
  registerCustomerSymbols(library);
  registerTicketSymbols(library);
  registerCravingsSymbols(library);
  showGameClip(SYMBOL, TITLE);
  decideDifficulty();
  playHost("stand");
  if (auto talk = partOf(clip, "talktext")) talk->setVisible(false);
  setLights();
  createNewCustomer();
}

// Builds the lineup by drawing without replacement, as each pick is erased from the pool. A pool
// of 7 and a draw of 0.5 give floor(3.5) = 3, the fourth entry; min keeps a draw of 1 from running
// past the end. A short pool leaves a short lineup, which only logs an error here and ends the
// game sooner.
void MiniGameCravings::decideDifficulty() {
  whichDifficulty = varovaZadi::decideDifficulty(type, prizesOwned(), 0);
  UserData* user = screen.gameModule().userData.get();
  std::vector<int> pool = user ? user->getCustomerPool(maxRounds, true) : std::vector<int>{};
  while (static_cast<int>(customerLineup.size()) < maxRounds && !pool.empty()) {
    const auto place = std::min(pool.size() - 1, static_cast<size_t>(std::floor(draw() * static_cast<double>(pool.size()))));
    customerLineup.push_back(pool[place]);
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(place));
  }
  if (customerLineup.size() < static_cast<size_t>(maxRounds)) {
    Tracer::error("Not enough regulars for the cravings game: " + std::to_string(customerLineup.size()));
  }
}

void MiniGameCravings::setLights() {
  for (int round = 1; round <= maxRounds; ++round) {
    // The wins are rounds 1 to roundsWon without gaps, because a wrong pick ends the game. After 2
    // wins, lights 1 and 2 are on frame 2 and the rest on frame 1.
    if (auto light = partOf<rt::Clip>(clip, lightName(round))) light->gotoAndStop(round <= roundsWon ? 2 : 1);
  }
}

// whichRound counts from 1, so one is taken off for the index. The last round's figure moves to
// previousholder before customerholder jumps to the right, so it can walk out from the centre
// while the new one walks in. With an empty lineup this returns at once, and updateScreen() ends
// the visit.
void MiniGameCravings::createNewCustomer() {
  if (whichRound > static_cast<int>(customerLineup.size())) return;
  const int customer = customerLineup[static_cast<size_t>(whichRound - 1)];
  takeDown(previousCustomer);
  auto previousHolder = partOf<rt::DisplayObjectContainer>(clip, "previousholder");
  auto customerHolder = partOf<rt::DisplayObjectContainer>(clip, "customerholder");
  if (currentCustomer) {
    previousCustomer = std::move(currentCustomer);
    if (previousHolder) {
      previousHolder->addChild(previousCustomer);
      previousHolder->setX(centerScreen);
    }
    previousCustomer->gotoAndPlay("walk");
  }
  currentCustomer = figureFor(customer);
  if (customerHolder) {
    if (currentCustomer) customerHolder->addChild(currentCustomer);
    customerHolder->setX(offScreenRight);
  }
  if (currentCustomer) currentCustomer->gotoAndPlay("walk");
  customerArrived = false;
  if (auto name = partOf<rt::TextField>(clip, "talktext.customername_txt"); name && screen.gameModule().customerData) {
    name->setText(screen.gameModule().customerData->getCustomerName(customer));
  }
  if (auto talk = partOf(clip, "talktext")) talk->setVisible(false);
  playHost("okaytostand");
}

void MiniGameCravings::updateScreen() {
  if (!clip) return;
  if (customerLineup.empty()) {
    // No regular to come: the visit must still end, with nothing won.
    checkSuccess();
    finish();
    return;
  }
  // Walking comes first, so tickets made on arrival take their first sliding step in the same
  // frame.
  walkFigures();
  slideTickets();
}

void MiniGameCravings::walkFigures() {
  if (auto previous = partOf(clip, "previousholder"); previous && previousCustomer && previous->x() > offScreenLeft) {
    previous->setX(previous->x() - walkSpeed);
    if (previous->x() <= offScreenLeft) {
      previousCustomer->stop();
      // Off the stage, but a wide window would still show it standing there.
      previousCustomer->setVisible(false);
    }
  }
  auto holder = partOf(clip, "customerholder");
  if (!holder || customerArrived || holder->x() <= centerScreen) return;
  holder->setX(holder->x() - walkSpeed);
  if (holder->x() > centerScreen) return;
  // The last step may overshoot, so the holder is set exactly: with 5 points left, a walkSpeed of
  // 8 would leave it 3 past the centre.
  holder->setX(centerScreen);
  customerArrived = true;
  if (currentCustomer) currentCustomer->gotoAndPlay("stand");
  createTickets();
  playHost("talk");
  if (auto talk = partOf(clip, "talktext")) talk->setVisible(true);
}

// Advances one slide per frame, the first flag found set winning. easeOut is given the elapsed
// frames, the start x, the distance to cover and the length, so ticketPositions holds start places
// and not current ones.
void MiniGameCravings::slideTickets() {
  if (ticketsEntering) {
    if (ticketTweenTimer < ticketTweenMax) {
      ++ticketTweenTimer;
      for (size_t i = 0; i < tickets.size(); ++i) {
        tickets[i]->setX(easeOut(ticketTweenTimer, ticketPositions[i], -ticketOffscreenPad, ticketTweenMax));
      }
    }
    if (ticketTweenTimer >= ticketTweenMax) {
      ticketsEntering = false;
      canClick = true;
    }
  } else if (ticketsLeaving) {
    if (ticketTweenTimer < ticketTweenOutMax) {
      ++ticketTweenTimer;
      for (size_t i = 0; i < tickets.size(); ++i) {
        if (static_cast<int>(i) == whichTicketIsCorrect) {
          // The min calls hold each ticket at the end of its own slide while the phase runs on to
          // ticketTweenOutMax.
          tickets[i]->setX(easeOut(std::min(ticketTweenTimer, correctTweenMax), ticketPositions[i], correctTicketDistToCenter,
                                   correctTweenMax));
        } else {
          tickets[i]->setX(easeOut(std::min(ticketTweenTimer, ticketTweenMax), ticketPositions[i], -ticketOffscreenPad,
                                   ticketTweenMax));
        }
      }
    }
    if (ticketTweenTimer >= ticketTweenOutMax) {
      // The flag drops before decideNextRound(), which may start the last slide with the timer at
      // 0. The picked ticket's x is saved first, as the start of that slide.
      ticketsLeaving = false;
      if (choseWhichTicket >= 0 && choseWhichTicket < static_cast<int>(tickets.size())) {
        ticketPositions[static_cast<size_t>(choseWhichTicket)] = tickets[static_cast<size_t>(choseWhichTicket)]->x();
      }
      decideNextRound();
    }
  } else if (lastTicketLeaving) {
    // createTickets() sets the choice to -1, and this check keeps that from being used as an
    // index.
    const bool picked = choseWhichTicket >= 0 && choseWhichTicket < static_cast<int>(tickets.size());
    if (ticketTweenTimer < ticketTweenMax) {
      ++ticketTweenTimer;
      if (picked) {
        const auto i = static_cast<size_t>(choseWhichTicket);
        tickets[i]->setX(easeOut(ticketTweenTimer, ticketPositions[i], -ticketOffscreenPad, ticketTweenMax));
      }
    }
    if (ticketTweenTimer >= ticketTweenMax) lastTicketLeaving = false;
  }
}

CravingsOrderInput MiniGameCravings::orderInput(int customer) const {
  GameModule& game = screen.gameModule();
  CravingsOrderInput input;
  input.level = whichDifficulty;
  input.customer = customer;
  if (game.customerData) {
    input.right = game.customerData->getCustomerOrder(customer);
    input.full = game.customerData->getCustomerCompleteOrder(customer);
  }
  if (const UserData* user = game.userData.get()) {
    input.rank = user->getRank();
    for (std::string_view tag : CravingsOrders::toppingOrder()) {
      if (user->hasTopping(std::string(tag))) input.unlocked.emplace_back(tag);
    }
  }
  return input;
}

void MiniGameCravings::createTickets() {
  const int customer = customerLineup[static_cast<size_t>(whichRound - 1)];
  const CravingsRound round = CravingsRules::roundFor(whichDifficulty, whichRound);
  CravingsOrders maker(orderInput(customer));
  const CravingsTickets made = maker.createTickets(round.tickets, round.offset);
  clearTickets();
  const int count = static_cast<int>(made.orders.size());
  auto holder = partOf<rt::DisplayObjectContainer>(clip, "holder");
  for (int place = 0; place < count; ++place) {
    rt::ClipPtr ticket = rt::SymbolLibrary::shared().createClip("ticketMC");
    // An empty clip keeps place, tickets and ticketPositions in step when the symbol can't be
    // created.
    if (!ticket) ticket = std::make_shared<rt::Clip>();
    ticket->setName("ticket" + std::to_string(place));
    // Rows start hidden and drawTicketDetails() shows the filled ones, so a short order leaves the
    // rest blank. It ignores entries from row LINES on.
    for (int row = 0; row < Ticket::LINES; ++row) {
      if (auto line = ticket->getChildByName("topping" + std::to_string(row))) line->setVisible(false);
    }
    if (auto number = ticket->child<rt::TextField>("number_txt")) number->setText("0" + std::to_string(whichRound));
    ticket->setScale(ticketScale);
    ticket->setY(ticketY);
    ticket->setButtonMode(true);
    ticket->setUseHandCursor(true);
    ticket->setMouseChildren(false);
    listeners_.on(ticket, rt::events::kMouseDown, [this, place] { clickTicket(place); });
    const OrderList& order = made.orders[static_cast<size_t>(place)];
    for (size_t row = 0; row < order.size(); ++row) drawTicketDetails(ticket, static_cast<int>(row), order[row]);
    // A ticket starts one pad to the right of its place, because the entering slide covers
    // -ticketOffscreenPad and so ends at ticketX.
    const double x = CravingsRules::ticketX(count, place) + ticketOffscreenPad;
    ticket->setX(x);
    ticketPositions.push_back(x);
    tickets.push_back(ticket);
    if (holder) holder->addChild(ticket);
  }
  whichTicketIsCorrect = made.correct;
  choseWhichTicket = -1;
  ticketTweenTimer = 0;
  ticketsEntering = true;
  // Clicks wait until slideTickets() has finished the entering slide, so the positions read by
  // clickTicket() are resting ones.
  canClick = false;
  playSound("trayslide.wav");
}

void MiniGameCravings::drawTicketDetails(const rt::ClipPtr& ticket, int whichIndex, const OrderEntry& entry) {
  if (!ticket || whichIndex < 0 || whichIndex >= Ticket::LINES) return;
  auto row = ticket->child<rt::Clip>("topping" + std::to_string(whichIndex));
  if (!row) return;
  row->setVisible(true);
  row->gotoAndStop(entry.tag);
  if (auto extras = row->child<rt::Clip>("extras")) extras->gotoAndStop(entry.tag);
  if (auto clock = row->child<rt::Clip>("clock")) {
    clock->setVisible(entry.isPatty());
    if (entry.isPatty()) Ticket::drawTicketClock(clock, *entry.cookLevel);
  }
}

void MiniGameCravings::clearTickets() {
  for (const rt::ClipPtr& ticket : tickets) {
    // Each listener carries a place index, which would mean a different ticket if it outlived this
    // list.
    listeners_.off(ticket);
    ticket->removeFromParent();
  }
  tickets.clear();
  ticketPositions.clear();
}

void MiniGameCravings::clickTicket(int place) {
  if (!canClick || place < 0 || place >= static_cast<int>(tickets.size())) return;
  canClick = false;
  choseWhichTicket = place;
  if (auto talk = partOf(clip, "talktext")) talk->setVisible(false);
  playSound("grabticket.wav");
  auto light = partOf<rt::Clip>(clip, lightName(whichRound));
  if (place == whichTicketIsCorrect) {
    if (light) light->gotoAndStop(2);
    if (currentCustomer) currentCustomer->gotoAndPlay("happy");
    playHost(whichRound >= maxRounds ? "win" : "okay");
    ++roundsWon;
    playSound(roundsWon >= maxRounds ? "customer_happy.wav" : "getstar.wav");
  } else {
    if (light) light->gotoAndStop(3);
    if (currentCustomer) currentCustomer->gotoAndPlay("pissed");
    playHost("lose");
    playSound("customer_pissed.wav");
  }
  const rt::ClipPtr& right = tickets[static_cast<size_t>(whichTicketIsCorrect)];
  if (auto holder = partOf<rt::DisplayObjectContainer>(clip, "holder")) holder->addChild(right);
  // The tickets now rest away from their old starts, so their present x becomes the start of the
  // next slide.
  for (size_t i = 0; i < tickets.size(); ++i) ticketPositions[i] = tickets[i]->x();
  // A signed distance: a ticket 120 left of the centre gets 120, one 120 right of it gets -120.
  correctTicketDistToCenter = CravingsRules::STAGE_CENTRE - right->x();
  ticketTweenTimer = 0;
  ticketsLeaving = true;
}

void MiniGameCravings::decideNextRound() {
  const bool rightPick = choseWhichTicket == whichTicketIsCorrect;
  // The lineup's length, not maxRounds, decides whether another round follows. With a lineup
  // shorter than maxRounds, even right picks throughout leave roundsWon below it and pay by
  // tipsFor() instead of the top prize.
  if (rightPick && whichRound < static_cast<int>(customerLineup.size())) {
    ++whichRound;
    ticketTweenTimer = 0;
    lastTicketLeaving = true;
    setLights();
    createNewCustomer();
    return;
  }
  checkSuccess();
  if (roundsWon >= maxRounds) playHost("wintostand");
  finish();
}

// Must run before finish(), which passes skuToWin and amountToWin on. Without tips the sku is
// empty.
void MiniGameCravings::checkSuccess() {
  if (roundsWon >= maxRounds) {
    awardTopPrize();
    return;
  }
  const int cents = CravingsRules::tipsFor(roundsWon);
  skuToWin = cents > 0 ? "tips" : "";
  amountToWin = cents;
}

// The base call comes last because it releases the clip that the holders are looked up in.
// tornDown_ lets the destructor call this again after the host already has.
void MiniGameCravings::destroy() {
  if (tornDown_) return;
  tornDown_ = true;
  try {
    clearTickets();
  } catch (...) {
    // The game's clip comes down whatever its tickets do.
  }
  takeDown(currentCustomer);
  takeDown(previousCustomer);
  listeners_.clear();
  MiniGame::destroy();
}

}  // namespace varovaZadi
