#pragma once

#include <memory>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

namespace rt {

// Draws a subtree into a bitmap a part at a time, over several calls, with
// the pixels one BitmapData::draw of the whole would give: a large picture
// made ahead without one frame paying for all of it. The parts are the
// children of the subtree's plain containers (nothing drawn of their own,
// fully opaque, unmasked, unfiltered, uncoloured, normally blended), opened
// when the draw is set up; whatever is not plain is one part, drawn whole.
// Masks and hidden objects are no parts, as a whole draw skips them. The
// tree must not change between the calls.
class PiecewiseDraw {
 public:
  PiecewiseDraw(std::shared_ptr<BitmapData> target, DisplayObject& subtree, const Matrix& toTarget);
  // Draws the next parts, at least one, until `milliseconds` have gone by;
  // false once all are drawn.
  bool step(double milliseconds);
  bool done() const { return next_ >= parts_.size(); }
  size_t parts() const { return parts_.size(); }
  const std::shared_ptr<BitmapData>& target() const { return target_; }

 private:
  struct Part {
    std::shared_ptr<DisplayObject> object;
    Matrix toTarget;
  };
  void open(DisplayObject& object, const Matrix& toTarget);

  std::shared_ptr<BitmapData> target_;
  std::vector<Part> parts_;
  size_t next_ = 0;
};

}  // namespace rt
