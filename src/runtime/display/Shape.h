/*
 * A display object built around a single Graphics, which answers both its content bounds and its
 * content hit test.
 */
#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

// Vector drawing without children; never a pointer target itself.
class Shape : public DisplayObject {
 public:
  Shape() { setInteractiveDefaults(false); }
  // Runs the default constructor first, so a shape made from ready content gets the same
  // interactive defaults.
  explicit Shape(std::shared_ptr<const VectorContent> content) : Shape() { graphics_.setContent(std::move(content)); }
  DisplayKind kind() const override { return DisplayKind::Shape; }
  // Fixed at false, whatever the stored defaults say.
  bool interactive() const override { return false; }

  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  void contentBounds(const Matrix& toSpace, BoundsAccumulator& acc) const override;
  bool hitContent(Point local) const override { return graphics_.hitTest(local); }

 private:
  Graphics graphics_;
};

}  // namespace rt
