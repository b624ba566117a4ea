#include "runtime/display/StageReach.h"

#include <algorithm>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Stage.h"
#include "runtime/display/StagePath.h"

namespace rt {

bool StageReach::reaches(Stage& stage, DisplayObject& target, Point stagePoint) {
  // No player presses beyond the window's edges.
  if (stagePoint.x < 0 || stagePoint.y < 0 || stagePoint.x >= stage.stageWidth() || stagePoint.y >= stage.stageHeight()) {
    return false;
  }
  DisplayObject* hit = stage.hitTarget(stagePoint);
  if (hit == nullptr) return false;
  if (hit == &target) return true;
  auto* container = dynamic_cast<DisplayObjectContainer*>(&target);
  return container != nullptr && container->contains(hit);
}

std::optional<Point> StageReach::uncoveredPoint(Stage& stage, DisplayObject& target, int samples) {
  const Rect b = target.getBounds(&stage);
  std::vector<Point> reached;
  for (int row = 0; row < samples; ++row) {
    for (int col = 0; col < samples; ++col) {
      const Point p{b.x + b.width * (col + 0.5) / samples, b.y + b.height * (row + 0.5) / samples};
      if (reaches(stage, target, p)) reached.push_back(p);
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
  return *std::min_element(reached.begin(), reached.end(),
                           [&](const Point& a, const Point& c) { return distance(a) < distance(c); });
}

bool StageReach::takesPresses(Stage& stage, DisplayObject& target) {
  if (!isShown(target)) return false;
  for (DisplayObject* o = &target; o; o = o->parent()) {
    if (o->refusesPresses()) return false;
  }
  // A coarser grid than a press uses keeps a dump of the whole tree quick.
  constexpr int kSamples = 12;
  return reaches(stage, target, target.getBounds(&stage).centre()) ||
         uncoveredPoint(stage, target, kSamples).has_value();
}

}  // namespace rt
