// A whole second day of the game, played by pointer (every customer's order
// taken, grilled, built and served), measured frame by frame, per screen.
//
// Usage: day_bench                 both sizes drawn, then a run without drawing
//        day_bench WxH draw        one size, every frame drawn
//        day_bench WxH nodraw      one size, nothing drawn (ticks per second)
//
// Each run is a process of its own, so that its peak memory is its own. A
// drawn run renders every tick through the raster cache into one retained
// frame, redrawing only what changed, as the window would, and every eighth
// frame once more as a full vector redraw with a renderer of its own, for
// the ratio; "damaged" is the median share of the frame redrawn. The
// day's set-up (the lobby built before its first tick) is timed apart from
// the frames. Wall times vary between runs; compare the ratios of one run.
// DAY_BENCH_SLOW=1 also names each frame over 33 ms and the pictures it made.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FrameTimer.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/RenderSystem.h"
#include "runtime/render/TextLayoutCache.h"
#include "support/DayBot.h"
#include "support/GameHarness.h"
#include "support/ProcessMemory.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/CustomerManager.h"
#include "varovaZadi/screens/GameHUD.h"

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

using testsupport::peakResidentMB;

struct Samples {
  std::vector<double> render, full, damaged;
  int over33 = 0;
  static double at(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())))];
  }
};

// The screens a day shows, by the station on show.
std::string screenOf(varovaZadi::GameModule& game) {
  if (!game.hud) return "other";
  const std::string station = game.hud->currentStationName();
  if (station == "order") return "lobby";
  if (station == "takeOrder") return "counter";
  if (station == "giveOrder") return "give-order";
  if (station == "grill" || station == "build") return station;
  return "other";
}

// Plays day 2 of a new slot to its tally; false when the bot got stuck.
bool playDay(testsupport::GameHarness& h, testsupport::DayBot& bot, double* setupMs) {
  varovaZadi::GameModule& game = bot.game();
  game.userData->createNewSlot(1, "Pim");
  game.userData->currentDay = 2;
  game.removeSplashScreen();
  const auto start = Clock::now();
  game.setupGame();
  *setupMs = msBetween(start, Clock::now());
  if (!h.clickButton(varovaZadi::GameModule::START_DAY_PANEL, "clickContinue") || !bot.settled("order", 900)) {
    return false;
  }
  return bot.serveEveryCustomer();
}

int runOne(int width, int height, bool draw) {
  bench::stayOnOneCore();
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  if (!system) {
    std::fprintf(stderr, "day_bench: %s\n", error.c_str());
    return 2;
  }
  // A renderer of its own for the full redraws, so that they leave the
  // cached renderer's pictures and memory as the game alone would.
  rt::DisplayRenderer full(std::make_shared<rt::TextLayoutCache>(system->fonts()));
  full.setCaching(false);

  testsupport::GameHarness h(width, height, false);
  h.launch();
  testsupport::DayBot bot(h);
  rt::Stage& stage = h.headless.stage();
  rt::FrameSurface frame(width, height), fullFrame(width, height);
  fullFrame.setDamageTracking(false);
  // DAY_BENCH_WHOLE=1 draws every frame whole through the cache, for
  // telling what the damage tracking saves under the same conditions.
  frame.setDamageTracking(std::getenv("DAY_BENCH_WHOLE") == nullptr);
  std::map<std::string, Samples> screens;
  std::vector<double> ticks;
  Clock::time_point tickStart;
  int drawn = 0;
  // DAY_BENCH_SLOW=1 names every frame over 33 ms: its screen, what its
  // update and its drawing took, and how many pictures it had to make.
  const bool namesSlow = std::getenv("DAY_BENCH_SLOW") != nullptr;
  stage.addBetweenTicksCallback([&] { tickStart = Clock::now(); });
  stage.setRenderCallback([&](rt::Stage& s) {
    const auto updated = Clock::now();
    ticks.push_back(msBetween(tickStart, updated));
    if (!draw) return;
    const std::string screen = screenOf(bot.game());
    Samples& samples = screens[screen];
    const uint64_t missed = system->renderer().cache().misses();
    frame.renderStage(s, system->renderer());
    const double renderMs = msBetween(updated, Clock::now());
    samples.render.push_back(renderMs);
    samples.damaged.push_back(frame.damageShare());
    if (ticks.back() + renderMs > 33) {
      ++samples.over33;
      if (namesSlow) {
        std::fprintf(stderr, "slow frame %d on %s: update %.1f ms, draw %.1f ms, %llu pictures made\n", drawn,
                     screen.c_str(), ticks.back(), renderMs,
                     static_cast<unsigned long long>(system->renderer().cache().misses() - missed));
      }
    }
    if (drawn++ % 8 == 0) {
      const auto before = Clock::now();
      fullFrame.renderStage(s, full);
      samples.full.push_back(msBetween(before, Clock::now()));
    }
  });

  double setupMs = 0;
  const bool played = playDay(h, bot, &setupMs);
  stage.setRenderCallback(nullptr);
  if (!played) {
    std::fprintf(stderr, "day_bench: the day did not play to its end at %dx%d\n", width, height);
    return 1;
  }
  double tickTotal = 0;
  for (double t : ticks) tickTotal += t;
  if (!draw) {
    std::printf("%dx%d without drawing: %zu ticks in %.0f ms, %.0f ticks/s (%.0fx real time), peak %.0f MB\n", width,
                height, ticks.size(), tickTotal, static_cast<double>(ticks.size()) / tickTotal * 1000,
                static_cast<double>(ticks.size()) / 30 / tickTotal * 1000, peakResidentMB());
    return 0;
  }
  std::printf("%dx%d: %zu frames, day set-up %.1f ms, tick median %.3f ms, peak %.0f MB, cache %.0f MB\n", width,
              height, ticks.size(), setupMs, Samples::at(ticks, 0.5), peakResidentMB(),
              static_cast<double>(system->renderer().cache().bytes()) / (1 << 20));
  std::printf("  %-11s %7s %8s %8s %8s %9s %7s %8s %6s\n", "screen", "frames", "median", "p99", "worst", "full med",
              "ratio", "damaged", ">33ms");
  for (const char* name : {"lobby", "counter", "grill", "build", "give-order", "other"}) {
    const auto it = screens.find(name);
    if (it == screens.end()) continue;
    const Samples& s = it->second;
    const double median = Samples::at(s.render, 0.5), fullMedian = Samples::at(s.full, 0.5);
    std::printf("  %-11s %7zu %8.3f %8.3f %8.3f %9.3f %7.1f %7.1f%% %6d\n", name, s.render.size(), median,
                Samples::at(s.render, 0.99), Samples::at(s.render, 1), fullMedian,
                median > 0 ? fullMedian / median : 0, 100 * Samples::at(s.damaged, 0.5), s.over33);
  }
  return 0;
}

int runChild(const char* self, const char* size, const char* mode) {
  std::fflush(stdout);
  const pid_t pid = fork();
  if (pid == 0) {
    execl(self, self, size, mode, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3) {
    int width = 0, height = 0;
    if (std::sscanf(argv[1], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
      std::fprintf(stderr, "day_bench: a size is WxH, not %s\n", argv[1]);
      return 2;
    }
    return runOne(width, height, std::string(argv[2]) != "nodraw");
  }
  std::printf("day 2 of a new slot, played by pointer; render times in ms, full redraws every 8th frame\n");
  int code = 0;
  for (const char* size : {"640x480", "1920x1080"}) code = std::max(code, runChild("/proc/self/exe", size, "draw"));
  code = std::max(code, runChild("/proc/self/exe", "640x480", "nodraw"));
  return code;
}
