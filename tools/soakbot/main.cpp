// The soak: many days of the real game in a row, headless, played by a bot
// from a new slot as a player would, one line printed a day.
//
//   soak --days 30 --seed 1 [--size 640x480] [--no-draw] [--data-dir DIR]
//
// Exits 1 when a day could not be played, saying what the bot waited for and
// showing the display tree it waited on; 2 on a bad command line.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "SoakBot.h"
#include "runtime/platform/Platform.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "support/GameHarness.h"
#include "support/ProcessMemory.h"
#include "varovaZadi/data/UserData.h"

namespace {

struct Options {
  int days = 3;
  uint64_t seed = 1;
  int width = 640;
  int height = 480;
  bool draw = true;
  bool slips = true;
  std::string dataDir;
};

const char* const USAGE =
    "usage: soak --days N --seed S [--size WxH] [--no-draw] [--no-slips] [--data-dir DIR]\n"
    "  plays N days of a new slot headless, one line a day, every frame drawn as in a\n"
    "  window; --no-draw draws only what the game draws into pictures of its own (faster,\n"
    "  but the renderer's memory is then not a player's), --no-slips plays without a\n"
    "  player's slips, --data-dir keeps the slot there.\n";

std::optional<Options> parse(int argc, char** argv, std::string* error) {
  Options o;
  const auto number = [&](const char* text, long long low, long long* out) {
    char* end = nullptr;
    const long long v = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || v < low) return false;
    *out = v;
    return true;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc && std::strncmp(argv[i + 1], "--", 2) != 0;
    long long v = 0;
    if (arg == "--no-draw") {
      o.draw = false;
    } else if (arg == "--no-slips") {
      o.slips = false;
    } else if (!hasValue) {
      *error = arg + " wants a value, or is not an option";
      return std::nullopt;
    } else if (arg == "--days" && number(argv[++i], 1, &v)) {
      o.days = static_cast<int>(v);
    } else if (arg == "--seed" && number(argv[++i], 0, &v)) {
      o.seed = static_cast<uint64_t>(v);
    } else if (arg == "--size" && std::sscanf(argv[++i], "%dx%d", &o.width, &o.height) == 2 && o.width >= 64 &&
               o.height >= 48 && o.width <= 7680 && o.height <= 4320) {
    } else if (arg == "--data-dir") {
      o.dataDir = argv[++i];
    } else {
      *error = "bad option or value: " + arg + (argv[i] == arg ? "" : std::string(" ") + argv[i]);
      return std::nullopt;
    }
  }
  return o;
}

// The log lines shown when a day could not be played.
constexpr size_t kLogTail = 40;

