/*
 * Flattens a subtree into a list of parts once, in the constructor, then draws them into the
 * target from first to last as the time slices allow. A container that adds nothing of its own is
 * replaced by its children in place, so list order stays painting order and later parts cover
 * earlier ones.
 */
#include "runtime/display/PiecewiseDraw.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TimeSlice.h"

namespace rt {

namespace {

// Drawing its children one by one over the same pixels draws it.
bool plain(const DisplayObject& object) {
  return dynamic_cast<const DisplayObjectContainer*>(&object) && !drawsOwnContent(object) && object.alpha() >= 1 &&
         !object.mask() && object.filters().empty() && object.blendMode() == BlendMode::Normal &&
         object.colorTransform().isIdentity();
}

}  // namespace

PiecewiseDraw::PiecewiseDraw(std::shared_ptr<BitmapData> target, DisplayObject& subtree, const Matrix& toTarget)
    : target_(std::move(target)) {
  // Without a target the part list stays empty, so done() is true at once and step() never reaches
  // the null pointer.
  if (!target_) return;
  if (!subtree.visible() || !plain(subtree)) {
    parts_.push_back({subtree.self(), toTarget});
    return;
  }
  open(subtree, toTarget);
}

void PiecewiseDraw::open(DisplayObject& object, const Matrix& toTarget) {
  for (const DisplayObjectPtr& child : static_cast<DisplayObjectContainer&>(object).children()) {
    if (!child || !child->visible() || child->isMask()) continue;
    const Matrix m = toTarget * child->matrix();
    if (plain(*child)) {
      open(*child, m);
    } else {
      parts_.push_back({child, m});
    }
  }
}

bool PiecewiseDraw::step(double milliseconds) {
  TimeSlice slice(milliseconds);
  while (next_ < parts_.size() && !slice.spent()) {
    Part& part = parts_[next_++];
    // The part's own transform is in `toTarget` already, as BitmapData::draw
    // takes the source's.
    if (part.object) target_->draw(*part.object, part.toTarget);
    // Gives up this hold on the object as soon as its turn is over.
    part.object.reset();
    slice.worked();
  }
  return !done();
}

}  // namespace rt
