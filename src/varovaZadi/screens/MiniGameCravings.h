#pragma once

#include <vector>

#include "runtime/display/Clip.h"
#include "varovaZadi/data/CustomerOrder.h"
#include "varovaZadi/models/CravingsOrders.h"
#include "varovaZadi/screens/MiniGame.h"
#include "varovaZadi/screens/ScreenListeners.h"

namespace varovaZadi {

// The cravings game: five regulars come to the counter one after another,
// and for each a few order tickets slide in; the player picks the one with
// the customer's favourite order as it would be served today. A wrong pick
// ends the game; five right picks win the next furniture prize, fewer pay
// tips.
class MiniGameCravings : public MiniGame {
 public:
  static constexpr const char* TITLE = "Rozirezi Videzero";
  static constexpr const char* SYMBOL = "minigameCravingsMC";
  static constexpr int maxRounds = CravingsRules::MAX_ROUNDS;
  static constexpr int ticketTweenMax = 30;
  static constexpr int ticketTweenOutMax = 60;
  static constexpr int correctTweenMax = 15;
  static constexpr double ticketOffscreenPad = CravingsRules::TICKET_SLIDE;
  static constexpr double offScreenRight = 690;
  static constexpr double offScreenLeft = -90;
  static constexpr double centerScreen = 280;
  static constexpr double walkSpeed = 8;
  static constexpr double ticketScale = 0.65;
  static constexpr double ticketY = 90;

  MiniGameCravings(MiniGameHost& screen, rt::ContainerPtr container);
  ~MiniGameCravings() override;

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void decideDifficulty();
  void createNewCustomer();
  void createTickets();
  void clearTickets();
  // Shows order entry `entry` in row `whichIndex` of the ticket.
  static void drawTicketDetails(const rt::ClipPtr& ticket, int whichIndex, const OrderEntry& entry);
  // A press on the ticket at `place`, left to right.
  void clickTicket(int place);
  void decideNextRound();
  void checkSuccess();
  // What the wrong tickets of the customer at the counter are made from.
  CravingsOrderInput orderInput(int customer) const;

  int whichRound = 1;
  int roundsWon = 0;
  std::vector<int> customerLineup;
  std::vector<rt::ClipPtr> tickets;
  std::vector<double> ticketPositions;
  int whichTicketIsCorrect = -1;
  int choseWhichTicket = -1;
  rt::ClipPtr currentCustomer;
  rt::ClipPtr previousCustomer;
  bool canClick = false;
  bool ticketsEntering = false;
  bool ticketsLeaving = false;
  bool lastTicketLeaving = false;
  int ticketTweenTimer = 0;
  double correctTicketDistToCenter = 0;
  // The customer at the counter has reached it and shown the tickets.
  bool customerArrived = false;

 private:
  void walkFigures();
  void slideTickets();
  void setLights();
  void playHost(const std::string& label);
  void playSound(const std::string& name);
  rt::ClipPtr figureFor(int customer) const;
  void takeDown(rt::ClipPtr& figure);

  ScreenListeners listeners_;
  bool tornDown_ = false;
};

}  // namespace varovaZadi
