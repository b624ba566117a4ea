#pragma once

namespace varovaZadi {

// The lobby's three lines; a customer belongs to one at a time. The order
// line queues for the counter, the leave line walks off to the right after
// ordering, and the wait line waits for the food.
enum class LobbyLine { Order, Leave, Wait };

// The names the game gives the lines: "orderline", "leaveline", "waitline".
constexpr const char* lobbyLineName(LobbyLine line) {
  switch (line) {
    case LobbyLine::Order: return "orderline";
    case LobbyLine::Leave: return "leaveline";
    case LobbyLine::Wait: break;
  }
  return "waitline";
}

}  // namespace varovaZadi
