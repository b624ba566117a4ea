#pragma once

#include <string>
#include <vector>

namespace rt {

// What frames cost, for --stats: per tick the time to update the game, per
// frame drawn the time to draw it (and to show it, in a window), the peak
// memory, and how long the game took from launch to its first frame.
class FrameStats {
 public:
  // A frame that takes longer than this drops below 30 frames a second.
  static constexpr double kSlowFrameMs = 33;

  void addUpdate(double ms);
  // A frame drawn after the updates since the last one.
  void addFrame(double renderMs, double presentMs = -1);
  int ticks() const { return static_cast<int>(update_.size()); }
  // What the renderer's caches hold after a frame, in bytes.
  struct CacheSizes {
    size_t raster = 0, rasterPeak = 0, rasterBudget = 0, rasterPictures = 0, backdrop = 0;
  };
  void addCacheSizes(const CacheSizes& sizes);

  // The JSON written at exit: ticks, updateMs and renderMs (median, p95,
  // p99, worst), framesOver33ms, slowFrames (the worst of them by the tick
  // they ended on, so that a hitch can be found in a --trace of the same
  // run), peakResidentMB, firstFrameMs (from launch), caches (what the
  // raster cache and the backdrop memory hold at the end, at their peak,
  // and the cache's budget), and the stage's size and kind of run.
  std::string json(int width, int height, bool headless) const;
  bool write(const std::string& file, int width, int height, bool headless, std::string* error) const;

  // Milliseconds since the process was started (its start as the system
  // recorded it, which includes loading the program), or since this was
  // first asked when that is unknown.
  static double millisSinceLaunch();
  // Marks the first frame shown; later calls change nothing.
  void firstFrameShown();

 private:
  std::vector<double> update_;
  std::vector<double> render_;
  std::vector<double> present_;
  double pendingUpdate_ = 0;  // updates since the last frame
  struct SlowFrame {
    int tick;
    double ms;
  };
  // The worst slow frames, at most kSlowFramesKept of them.
  static constexpr size_t kSlowFramesKept = 24;
  std::vector<SlowFrame> worstSlow_;
  int slowFrames_ = 0;
  double firstFrameMs_ = -1;
  CacheSizes caches_, peakCaches_;
};

}  // namespace rt
