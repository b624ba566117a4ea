#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "runtime/display/Geometry.h"

namespace rt {

class DisplayObject;
class Stage;

// Where a player's press reaches an object, for what plays the stage from
// outside: a press reaches it when it lands, inside the window, on the
// object or on something inside it, so covers, a parent that keeps its
// children's presses, objects that take no presses and a place beyond the
// window's edges all count against it.
class StageReach {
 public:
  // What a press hits, remembered for questions asked of a stage that does
  // not change between them (every object of one dump): points in the same
  // two-pixel cell share one answer.
  class HitMemo {
   public:
    DisplayObject* hit(Stage& stage, Point stagePoint);

   private:
    std::unordered_map<int64_t, DisplayObject*> hits_;
  };

  // A press at the stage point reaches the object.
  static bool reaches(Stage& stage, DisplayObject& target, Point stagePoint, HitMemo* memo = nullptr);
  // Of a grid of samples × samples points over the object's bounds, the one
  // that a press reaches nearest the middle of all such points (so an
  // L-shaped rest is pressed on itself); empty when a press reaches none.
  static std::optional<Point> uncoveredPoint(Stage& stage, DisplayObject& target, int samples = 32,
                                             HitMemo* memo = nullptr, const Rect* stageBounds = nullptr);
  // The object takes presses now: it is shown, neither it nor an ancestor
  // refuses them (a disabled button), and a press reaches it at its middle
  // or, when that is covered, somewhere on a coarser grid.
  // `stageBounds`, when the caller has them, are the object's bounds on the stage.
  static bool takesPresses(Stage& stage, DisplayObject& target, HitMemo* memo = nullptr,
                           const Rect* stageBounds = nullptr);
};

}  // namespace rt
