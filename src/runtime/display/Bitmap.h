/*
 * Holds a shared BitmapData and takes its bounds and hit area from that data's rectangle. With no
 * data, or with data zero pixels wide (a disposed bitmap, for instance), it adds no bounds and
 * cannot be hit.
 */
#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace rt {

// Shows a BitmapData at its origin, one pixel per unit. Never a pointer target itself.
class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(BitmapDataPtr data = nullptr, bool smoothing = false)
      : data_(std::move(data)), smoothing_(smoothing) { setInteractiveDefaults(false); }
  DisplayKind kind() const override { return DisplayKind::Bitmap; }
  bool interactive() const override { return false; }

  const BitmapDataPtr& bitmapData() const { return data_; }
  void setBitmapData(BitmapDataPtr d) { data_ = std::move(d); }
  bool smoothing() const { return smoothing_; }
  void setSmoothing(bool s) { smoothing_ = s; }

  void contentBounds(const Matrix& toSpace, BoundsAccumulator& acc) const override {
    if (data_ && data_->width() > 0) acc.add(toSpace.applyToRect(data_->rect()));
  }
  // The whole rectangle counts, transparent pixels included. The shape test of hitTestPoint calls
  // this without asking interactive().
  bool hitContent(Point local) const override { return data_ && data_->width() > 0 && data_->rect().contains(local); }

 private:
  BitmapDataPtr data_;
  bool smoothing_;
};

}  // namespace rt
