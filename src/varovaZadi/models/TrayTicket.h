#pragma once

#include "runtime/display/Clip.h"

namespace varovaZadi {

// What the burger and the give-order station need of the order ticket
// dropped on the burger's tray. The order ticket (`Ticket`) provides it:
// the number printed on it, the customer who ordered, its picture, and its
// teardown, which its keeper (`TicketManager::removeTicket`) runs.
//
// The drop, done by the ticket: a ticket released over the tray asks
// `Burger::canTakeTicket()`; when it may, it calls `Burger::reserveTray`
// with itself at once, before it glides into `Burger::trayClip`, and when
// the glide ends it calls `Burger::attachTicket` and then
// `Burger::startDeliveringTray`. A ticket that may not goes to the rail.
class TrayTicket {
 public:
  TrayTicket() = default;
  virtual ~TrayTicket() = default;
  TrayTicket(const TrayTicket&) = delete;
  TrayTicket& operator=(const TrayTicket&) = delete;

  virtual void destroy() = 0;

  int ticketNumber = 0;
  // The number of the customer who ordered.
  int customerType = 0;
  rt::ClipPtr clip;
};

}  // namespace varovaZadi
