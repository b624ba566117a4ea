#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "varovaZadi/models/TrayTicket.h"

namespace varovaZadi {

class GameModule;

// Stands in for the ticket manager until the tickets are built: it keeps
// whatever tickets it is given (none in play yet) and removes them as the
// real keeper does.
class TicketManager {
 public:
  explicit TicketManager(GameModule& game) : gameObj(game) {}
  int openTicketCount() const { return static_cast<int>(tickets.size()); }
  bool outOfTickets() const { return tickets.empty(); }
  // Destroys the ticket and forgets it; nothing for a ticket it does not keep.
  void removeTicket(TrayTicket* ticket) {
    auto it = std::find_if(tickets.begin(), tickets.end(), [ticket](const auto& t) { return t.get() == ticket; });
    if (it == tickets.end()) return;
    std::shared_ptr<TrayTicket> kept = *it;
    tickets.erase(it);
    kept->destroy();
  }
  void destroy() {
    std::vector<std::shared_ptr<TrayTicket>> all;
    all.swap(tickets);
    for (const auto& t : all) t->destroy();
  }

  GameModule& gameObj;
  std::vector<std::shared_ptr<TrayTicket>> tickets;
};

}  // namespace varovaZadi
