#pragma once

#include <span>
#include <string_view>

#include "varovaZadi/data/StationId.h"

namespace varovaZadi {

class GameModule;
class OwnedField;
class Station;

// One station of the day: everything the day's build, loop and fade and the
// head-up display need to know of it. A new station is one row here and its
// field among the game module's day objects.
struct StationRow {
  StationId id;
  // The name saves, scripts and the tutorial use.
  const char* name;
  // The game module's field that holds it.
  OwnedField& (*field)(GameModule& game);
  Station* (*object)(const GameModule& game);
  // The music loop it switches to when shown; null when it leaves the music.
  const char* music;
  // Its button and the ring around it on the head-up display; null when it
  // has none (the counters are reached only by the day's own hand-overs).
  const char* button;
  const char* ring;
  // Its place in the day loop's order, first at 0.
  int updateRank;
};

// Every station, in the order the day builds them (and starts them: the
// lobby places its furniture before the counters draw it).
std::span<const StationRow> stationRows();
// The order the day loop updates them in: the counters first, then the
// lobby, then the kitchen.
std::span<const StationId> stationUpdateOrder();
// The row of a station; null for none and ending.
const StationRow* stationRow(StationId id);
// The station's object in the running day; null between days and for none
// and ending.
Station* stationIn(const GameModule& game, StationId id);

// The text of a station, and back ("none" and "ending" included); a text
// that names no station reads as none.
const char* toName(StationId id);
StationId fromName(std::string_view name);

}  // namespace varovaZadi
