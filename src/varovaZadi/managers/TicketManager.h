#pragma once

namespace varovaZadi {

class GameModule;

// Stands in for the ticket manager until the tickets are built: no ticket
// is ever open.
class TicketManager {
 public:
  explicit TicketManager(GameModule& game) : gameObj(game) {}
  int openTicketCount() const { return 0; }
  void destroy() {}

  GameModule& gameObj;
};

}  // namespace varovaZadi
