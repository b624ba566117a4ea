#include "runtime/display/HeadlessStage.h"

namespace rt {

HeadlessStage::HeadlessStage(int width, int height, uint64_t seed)
    : random_(seed), stage_(std::make_shared<Stage>(width, height)), driver_(*stage_) {
  // Time moves a frame's worth per tick, whatever the frame rate is set to.
  stage_->addBetweenTicksCallback([this] {
    clock_.advanceFrame(stage_->frameRate());
    timers_.pump();
  });
}

}  // namespace rt
