#include "runtime/display/PictureWarmer.h"

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/TimeSlice.h"

namespace rt {

void PictureWarmer::add(DisplayObject& subtree, const Matrix& toTarget, int width, int height) {
  if (width <= 0 || height <= 0) return;
  // The subtree's own transform is not its place in this target: `toTarget`
  // already is, as for BitmapData::draw.
  collect(subtree, toTarget * subtree.matrix().inverted(), {}, width, height);
}

void PictureWarmer::collect(DisplayObject& object, const Matrix& parentToTarget, const ColorTransform& colors,
                            int width, int height) {
  if (!object.visible() || object.isMask() || object.alpha() <= 0) return;
  const Matrix m = parentToTarget * object.matrix();
  if (!m.invertible()) return;
  auto* container = dynamic_cast<DisplayObjectContainer*>(&object);
  if (container && !drawsOwnContent(object)) {
    const ColorTransform inner = colors * object.colorTransform();
    for (const DisplayObjectPtr& child : container->children()) {
      if (child) collect(*child, m, inner, width, height);
    }
    return;
  }
  pieces_.push_back({object.weak_from_this(), m, colors, width, height});
}

bool PictureWarmer::step(double milliseconds) {
  TimeSlice slice(milliseconds);
  while (next_ < pieces_.size() && !slice.spent()) {
    const Piece& piece = pieces_[next_++];
    auto object = piece.object.lock();
    if (!object) continue;
    slice.worked();
    // One pixel of the scratch is drawn over; the pictures are made whole.
    BitmapData& scratch = scratchFor(piece.width, piece.height);
    const uint64_t before = scratch.version();
    scratch.draw(*object, piece.toTarget, &piece.colors, true, Rect{0, 0, 1, 1});
    // Nothing drew it: no renderer is installed, and none of the rest would be drawn either.
    if (scratch.version() == before) next_ = pieces_.size();
  }
  if (idle()) clear();
  return !idle();
}

BitmapData& PictureWarmer::scratchFor(int width, int height) {
  // The largest picture the cache makes is sized from the target's area:
  // a scratch as large as the target keeps that bound where it would be.
  if (!scratch_ || scratch_->width() != width || scratch_->height() != height) {
    scratch_ = std::make_unique<BitmapData>(width, height, true, 0);
  }
  return *scratch_;
}

void PictureWarmer::clear() {
  pieces_.clear();
  next_ = 0;
  scratch_.reset();
}

}  // namespace rt