double residentMB() { return testsupport::residentNow().total; }

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = parse(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "soak: %s\n%s", error.c_str(), USAGE);
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  // The slot lives in a folder of its own, gone at the end unless asked for.
  std::filesystem::path folder = options->dataDir;
  const bool keep = !folder.empty();
  if (!keep) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tolvenna-soak-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      std::perror("soak: a data folder");
      return 2;
    }
    folder = pattern;
  }
  int code = 0;
  {
    // The pictures the game draws into bitmaps need the renderer, as in the
    // game's own headless run; unless --no-draw, it renders every frame too.
    auto system = rt::RenderSystem::start(&error);
    if (!system) {
      std::fprintf(stderr, "soak: %s\n", error.c_str());
      return 2;
    }
    rt::RealPlatform::Options platformOptions;
    platformOptions.headless = true;
    platformOptions.seed = options->seed;
    platformOptions.soundsOnDemand = true;
    platformOptions.dataFolder = folder;
    rt::RealPlatform platform(platformOptions);

    // What the hands note as they fail is kept for the report, not thrown.
    testing::TestPartResultArray notes;
    testing::ScopedFakeTestPartResultReporter reporter(testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS,
                                                       &notes);
    testsupport::GameHarness h(options->width, options->height, platform);
    double peak = 0;
    std::optional<rt::FrameSurface> frame;
    if (options->draw) frame.emplace(options->width, options->height);
    // Every tick counts, whoever stepped it (the harness or its driver's
    // presses and waits): from its start to its end, drawing included.
    rt::Stage& stage = h.headless.stage();
    int64_t ticks = 0;
    double tickMs = 0;
    std::chrono::steady_clock::time_point tickStart;
    const auto measures = stage.addBetweenTicksCallback([&] { tickStart = std::chrono::steady_clock::now(); });
    stage.setRenderCallback([&](rt::Stage& s) {
      if (frame) frame->renderStage(s, system->renderer());
      tickMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - tickStart).count();
      if (++ticks % 30 == 0) peak = std::max(peak, residentMB());
    });

    soak::SoakBot bot(h, {options->seed, options->slips});
    std::printf("soak: seed %llu, %d days at %dx%d%s\n", static_cast<unsigned long long>(options->seed), options->days,
                options->width, options->height, options->draw ? "" : ", frames not drawn");
    std::printf("%4s %4s %8s %9s %7s %6s %7s %8s %7s %8s %8s %8s\n", "day", "rank", "score", "tips", "served", "grade",
                "ticks", "ms/tick", "rss MB", "heap MB", "pics MB", "layouts");
    std::fflush(stdout);
    std::vector<soak::DayFigures> played;
    bool ok = bot.startNewGame();
    for (int d = 0; ok && d < options->days; ++d) {
      soak::DayFigures day;
      peak = residentMB();
      const int64_t ticksBefore = ticks;
      const double msBefore = tickMs;
      ok = bot.playDay(day);
      day.ticks = ticks - ticksBefore;
      day.tickMs = day.ticks > 0 ? (tickMs - msBefore) / static_cast<double>(day.ticks) : 0;
      day.residentMB = residentMB();
      day.peakMB = std::max(peak, day.residentMB);
      if (!ok) break;
      // Only the log's tail is shown when a day sticks; a month of lines
      // kept whole would be memory the game itself never holds.
      h.headless.log().keepLast(kLogTail);
      played.push_back(day);
      // The pictures the raster cache keeps count in the heap; they fill it
      // toward its budget and are let go least recently used first.
      const double pictures = static_cast<double>(system->renderer().memory().cacheBytes) / testsupport::kMB;
      std::printf("%4d %4d %8d %9.2f %7d %6.1f %7lld %8.3f %7.1f %8.1f %8.1f %8zu%s\n", day.day, day.rank, day.score,
                  day.tips / 100.0, day.served, day.served ? day.gradeSum / day.served : 0.0,
                  static_cast<long long>(day.ticks), day.tickMs, day.residentMB, testsupport::heapInUseMB(), pictures,
                  system->layouts().size(),
                  day.quits ? "  (quit to the title and came back)" : "");
      std::fflush(stdout);
    }
    if (!ok) {
      const int day = h.game && h.game->userData ? h.game->userData->getDay() : 0;
      std::fprintf(stderr, "soak: stuck on day %d, tick %lld, waiting for %s\n", day, static_cast<long long>(ticks),
                   bot.where.c_str());
      for (int i = 0; i < notes.size(); ++i) std::fprintf(stderr, "  %s\n", notes.GetTestPartResult(i).message());
      const auto& lines = h.headless.log().lines();
      std::fprintf(stderr, "The game's last log lines:\n");
      for (size_t i = lines.size() > kLogTail ? lines.size() - kLogTail : 0; i < lines.size(); ++i) {
        std::fprintf(stderr, "  %s\n", lines[i].c_str());
      }
      std::fprintf(stderr, "Display tree:\n%s", h.driver().describeTree().c_str());
      code = 1;
    } else {
      std::printf("on the way: %d bought, %d pieces out of the drawer, %d arcade games, %d info menu visits, "
                  "%d quits to the title, %d slips\n",
                  bot.tally.bought, bot.tally.placed, bot.gamesPlayed(), bot.tally.menuVisits, bot.tally.quits,
                  bot.tally.slips);
      std::printf("peak MB per day:");
      for (const auto& day : played) std::printf(" %.1f", day.peakMB);
      std::printf("\n");
      // Some of what a player does comes once a week (the bot opens every
      // info-menu page on one day of seven), so weeks are set side by side:
      // the first from day 5, when the first days' lessons are over, and
      // the last.
      const auto highest = [&played](size_t first, size_t count) {
        double most = 0;
        for (size_t i = first; i < first + count && i < played.size(); ++i) most = std::max(most, played[i].peakMB);
        return most;
      };
      const size_t week = 7;
      if (played.size() >= 4 + 2 * week) {
        const double from = highest(4, week), to = highest(played.size() - week, week);
        std::printf("highest peak, days 5-11: %.1f MB; days %d-%d: %.1f MB (%+.1f%%)\n", from,
                    played[played.size() - week].day, played.back().day, to, (to - from) / from * 100.0);
      } else if (played.size() >= 6) {
        const double from = played[4].peakMB, to = played.back().peakMB;
        std::printf("peak from day 5 to day %d: %.1f -> %.1f MB (%+.1f%%)\n", played.back().day, from, to,
                    (to - from) / from * 100.0);
      }
    }
    stage.removeBetweenTicksCallback(measures);
    stage.setRenderCallback(nullptr);
  }
  if (!keep) std::filesystem::remove_all(folder);
  return code;
}
