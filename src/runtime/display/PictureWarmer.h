#pragma once

#include <memory>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

namespace rt {

// Gets the render layer's pictures of a subtree ready before the subtree is
// first drawn. Each piece of its content is drawn once through the transform
// it will be drawn with, into one pixel of a scratch bitmap: the raster
// cache keeps the picture that drawing made, and the frame that first shows
// the subtree only composes it. The work goes a step at a time, so that it
// can be spread over frames that have time to spare; it changes nothing in
// the tree and nothing anyone sees.
//
// The pieces are taken when a subtree is added: what is visible then, each
// drawing, text and bitmap on its own, through the transform and colours
// of its place. A step is bounded by time, not by pieces: one drawing may
// take a hundred times another's. Masks are left out (they are drawn as coverage, never
// cached). A piece that is gone by its turn is passed over. Without a
// renderer installed the first step finds nothing drawn and drops the rest.
class PictureWarmer {
 public:
  // `toTarget` maps the subtree's space to the pixels of the target it will
  // be drawn into, `width` by `height` (the stage's size for something
  // shown on it); the target's size bounds the pictures the cache makes.
  void add(DisplayObject& subtree, const Matrix& toTarget, int width, int height);
  // Draws the next pieces, at least one, until `milliseconds` have gone by;
  // false when nothing is left.
  bool step(double milliseconds);
  bool idle() const { return next_ >= pieces_.size(); }
  // Forgets what is queued and lets go of the scratch bitmap.
  void clear();
  size_t queued() const { return pieces_.size() - next_; }

 private:
  struct Piece {
    std::weak_ptr<DisplayObject> object;
    Matrix toTarget;
    ColorTransform colors;
    int width, height;
  };
  void collect(DisplayObject& object, const Matrix& parentToTarget, const ColorTransform& colors, int width,
               int height);
  BitmapData& scratchFor(int width, int height);

  std::vector<Piece> pieces_;
  size_t next_ = 0;
  std::unique_ptr<BitmapData> scratch_;
};

}  // namespace rt
