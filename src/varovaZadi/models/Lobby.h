#pragma once

#include <string>
#include <vector>

#include "runtime/display/Clip.h"
#include "varovaZadi/models/LobbyLayout.h"

namespace varovaZadi {

class FurnitureItem;

// What the customers, their manager and the lobby's furniture need of the
// lobby. Its clip holds the figures of the three lines in
// `orderline_holder`, `leaveline_holder` and `waitline_holder`, and takes a
// figure at an arcade onto a floor layer; the layout says where the lines
// stand; the placed furniture is what waiting customers find to do.
class Lobby {
 public:
  virtual ~Lobby() = default;

  virtual rt::ClipPtr lobbyClip() const = 0;
  virtual LobbyLayout lineLayout() const = 0;
  // Today's placed pieces, in the order they were placed.
  virtual std::vector<FurnitureItem*> placedFurniture() const = 0;

  // The next customer of the lineup comes in; `lastOfDay` when nobody
  // follows it.
  virtual void customerComing(bool lastOfDay) = 0;
  // The front of the order line stands at the counter, ready to order.
  virtual void customerAtCounter(bool isCloser) = 0;
  // Silences a music item for the day, or lets it play again.
  virtual void toggleMusicMute(const std::string& tag) = 0;
};

}  // namespace varovaZadi
