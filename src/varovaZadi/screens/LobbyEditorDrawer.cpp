/*
 * Runs the drawer's slide as a small state machine: open and close only choose a direction, and
 * repeated calls to step move y_ and settle the state.
 */
#include "varovaZadi/screens/LobbyEditorDrawer.h"

#include <algorithm>
#include <cmath>

namespace varovaZadi {

bool LobbyEditorDrawer::open() {
  if (state_ == State::open || state_ == State::opening) return false;
  state_ = State::opening;
  return true;
}

bool LobbyEditorDrawer::close() {
  if (state_ != State::open && state_ != State::opening) return false;
  state_ = State::closing;
  return true;
}

void LobbyEditorDrawer::step() {
  if (state_ != State::opening && state_ != State::closing) return;
  const double target = state_ == State::opening ? OPEN_Y : CLOSED_Y;
  const double gap = target - y_;
  if (std::abs(gap) <= 1) {
    y_ = target;
    state_ = state_ == State::opening ? State::open : State::closed;
    return;
  }
  // Opening from 480 gives 360, then 270: steps shrink with the gap, so the check above has to
  // finish the slide.
  y_ += gap / invOpenSpeed;
}

int LobbyEditorDrawer::pageCount(int entries) {
  // Rounds up: 12 entries give one page, 13 give two.
  return std::max(1, (entries + PANELS_PER_SET - 1) / PANELS_PER_SET);
}

int LobbyEditorDrawer::heldPage(int page, int entries) { return std::clamp(page, 1, pageCount(entries)); }

}  // namespace varovaZadi
