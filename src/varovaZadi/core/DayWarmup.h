#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "varovaZadi/screens/CounterBackdrop.h"

namespace varovaZadi {

class GameModule;

// What the day's first frame would otherwise make all at once, made a piece
// a tick while the start-of-day animation plays, so that no frame carries
// more than its share: the lobby's symbols, the lobby's pictures and the
// counter's backdrop, which the day's start then only puts up. Nothing here
// changes what the game does or shows, only when the drawing is done.
class DayWarmup {
 public:
  explicit DayWarmup(GameModule& game);
  DayWarmup(const DayWarmup&) = delete;
  DayWarmup& operator=(const DayWarmup&) = delete;

  // One piece of the work before the day; false once it is all done.
  bool beforeDay();

  const CounterBackdropAhead& counterBackdrop() const { return counter_; }

 private:
  GameModule& game_;
  std::vector<std::string> symbols_;
  size_t symbol_ = 0;
  size_t station_ = 0;
  CounterBackdropAhead counter_;
};

}  // namespace varovaZadi
