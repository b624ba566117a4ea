/*
 * Adds one Graphics to a container and answers the content bounds and the content hit test from
 * it.
 */
#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Graphics.h"

namespace rt {

// A container with its own drawing under its children.
class Sprite : public DisplayObjectContainer {
 public:
  DisplayKind kind() const override { return DisplayKind::Sprite; }

  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  // Covers the sprite's own drawing only; its children are not looked at here.
  void contentBounds(const Matrix& toSpace, BoundsAccumulator& acc) const override;
  bool hitContent(Point local) const override { return graphics_.hitTest(local); }

 private:
  Graphics graphics_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace rt
