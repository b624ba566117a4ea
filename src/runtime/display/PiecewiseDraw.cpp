#include "runtime/display/PiecewiseDraw.h"

#include <chrono>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Sprite.h"

namespace rt {

namespace {

// Drawing its children one by one over the same pixels draws it.
bool plain(const DisplayObject& object) {
  const auto* sprite = dynamic_cast<const Sprite*>(&object);
  const bool ownDrawing = sprite && !sprite->graphics().empty();
  return dynamic_cast<const DisplayObjectContainer*>(&object) && !ownDrawing && object.alpha() >= 1 &&
         !object.mask() && object.filters().empty() && object.blendMode() == BlendMode::Normal &&
         object.colorTransform().isIdentity();
}

}  // namespace

PiecewiseDraw::PiecewiseDraw(std::shared_ptr<BitmapData> target, DisplayObject& subtree, const Matrix& toTarget)
    : target_(std::move(target)) {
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
  const auto start = std::chrono::steady_clock::now();
  const auto budget = std::chrono::duration<double, std::milli>(milliseconds);
  bool drewOne = false;
  while (next_ < parts_.size()) {
    if (drewOne && std::chrono::steady_clock::now() - start >= budget) break;
    Part& part = parts_[next_++];
    // The part's own transform is in `toTarget` already, as BitmapData::draw
    // takes the source's.
    if (part.object) target_->draw(*part.object, part.toTarget);
    part.object.reset();
    drewOne = true;
  }
  return !done();
}

}  // namespace rt
