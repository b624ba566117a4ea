/*
 * Numbers order tickets and retires them. addTicket moves the hanging ticket to the line and hangs
 * the new one; removeTicket and destroy take tickets off the list, tear them down and pass the
 * keeper's reference to the stage for later release.
 */
#include "varovaZadi/managers/TicketManager.h"

#include <algorithm>

#include "runtime/display/Stage.h"
#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/models/Ticket.h"

namespace varovaZadi {

TicketManager::TicketManager(GameModule& game) : gameObj(game) {}

TicketManager::~TicketManager() = default;

std::shared_ptr<Ticket> TicketManager::addTicket(int customerType) {
  if (destroyed_) return nullptr;
  if (hangerTicket) hangerTicket->moveToLine();
  ticketNumber += 1;
  auto ticket = std::make_shared<Ticket>(gameObj, customerType, ticketNumber);
  tickets.push_back(ticket);
  hangerTicket = ticket.get();
  return ticket;
}

void TicketManager::removeTicket(const Ticket* ticket) {
  auto it = std::find_if(tickets.begin(), tickets.end(), [ticket](const auto& t) { return t.get() == ticket; });
  if (it == tickets.end()) return;
  if (hangerTicket == ticket) hangerTicket = nullptr;
  // Erasing drops the list's reference, so this one keeps the ticket alive for destroy.
  std::shared_ptr<Ticket> leaving = *it;
  tickets.erase(it);
  leaving->destroy();
  keepToEndOfTick(std::move(leaving));
}

void TicketManager::destroy() {
  destroyed_ = true;
  hangerTicket = nullptr;
  std::vector<std::shared_ptr<Ticket>> all;
  // Emptying the list first means a removeTicket call made during a ticket's destroy finds nothing
  // and leaves this loop's vector alone.
  all.swap(tickets);
  for (auto& ticket : all) {
    ticket->destroy();
    keepToEndOfTick(std::move(ticket));
  }
}

void TicketManager::keepToEndOfTick(std::shared_ptr<Ticket> ticket) {
  // Whoever asked may be running inside one of the ticket's own handlers.
  if (rt::Stage* stage = gameObj.gameHost()) stage->deferRelease(std::move(ticket));
}

}  // namespace varovaZadi
