/*
 * Works out who marches in the parade and in what order, from a fixed table of rows and a plain
 * record of the slot. `build` first turns the table's names into roster numbers, then goes through
 * the rows again, prunes each by its keep rule and drops those left with nobody. Award rows take
 * their people from `awardSets` instead of from names. The result holds its own copies, and later
 * code looks groups up in it by key.
 */
#include "varovaZadi/screens/ParadeLineup.h"

#include <algorithm>

namespace varovaZadi {

using Kind = ParadeGroupKind;
using Keep = ParadeKeep;

// Row order is marching order, and `build` pairs rows with groups by index. A key is more than a
// label: for a ride it completes the float's symbol name, and `riderPoses` and COUNTED_FLOATS
// match on it. An award level can have just one row, since the march counts the sets shown per
// level.
const std::vector<ParadeGroupRow>& ParadeLineup::rows() {
  static const std::vector<ParadeGroupRow> table = {
      {.key = "magnifo", .kind = Kind::host, .members = {"Magnifo"}, .keep = Keep::always},
      {.key = "vantubrisko", .kind = Kind::ride, .members = {"VantuBrisko"}, .keep = Keep::unlockedOrServed},
      {.key = "closer",
       .kind = Kind::walkers,
       .members = {"Quillo", "Tammet", "Makoa", "Ellory", "Ysolde", "Grover", "Rusty"},
       .keep = Keep::anyServed},
      {.key = "corvanti", .kind = Kind::ride, .members = {"Cyril"}, .keep = Keep::anyServed},
      {.key = "gold", .kind = Kind::award, .members = {}, .keep = Keep::anyQualifies, .awardLevel = 3},
      {.key = "selvino", .kind = Kind::ride, .members = {"Gordo", "Rosalind"}, .keep = Keep::anyServed},
      {.key = "silver", .kind = Kind::award, .members = {}, .keep = Keep::anyQualifies, .awardLevel = 2},
      {.key = "kelvara", .kind = Kind::ride, .members = {"Dottie", "Ruggero"}, .keep = Keep::anyServed},
      {.key = "bronze", .kind = Kind::award, .members = {}, .keep = Keep::anyQualifies, .awardLevel = 1},
      {.key = "morvessa", .kind = Kind::ride, .members = {"Lennart", "Henrietta"}, .keep = Keep::anyServed},
      {.key = "vesparo",
       .kind = Kind::walkers,
       .members = {"Piero Vesparo", "Ornella Vesparo", "Tullio Vesparo", "Little Lorenzo"},
       .keep = Keep::anyServed},
      // Both seats name the worker record: the parade seats both workers.
      {.key = "tolvenna", .kind = Kind::ride, .members = {"DwightOrLoretta", "DwightOrLoretta"}, .keep = Keep::always},
      {.key = "quarrow", .kind = Kind::ride, .members = {"Ferris", "Renzo"}, .keep = Keep::anyServed},
  };
  return table;
}

const ParadeCustomer* ParadeInput::customer(int number) const {
  if (number < 0 || number >= static_cast<int>(customers.size())) return nullptr;
  return &customers[static_cast<size_t>(number)];
}

// A name the roster lacks arrives as -1, finds no record and so counts as unserved.
bool ParadeInput::hasServed(int number, bool unlockedIsOkay) const {
  const ParadeCustomer* c = customer(number);
  if (!c) return false;
  if (unlockedIsOkay && c->unlocked) return true;
  return c->orders > 0;
}

const char* ParadeLineup::levelName(int level) {
  switch (level) {
    case 3: return "gold";
    case 2: return "silver";
    case 1: return "bronze";
    default: return "";
  }
}

// Seven matching customers give a set of 5 and a set of 2. With no match the result is empty
// rather than one empty set, and `build` relies on that to drop the row.
std::vector<std::vector<int>> ParadeLineup::awardSets(const ParadeInput& input, int level,
                                                      const std::vector<int>& named) {
  std::vector<std::vector<int>> sets;
  for (int n = 1; n < input.customerTotal; ++n) {
    const ParadeCustomer* c = input.customer(n);
    if (!c || c->seal != level) continue;
    if (std::find(named.begin(), named.end(), n) != named.end()) continue;
    if (sets.empty() || sets.back().size() >= SET_SIZE) sets.emplace_back();
    sets.back().push_back(n);
  }
  return sets;
}

ParadeLineup ParadeLineup::build(const ParadeInput& input) {
  ParadeLineup lineup;
  std::vector<ParadeGroup> all;
  // Collects the named members whether served or not, so an unserved rider who holds an award does
  // not turn up in a set. Award rows stand between the named ones, so this list must be complete
  // before the first set is cut.
  std::vector<int> named;
  for (const ParadeGroupRow& row : rows()) {
    ParadeGroup g{.key = row.key, .kind = row.kind, .members = {}, .awardLevel = row.awardLevel, .sets = {}};
    for (const char* name : row.members) {
      const int n = input.numberOf ? input.numberOf(name) : -1;
      g.members.push_back(n);
      named.push_back(n);
    }
    all.push_back(std::move(g));
    lineup.original.emplace_back(row.key);
  }
  for (size_t i = 0; i < all.size(); ++i) {
    const ParadeGroupRow& row = rows()[i];
    ParadeGroup& g = all[i];
    bool keep = true;
    switch (row.keep) {
      case Keep::always: break;
      case Keep::anyQualifies:
        g.sets = awardSets(input, row.awardLevel, named);
        keep = !g.sets.empty();
        break;
      case Keep::unlockedOrServed:
      case Keep::anyServed: {
        const bool unlockedIsOkay = row.keep == Keep::unlockedOrServed;
        // An unserved rider gives up the seat: the next one moves forward.
        std::erase_if(g.members, [&](int n) { return !input.hasServed(n, unlockedIsOkay); });
        keep = !g.members.empty();
        break;
      }
    }
    if (!keep) continue;
    // The key is copied before the next line moves the group away; growing both lists here keeps
    // them parallel.
    lineup.order.push_back(g.key);
    lineup.groups.push_back(std::move(g));
  }
  for (const std::string& key : lineup.order) {
    const bool counted = std::any_of(std::begin(COUNTED_FLOATS), std::end(COUNTED_FLOATS),
                                     [&](const char* k) { return key == k; });
    if (counted) lineup.countedFloats.push_back(key);
  }
  return lineup;
}

bool ParadeLineup::has(const std::string& key) const { return group(key) != nullptr; }

const ParadeGroup* ParadeLineup::group(const std::string& key) const {
  for (const ParadeGroup& g : groups) {
    if (g.key == key) return &g;
  }
  return nullptr;
}

}  // namespace varovaZadi
