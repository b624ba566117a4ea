/*
 * Computes the scale, offsets and visible edges that place the stage in a screen, either from the
 * screen's shape alone or for a given span of stage points. Offsets are rounded to whole device
 * pixels.
 */
#include "runtime/display/StageFit.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// Halves round toward positive infinity.
double roundHalfUp(double v) { return std::floor(v + 0.5); }

}  // namespace

StageFit StageFit::forScreen(double width, double height) {
  StageFit fit;
  // Written as a negation so that NaN sizes also keep the defaults.
  if (!(width > 0 && height > 0)) return fit;
  fit.screenWidth = width;
  fit.screenHeight = height;
  // For 1920 by 1080 the height decides: scale 2.25, left offset 240, edges rounded outward to
  // -107 and 747.
  fit.scale = std::min(width / kStageWidth, height / kStageHeight);
  fit.leftOffset = roundHalfUp((width - kStageWidth * fit.scale) / 2);
  fit.topOffset = roundHalfUp((height - kStageHeight * fit.scale) / 2);
  fit.offscreenLeft = std::floor(-fit.leftOffset / fit.scale);
  fit.offscreenRight = std::ceil(kStageWidth + fit.leftOffset / fit.scale);
  if (fit.offscreenLeft < -kMaxScreenOffset) {
    // Only the edges are capped: the stage stays centred.
    fit.offscreenLeft = std::floor(-kMaxScreenOffset);
    fit.offscreenRight = std::ceil(kStageWidth + kMaxScreenOffset);
  }
  return fit;
}

StageFit StageFit::forSpan(double width, double height, double left, double right) {
  const StageFit own = forScreen(width, height);
  if (!(width > 0 && height > 0) || !(right > left)) return own;
  if (own.offscreenLeft == left && own.offscreenRight == right) return own;
  StageFit fit = own;
  fit.scale = std::min(width / (right - left), height / kStageHeight);
  // Subtracting left * scale puts `left`, not stage x 0, at the span's start: -80 to 720 in 800 by
  // 600 gives scale 1 and offset 80.
  fit.leftOffset = roundHalfUp((width - (right - left) * fit.scale) / 2 - left * fit.scale);
  fit.topOffset = roundHalfUp((height - kStageHeight * fit.scale) / 2);
  fit.offscreenLeft = left;
  fit.offscreenRight = right;
  return fit;
}

// Clamping to the screen absorbs the outward rounding of the edges: at 1920 by 1080 they fall on
// -1 and 1921, giving 0 to 1920.
Rect StageFit::shownArea() const {
  const double left = std::max(0.0, std::round(toDeviceX(offscreenLeft)));
  const double right = std::min(screenWidth, std::round(toDeviceX(offscreenRight)));
  const double top = std::max(0.0, std::round(toDeviceY(0)));
  const double bottom = std::min(screenHeight, std::round(toDeviceY(kStageHeight)));
  return {left, top, std::max(0.0, right - left), std::max(0.0, bottom - top)};
}

}  // namespace rt
