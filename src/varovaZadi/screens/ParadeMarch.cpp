/*
 * Holds the parade's rules without drawing anything. `releaseNextGroup` advances the state, which
 * is the position in the lineup and the sets shown per level; the other functions here answer from
 * their arguments alone. The caller moves a part, asks `afterMove` what follows, and on
 * releaseNext calls for the next group.
 */
#include "varovaZadi/screens/ParadeMarch.h"

#include <cmath>

namespace varovaZadi {

std::optional<ParadeRelease> ParadeMarch::releaseNextGroup() {
  const int size = static_cast<int>(lineup_.groups.size());
  bool setsLeft = false;
  if (whichOrder >= 0 && whichOrder < size) {
    const ParadeGroup& current = lineup_.groups[static_cast<size_t>(whichOrder)];
    setsLeft = current.kind == ParadeGroupKind::award &&
               setsShown_[static_cast<size_t>(current.awardLevel)] < static_cast<int>(current.sets.size());
  }
  // With two gold sets, one call steps onto gold and shows the first, the next stays for the
  // second, and the one after steps on. The index stops at the lineup's size, which `ranOut`
  // reads.
  if (!setsLeft && whichOrder < size) whichOrder += 1;
  if (whichOrder >= size) return std::nullopt;

  const ParadeGroup& g = lineup_.groups[static_cast<size_t>(whichOrder)];
  ParadeRelease release{.key = g.key, .kind = g.kind, .members = g.members, .awardLevel = 0};
  if (g.kind == ParadeGroupKind::award) {
    int& shown = setsShown_[static_cast<size_t>(g.awardLevel)];
    release.members = g.sets[static_cast<size_t>(shown)];
    release.awardLevel = g.awardLevel;
    shown += 1;
  }
  return release;
}

double ParadeMarch::speedOf(ParadePartKind kind) {
  return kind == ParadePartKind::car || kind == ParadePartKind::carMain ? CAR_SPEED : WALK_SPEED;
}

ParadePartStep ParadeMarch::afterMove(ParadePartKind kind, double x, double width, int whichOrder, double rightEdge) {
  const bool car = kind == ParadePartKind::car || kind == ParadePartKind::carMain;
  // With a right edge of 640 and a width of 300, a float leaves once x passes 960.
  if (car && x - width > rightEdge + EXIT_MARGIN) return ParadePartStep::leave;
  if (!car && x - width / 2 > rightEdge + EXIT_MARGIN) return ParadePartStep::leave;
  if (kind == ParadePartKind::customerMain) {
    if (x > RELEASE_X) return ParadePartStep::releaseNext;
    // The host alone hands on early, at the middle of the street.
    if (x > HOST_RELEASE_X && whichOrder == 0) return ParadePartStep::releaseNext;
  }
  if (kind == ParadePartKind::carMain && x - width / 2 > RELEASE_X) return ParadePartStep::releaseNext;
  return ParadePartStep::none;
}

ParadeSpread ParadeMarch::spread(int i, double r, double s) {
  if (i <= 0) return {};
  ParadeSpread place;
  place.onTop = i % 2 == 0;
  place.dy = place.onTop ? 20 : -20;
  // A whole number from -6 to 6, and one from 0 to 9.
  place.dy += std::floor(r * 12 + 0.5) - 6;
  // For i = 1 and s = 0.35 this is -(20 + 20 + 3) = -43. The random part stays below the step of
  // 20, so a higher i is always further back.
  place.dx = -(20 + 20.0 * i + std::floor(s * 10));
  return place;
}

std::string ParadeMarch::walkerPose(double a, double b) {
  struct Row {
    const char* pose;
    double upper, lower;
  };
  const Row row = a > 0.7 ? Row{"walkwave2", 0.8, 0.4} : a > 0.4 ? Row{"walkwave", 0.8, 0.5} : Row{"walk", 0.7, 0.4};
  const std::string pose = row.pose;
  // For example, a = 0.5 and b = 0.6 give "walkwave_2".
  if (b > row.upper) return pose;
  if (b > row.lower) return pose + "_2";
  return pose + "_3";
}

}  // namespace varovaZadi
