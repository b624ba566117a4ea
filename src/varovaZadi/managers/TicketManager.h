#pragma once

#include <memory>
#include <vector>

namespace varovaZadi {

class GameModule;
class Ticket;

// The day's keeper of order tickets: it numbers them from 1 each day, keeps
// every live ticket in the order they were made, and knows which one hangs
// on the hanger. The day cannot end while it holds a ticket, so a ticket
// leaves only with its burger after the hand-over, or when the day is torn
// down.
class TicketManager {
 public:
  explicit TicketManager(GameModule& game);
  ~TicketManager();
  TicketManager(const TicketManager&) = delete;
  TicketManager& operator=(const TicketManager&) = delete;

  // A new ticket for the customer, numbered next, on the hanger; the ticket
  // hanging there goes to the rail. None once the keeper is torn down.
  std::shared_ptr<Ticket> addTicket(int customerType);
  // Destroys the ticket and forgets it; nothing for one it does not keep.
  void removeTicket(const Ticket* ticket);
  bool outOfTickets() const { return tickets.empty(); }
  int openTicketCount() const { return static_cast<int>(tickets.size()); }
  // Destroys every live ticket; from then on the keeper keeps none.
  void destroy();

  GameModule& gameObj;
  Ticket* hangerTicket = nullptr;
  int ticketNumber = 0;
  std::vector<std::shared_ptr<Ticket>> tickets;

 private:
  void keepToEndOfTick(std::shared_ptr<Ticket> ticket);
  bool destroyed_ = false;
};

}  // namespace varovaZadi
