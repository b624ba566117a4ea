#pragma once

#include <functional>
#include <string>
#include <vector>

namespace varovaZadi {

// What a group of the parade is: the host with his baton, a float with its
// riders, a named group on foot, or the sets of one award level on foot.
enum class ParadeGroupKind { host, ride, walkers, award };

// When a group marches: always; when its mascot is unlocked or served; when
// one of its members was served; when a customer holds its award.
enum class ParadeKeep { always, unlockedOrServed, anyServed, anyQualifies };

// One row of the marching order.
struct ParadeGroupRow {
  const char* key;
  ParadeGroupKind kind;
  // The members by roster name, in seat or marching order.
  std::vector<const char*> members;
  ParadeKeep keep;
  // The award level of an award row (3 gold, 2 silver, 1 bronze).
  int awardLevel = 0;
};

// What the parade needs of one customer of the slot.
struct ParadeCustomer {
  bool unlocked = false;
  int orders = 0;
  // 0 none, 1 bronze, 2 silver, 3 gold.
  int seal = 0;
};

// The parade's view of the roster and the slot: a plain record, so the
// rules can be tried on a small fake save.
struct ParadeInput {
  // A customer's number by name, -1 for a name the roster lacks.
  std::function<int(const std::string&)> numberOf;
  // The roster's last number, the mascot's.
  int customerTotal = 0;
  // Indexed by customer number; numbers past its end were never served.
  std::vector<ParadeCustomer> customers;

  const ParadeCustomer* customer(int number) const;
  // Served at least once, or (where `unlockedIsOkay`) unlocked.
  bool hasServed(int number, bool unlockedIsOkay = false) const;
};

// One group as it marches: its members (pruned), or an award level's sets.
struct ParadeGroup {
  std::string key;
  ParadeGroupKind kind = ParadeGroupKind::walkers;
  std::vector<int> members;
  int awardLevel = 0;
  std::vector<std::vector<int>> sets;
};

// Who marches and in what order, built once when the parade opens.
class ParadeLineup {
 public:
  static constexpr int SET_SIZE = 5;
  // The floats whose count the start-of-day panel compares against.
  static constexpr const char* COUNTED_FLOATS[] = {"corvanti", "morvessa", "selvino", "kelvara", "quarrow"};

  static const std::vector<ParadeGroupRow>& rows();
  static ParadeLineup build(const ParadeInput& input);
  // The level's customers, from 1 to one before the mascot in roster order,
  // who belong to no named group, cut into sets of at most SET_SIZE.
  static std::vector<std::vector<int>> awardSets(const ParadeInput& input, int level, const std::vector<int>& named);
  static const char* levelName(int level);

  bool has(const std::string& key) const;
  // The group of a key still in the lineup, else null.
  const ParadeGroup* group(const std::string& key) const;

  // Every key before anything was removed, and the lineup that marches.
  std::vector<std::string> original;
  std::vector<std::string> order;
  // Parallel to `order`.
  std::vector<ParadeGroup> groups;
  // The counted floats left in the lineup, in marching order.
  std::vector<std::string> countedFloats;
  int seenFloats() const { return static_cast<int>(countedFloats.size()); }
};

}  // namespace varovaZadi
