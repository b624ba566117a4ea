/*
 * Collects what ticks and frames cost and turns it into a JSON report. addUpdate stores a tick's
 * time and also adds it to a pending sum, which the next addFrame takes up to judge the whole
 * frame, so updates must be recorded before the frame that shows them. Samples are kept in full,
 * since percentiles are worked out only when json runs; memory therefore grows with the length of
 * the run.
 */
#include "runtime/window/FrameStats.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace rt {

namespace {

// Taken while the program is loaded: the stand-in for its start when the
// system does not say.
const std::chrono::steady_clock::time_point kLoaded = std::chrono::steady_clock::now();

// The process's start in ms since boot, from /proc; negative when unknown.
double startSinceBootMs() {
  std::ifstream in("/proc/self/stat");
  std::string text;
  if (!std::getline(in, text)) return -1;
  // The program's name stands in parentheses and may itself hold spaces or brackets, so fields are
  // counted from the last closing one.
  const auto close = text.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(text.substr(close + 2));
  std::string field;
  // After the name come the state (field 3) ... and the start time (field 22).
  for (int i = 3; i <= 22 && fields >> field; ++i) {
    if (i == 22) {
      const long hz = sysconf(_SC_CLK_TCK);
      double ticks = 0;
      auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), ticks);
      if (ec != std::errc() || end != field.data() + field.size() || hz <= 0) return -1;
      // At 100 clock ticks a second, a start of 12345 becomes 123450 ms.
      return ticks * 1000.0 / static_cast<double>(hz);
    }
  }
  return -1;
}

nlohmann::json summary(std::vector<double> values) {
  // Zeros keep the report's shape the same when nothing was measured.
  if (values.empty()) return {{"median", 0}, {"p95", 0}, {"p99", 0}, {"worst", 0}};
  std::sort(values.begin(), values.end());
  auto at = [&](double q) {
    // Adding 0.5 before the cut rounds to the nearest index: of 10 sorted values the median is
    // index 5 (4.5 + 0.5) and p95 index 9 (8.55 + 0.5). The minimum keeps the index inside the
    // list.
    const auto i = static_cast<size_t>(std::min<double>(static_cast<double>(values.size()) - 1,
                                                        q * static_cast<double>(values.size() - 1) + 0.5));
    return std::round(values[i] * 1000) / 1000;
  };
  return {{"median", at(0.5)}, {"p95", at(0.95)}, {"p99", at(0.99)}, {"worst", at(1.0)}};
}

}  // namespace

double FrameStats::millisSinceLaunch() {
  const double start = startSinceBootMs();
  timespec now{};
  // Both times count from boot, so their difference is the age of the process.
  if (start >= 0 && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
    const double since = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6 - start;
    // The system counts in hundredths of a second; more than an hour means
    // the two clocks do not agree here.
    if (since >= 0 && since < 3'600'000) return since;
  }
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - kLoaded).count();
}

void FrameStats::addUpdate(double ms) {
  update_.push_back(ms);
  pendingUpdate_ += ms;
}

void FrameStats::addFrame(double renderMs, double presentMs) {
  render_.push_back(renderMs);
  // A negative time means the frame was not shown anywhere; it leaves no sample and adds nothing
  // to the total.
  if (presentMs >= 0) present_.push_back(presentMs);
  // Two updates of 12 ms, 8 ms of drawing and 3 ms of showing make 35 ms, a slow frame though no
  // part is slow alone.
  const double total = pendingUpdate_ + renderMs + std::max(presentMs, 0.0);
  // Has to come before the early return, or a fast frame's updates would be charged to the next
  // one.
  pendingUpdate_ = 0;
  if (total <= kSlowFrameMs) return;
  ++slowFrames_;
  worstSlow_.push_back({ticks(), total});
  // The 25th entry pushes out the mildest one. Erasing keeps the others in the order they
  // happened, while slowFrames_ goes on counting them all.
  if (worstSlow_.size() > kSlowFramesKept) {
    worstSlow_.erase(std::min_element(worstSlow_.begin(), worstSlow_.end(),
                                      [](const SlowFrame& a, const SlowFrame& b) { return a.ms < b.ms; }));
  }
}

void FrameStats::addCacheSizes(const CacheSizes& sizes) {
  caches_ = sizes;
  // Only the picture count and the backdrop get their peak here; the raster bytes arrive with a
  // peak of their own.
  peakCaches_.rasterPictures = std::max(peakCaches_.rasterPictures, sizes.rasterPictures);
  peakCaches_.backdrop = std::max(peakCaches_.backdrop, sizes.backdrop);
}

void FrameStats::firstFrameShown() {
  // Negative stands for not yet marked, which is also what makes json write null.
  if (firstFrameMs_ < 0) firstFrameMs_ = millisSinceLaunch();
}

std::string FrameStats::json(int width, int height, bool headless) const {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  nlohmann::json out;
  out["ticks"] = update_.size();
  out["frames"] = render_.size();
  out["size"] = {{"width", width}, {"height", height}};
  out["headless"] = headless;
  out["updateMs"] = summary(update_);
  out["renderMs"] = summary(render_);
  // Left out altogether when no frame was presented, as in a headless run.
  if (!present_.empty()) out["presentMs"] = summary(present_);
  out["framesOver33ms"] = slowFrames_;
  out["slowFrames"] = nlohmann::json::array();
  for (const SlowFrame& frame : worstSlow_) {
    out["slowFrames"].push_back({{"tick", frame.tick}, {"ms", std::round(frame.ms * 10) / 10}});
  }
  // Linux counts the peak in kilobytes.
  out["peakResidentMB"] = std::round(static_cast<double>(usage.ru_maxrss) / 1024.0 * 10) / 10;
  out["firstFrameMs"] = firstFrameMs_ < 0 ? nlohmann::json() : nlohmann::json(std::round(firstFrameMs_ * 10) / 10);
  // Rounded to one decimal: 1,572,864 bytes give 1.5.
  auto mb = [](size_t bytes) { return std::round(static_cast<double>(bytes) / (1 << 20) * 10) / 10; };
  out["caches"] = {{"rasterMB", mb(caches_.raster)},
                   {"rasterPeakMB", mb(caches_.rasterPeak)},
                   {"rasterBudgetMB", mb(caches_.rasterBudget)},
                   {"rasterPictures", caches_.rasterPictures},
                   {"rasterPeakPictures", peakCaches_.rasterPictures},
                   {"backdropKB", std::round(static_cast<double>(caches_.backdrop) / 1024 * 10) / 10},
                   {"backdropPeakKB", std::round(static_cast<double>(peakCaches_.backdrop) / 1024 * 10) / 10}};
  return out.dump(2) + "\n";
}

bool FrameStats::write(const std::string& file, int width, int height, bool headless, std::string* error) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // The flush is part of the test because a write error may show only when the buffered text goes
  // out.
  if (!(out << json(width, height, headless)) || !out.flush()) {
    if (error) *error = "cannot write the frame statistics to " + file;
    return false;
  }
  return true;
}

}  // namespace rt
