#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "varovaZadi/screens/ParadeLineup.h"

namespace varovaZadi {

// A figure or float on the move: a walker or a float, and whether it leads
// the release of the next group.
enum class ParadePartKind { customer, customerMain, car, carMain };

// What a moving part does once it has moved this frame.
enum class ParadePartStep { none, leave, releaseNext };

// One group let into the street.
struct ParadeRelease {
  std::string key;
  ParadeGroupKind kind = ParadeGroupKind::walkers;
  std::vector<int> members;
  // For a set of an award level: the level, else 0.
  int awardLevel = 0;
};

// Where walker i of a group stands against the first, and whether it goes
// over the others or under everything.
struct ParadeSpread {
  double dx = 0;
  double dy = 0;
  bool onTop = true;
};

// The parade's marching rules: which group comes next, where its figures
// stand, how they pose and when each part hands on or leaves.
class ParadeMarch {
 public:
  static constexpr double WALK_SPEED = 2;
  static constexpr double CAR_SPEED = 3;
  // Where a lead hands on to the next group, and where the host does.
  static constexpr double RELEASE_X = 500;
  static constexpr double HOST_RELEASE_X = 320;
  // How far past the right edge a part is let go.
  static constexpr double EXIT_MARGIN = 20;

  explicit ParadeMarch(ParadeLineup lineup) : lineup_(std::move(lineup)) {}

  // The next group, or nothing once the lineup has run out. Each set of an
  // award level comes as a group of its own before the lineup moves on.
  std::optional<ParadeRelease> releaseNextGroup();
  bool ranOut() const { return whichOrder >= static_cast<int>(lineup_.order.size()); }
  const ParadeLineup& lineup() const { return lineup_; }
  int setsShown(int level) const { return level >= 1 && level <= 3 ? setsShown_[static_cast<size_t>(level)] : 0; }

  // What a part does at x (its origin; floats reach left of it by their
  // width, mirrored walkers by theirs) with the right edge of the screen.
  static ParadePartStep afterMove(ParadePartKind kind, double x, double width, int whichOrder, double rightEdge);
  static double speedOf(ParadePartKind kind);

  // Walker i's place: odd ones step up and behind, even ones down and in
  // front, each a little further back; `r` and `s` are uniform in [0, 1).
  static ParadeSpread spread(int i, double r, double s);
  // A walker's pose from two uniform numbers in [0, 1).
  static std::string walkerPose(double a, double b);
  // The two riders' poses on a float, from two draws of a uniform number
  // in [0, 1) on the floats whose riders choose.
  template <class Draw>
  static std::pair<std::string, std::string> riderPoses(const std::string& key, Draw draw);

  // The index of the group released last; -1 before the first.
  int whichOrder = -1;

 private:
  ParadeLineup lineup_;
  std::array<int, 4> setsShown_{};
};

template <class Draw>
std::pair<std::string, std::string> ParadeMarch::riderPoses(const std::string& key, Draw draw) {
  if (key == "vantubrisko") return {"standwave0", "standwave0"};
  if (key == "corvanti") return {"stand", "stand"};
  const bool firstStands = draw() > 0.5;
  const bool secondStands = draw() > 0.5 && !firstStands;
  // So at least one rider of a pair waves, half a loop apart.
  return {firstStands ? "stand" : "standwave0", secondStands ? "stand" : "standwave1"};
}

}  // namespace varovaZadi
