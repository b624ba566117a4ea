/*
 * Keeps one constant table of the day's stations and answers lookups from it by id, by name and by
 * running game. A row stores two small functions that reach the station's field in whichever game
 * they are given, so the table itself holds no game state. The day loop's order is worked out from
 * the rows at compile time. The ids none and ending have no row, so the lookups treat them apart.
 */
#include "varovaZadi/core/Stations.h"

#include <algorithm>
#include <array>

#include "varovaZadi/core/GameModule.h"
#include "varovaZadi/core/GameModuleParts.h"

namespace varovaZadi {

namespace {

using Objects = GameModuleObjects<GameModule>;

// The field is a template argument, so each station gets its own plain function, whose address
// fits a constant row.
template <auto Field>
OwnedField& fieldOf(GameModule& game) {
  return game.*Field;
}

template <auto Field>
Station* objectOf(const GameModule& game) {
  return (game.*Field).get();
}

template <auto Field>
constexpr StationRow row(StationId id, const char* name, const char* music, const char* button, const char* ring,
                         int updateRank) {
  return {id, name, &fieldOf<Field>, &objectOf<Field>, music, button, ring, updateRank};
}

// In the order the day builds them; the last column is the day loop's order.
constexpr std::array ROWS = {
    row<&Objects::orderScreen>(StationId::order, "order", "order", "order_btn", "order_ring", 2),
    row<&Objects::grillScreen>(StationId::grill, "grill", "grill", "grill_btn", "grill_ring", 4),
    row<&Objects::buildScreen>(StationId::build, "build", "build", "build_btn", "build_ring", 3),
    row<&Objects::drinkScreen>(StationId::drink, "drink", "other", "drink_btn", "drink_ring", 5),
    row<&Objects::takeOrderScreen>(StationId::takeOrder, "takeOrder", "order", nullptr, nullptr, 0),
    row<&Objects::giveOrderScreen>(StationId::giveOrder, "giveOrder", "none", nullptr, nullptr, 1),
};

// Sorting by rank turns the build order into takeOrder, giveOrder, order, build, grill, drink, for
// ranks 0 to 5.
constexpr std::array<StationId, ROWS.size()> UPDATE_ORDER = [] {
  std::array<StationRow, ROWS.size()> byRank = ROWS;
  std::sort(byRank.begin(), byRank.end(),
            [](const StationRow& a, const StationRow& b) { return a.updateRank < b.updateRank; });
  std::array<StationId, ROWS.size()> ids{};
  for (size_t i = 0; i < ids.size(); ++i) ids[i] = byRank[i].id;
  return ids;
}();

}  // namespace

std::span<const StationRow> stationRows() { return ROWS; }

std::span<const StationId> stationUpdateOrder() { return UPDATE_ORDER; }

const StationRow* stationRow(StationId id) {
  for (const StationRow& r : ROWS) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

Station* stationIn(const GameModule& game, StationId id) {
  const StationRow* r = stationRow(id);
  // Null has two causes: the id has no row, or the station's field is empty.
  return r ? r->object(game) : nullptr;
}

const char* toName(StationId id) {
  if (const StationRow* r = stationRow(id)) return r->name;
  return id == StationId::ending ? "ending" : "none";
}

StationId fromName(std::string_view name) {
  for (const StationRow& r : ROWS) {
    if (name == r.name) return r.id;
  }
  // Unknown text reads as none, so a caller cannot tell it from the text "none".
  return name == "ending" ? StationId::ending : StationId::none;
}

}  // namespace varovaZadi
