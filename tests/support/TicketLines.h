#pragma once

#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "varovaZadi/models/Ticket.h"

namespace testsupport {

// What a ticket shows written on it so far, bottom line first: the item of
// each line in sight. A finished ticket shows its lines in its picture only.
inline std::vector<std::string> shownLines(const varovaZadi::Ticket& ticket) {
  std::vector<std::string> items;
  for (int i = 0; i < varovaZadi::Ticket::LINES; ++i) {
    auto line = ticket.clip->child<rt::Clip>("topping" + std::to_string(i));
    if (!line || !line->visible()) break;
    items.push_back(line->currentLabel());
  }
  return items;
}

// The items the lines of a ticket stand on, written or not: for a finished
// ticket, what its picture was drawn from.
inline std::vector<std::string> lineItems(const varovaZadi::Ticket& ticket, size_t count) {
  std::vector<std::string> items;
  for (size_t i = 0; i < count && i < varovaZadi::Ticket::LINES; ++i) {
    auto line = ticket.clip->child<rt::Clip>("topping" + std::to_string(i));
    items.push_back(line ? line->currentLabel() : "");
  }
  return items;
}

}  // namespace testsupport
