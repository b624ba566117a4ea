#pragma once

namespace varovaZadi {

// The places of the day the head-up display fades between. Saves, scripts
// and sounds name them by text; `core/Stations` holds each one's name and
// object, and turns the one into the other at that edge.
enum class StationId {
  // Before the day's first switch.
  none,
  order,  // the lobby
  grill,
  build,
  drink,
  takeOrder,
  giveOrder,
  // Only ever a fade's target: its switch ends the day.
  ending,
};

}  // namespace varovaZadi
