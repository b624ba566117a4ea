#pragma once

#include "varovaZadi/models/LobbyLine.h"

namespace varovaZadi {

// Where the lobby's lines stand, in lobby points. Slot n of the order or the
// wait line is at its x + n * spacing, at its y; the leave line starts at its
// x and walks off to `offScreenX`, the edge where customers come and go.
struct LobbyLayout {
  struct Line {
    double x = 0;
    double y = 0;
    double scale = 1;
  };

  Line order;
  Line leave;
  Line wait;
  double spacing = 0;
  double offScreenX = 0;

  const Line& of(LobbyLine line) const {
    switch (line) {
      case LobbyLine::Order: return order;
      case LobbyLine::Leave: return leave;
      case LobbyLine::Wait: break;
    }
    return wait;
  }
  double slotX(LobbyLine line, double place) const { return of(line).x + spacing * place; }
};

}  // namespace varovaZadi
