#include "runtime/display/StageFit.h"

#include <algorithm>
#include <cmath>

namespace rt {

StageFit StageFit::forScreen(double width, double height) {
  StageFit fit;
  const double w = std::max(width, height);
  const double h = std::min(width, height);
  if (h <= 0) return fit;
  fit.scale = h / kStageHeight;
  // Halves round toward positive infinity.
  fit.leftOffset = std::floor((w - kStageWidth * fit.scale) / 2 + 0.5);
  fit.offscreenLeft = std::floor(-fit.leftOffset / fit.scale);
  fit.offscreenRight = std::ceil(kStageWidth + fit.leftOffset / fit.scale);
  if (fit.offscreenLeft < -kMaxScreenOffset) {
    fit.offscreenLeft = std::floor(-kMaxScreenOffset);
    fit.offscreenRight = std::ceil(kStageWidth + kMaxScreenOffset);
  }
  return fit;
}

}  // namespace rt
