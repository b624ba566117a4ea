/*
 * Decides whether a press at a point of the stage would land on a given object, and finds a good
 * point for such a press. Everything rests on the stage's own hit test: reaches() asks it about
 * one point, uncoveredPoint() asks about a grid, and takesPresses() rules out objects by their
 * flags before trying either.
 */
#include "runtime/display/StageReach.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StagePath.h"

namespace rt {

DisplayObject* StageReach::HitMemo::hit(Stage& stage, Point stagePoint) {
  const auto cell = [](double v) { return static_cast<int64_t>(std::floor(v / 2)); };
  // The x cell fills the upper half and the y cell the lower, masked so that a negative y cannot
  // disturb x. Points (4, 8) and (5.9, 9) both give cells 2 and 4, and the first one asked answers
  // for both. The stage is not part of the key, so a memo serves one stage only.
  const int64_t key = (cell(stagePoint.x) << 32) ^ (cell(stagePoint.y) & 0xffffffff);
  const auto found = hits_.find(key);
  // A null hit is remembered too, so empty places are not tested again.
  if (found != hits_.end()) return found->second;
  DisplayObject* hit = stage.hitTarget(stagePoint);
  hits_.emplace(key, hit);
  return hit;
}

bool StageReach::reaches(Stage& stage, DisplayObject& target, Point stagePoint, HitMemo* memo) {
  // No player presses beyond the window's edges.
  if (stagePoint.x < 0 || stagePoint.y < 0 || stagePoint.x >= stage.stageWidth() || stagePoint.y >= stage.stageHeight()) {
    return false;
  }
  DisplayObject* hit = memo ? memo->hit(stage, stagePoint) : stage.hitTarget(stagePoint);
  if (hit == nullptr) return false;
  if (hit == &target) return true;
  auto* container = dynamic_cast<DisplayObjectContainer*>(&target);
  return container != nullptr && container->contains(hit);
}

std::optional<Point> StageReach::uncoveredPoint(Stage& stage, DisplayObject& target, int samples, HitMemo* memo,
                                               const Rect* stageBounds) {
  const Rect b = stageBounds ? *stageBounds : target.getBounds(&stage);
  std::vector<Point> reached;
  for (int row = 0; row < samples; ++row) {
    for (int col = 0; col < samples; ++col) {
      // Samples sit at the centres of the grid's cells, off the edges: a width of 64 with 32
      // samples gives offsets 1, 3, up to 63.
      const Point p{b.x + b.width * (col + 0.5) / samples, b.y + b.height * (row + 0.5) / samples};
      if (reaches(stage, target, p, memo)) reached.push_back(p);
    }
  }
  if (reached.empty()) return std::nullopt;
  Point middle{0, 0};
  for (const Point& p : reached) {
    middle.x += p.x / static_cast<double>(reached.size());
    middle.y += p.y / static_cast<double>(reached.size());
  }
  auto distance = [&middle](const Point& p) {
    return (p.x - middle.x) * (p.x - middle.x) + (p.y - middle.y) * (p.y - middle.y);
  };
  // The average itself may lie on a cover, so the nearest point that was really reached is
  // returned.
  return *std::min_element(reached.begin(), reached.end(),
                           [&](const Point& a, const Point& c) { return distance(a) < distance(c); });
}

bool StageReach::takesPresses(Stage& stage, DisplayObject& target, HitMemo* memo, const Rect* stageBounds) {
  if (!isShown(target)) return false;
  for (DisplayObject* o = &target; o; o = o->parent()) {
    // These flag checks come before the hit tests because the grid alone can cost 144 of them.
    if (o->refusesPresses()) return false;
    // Presses inside a parent that keeps its children's go to the parent.
    if (o != &target && !o->mouseChildren()) return false;
  }
  // A leaf that takes no pointer is never what a press lands on.
  if (dynamic_cast<DisplayObjectContainer*>(&target) == nullptr && (!target.mouseEnabled() || !target.interactive())) {
    // Containers skip this check, since a child of theirs may still take the press.
    return false;
  }
  // A coarser grid than a press uses keeps a dump of the whole tree quick.
  constexpr int kSamples = 12;
  const Rect b = stageBounds ? *stageBounds : target.getBounds(&stage);
  // The grid is tried only when the middle fails, and reuses the bounds already worked out.
  return reaches(stage, target, b.centre(), memo) || uncoveredPoint(stage, target, kSamples, memo, &b).has_value();
}

}  // namespace rt
