#pragma once

// What the render benchmarks share: one core for the whole run, a root
// fitted to the screen as the game's is, and the median time of drawing a
// tree into a frame, after warm-up frames that fill the raster cache.
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/StageFit.h"
#include "runtime/render/DisplayRenderer.h"
#include "runtime/render/FrameSurface.h"

namespace bench {

// The drawing is single-threaded, and moving between cores only adds noise.
inline void stayOnOneCore() {
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(std::max(0, sched_getcpu()), &one);
  sched_setaffinity(0, sizeof(one), &one);
}

// A root holding one child scaled and placed as the game fits its stage to
// the screen; the scene goes in the child.
struct FittedRoot {
  std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
  std::shared_ptr<rt::Sprite> stage = std::make_shared<rt::Sprite>();
  explicit FittedRoot(const rt::StageFit& fit) {
    stage->setScale(fit.scale);
    stage->setX(fit.leftOffset);
    root->addChild(stage);
  }
};

// Draws `root` for `warmUp` frames and then `frames` more, calling
// `beforeFrame(i)` first each time (i counts from -warmUp); the median time
// of the counted frames, in milliseconds.
inline double medianFrameMs(rt::FrameSurface& frame, rt::DisplayObject& root, rt::DisplayRenderer& renderer,
                            int warmUp, int frames, const std::function<void(int)>& beforeFrame) {
  std::vector<double> times;
  for (int i = -warmUp; i < frames; ++i) {
    beforeFrame(i);
    const auto start = std::chrono::steady_clock::now();
    frame.render(root, renderer, 0x000000);
    const auto end = std::chrono::steady_clock::now();
    if (i >= 0) times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(times.begin(), times.end());
  return times.empty() ? 0 : times[times.size() / 2];
}

}  // namespace bench
