#include "runtime/display/HeadlessStage.h"

#include <cmath>

namespace rt {

HeadlessStage::HeadlessStage(int width, int height, uint64_t seed)
    : random_(seed), stage_(std::make_shared<Stage>(width, height)), driver_(*stage_) {
  // Time moves a frame's worth per tick, whatever the frame rate is set to.
  stage_->addBetweenTicksCallback([this] {
    clockRemainder_ += 1000.0 / stage_->frameRate();
    const double whole = std::floor(clockRemainder_);
    clockRemainder_ -= whole;
    clock_.advance(static_cast<int64_t>(whole));
    timers_.pump();
  });
}

}  // namespace rt
