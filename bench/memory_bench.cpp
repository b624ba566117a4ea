// Days 2 to 9 of a new slot in one process, played by pointer (every
// customer's order taken, grilled, built and served) and every frame drawn
// through the raster cache, as the window would; between days the tally's
// "Continue >", the arcade skipped, and the next day's panel. Prints the
// resident memory at the end of each day, the peak so far and the cache's
// size, then how far the days' ends spread. These are days that still grow
// (more customers each day, new toppings and faces), so they spread; the
// soak (tools/soak) shows a month, where memory holds flat from day 5.
//
// Usage: memory_bench [--size WxH]     (640x480 unless given)

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/render/FrameSurface.h"
#include "runtime/render/RasterCache.h"
#include "runtime/render/RenderSystem.h"
#include "support/DayBot.h"
#include "support/GameHarness.h"
#include "support/ProcessMemory.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/screens/MiniGameScreen.h"

namespace {

using testsupport::heapInUseMB;
using testsupport::kMB;
using testsupport::peakResidentMB;
using testsupport::Resident;

constexpr int kFirstDay = 2, kLastDay = 9;
// How far the values spread, in percent of the lowest.
double spreadOf(const std::vector<double>& values) {
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  return (*high - *low) / *low * 100;
}

// Serves every customer of the day in play, from its panel to its tally.
bool serveTheDay(testsupport::GameHarness& h, testsupport::DayBot& bot) {
  if (!h.clickButton(varovaZadi::GameModule::START_DAY_PANEL, "clickContinue", 2000) || !bot.settled("order", 2000)) {
    return false;
  }
  return bot.serveEveryCustomer();
}

// From the tally to the next day's panel, skipping the arcade when it offers
// a game (the prizes would change the lobby from run to run).
bool toTheNextPanel(testsupport::GameHarness& h) {
  varovaZadi::GameModule& game = *h.game;
  if (!h.clickButton(varovaZadi::GameModule::END_OF_DAY, "clickContinue")) return false;
  bool skipped = false;
  return h.stepUntil(
      [&] {
        if (!skipped && game.miniGameScreen && game.miniGameScreen->clip &&
            game.miniGameScreen->clip->currentLabel() == "waiting" && h.driver().expect("miniGameScreen.skip_btn", "visible")) {
          skipped = h.driver().click("miniGameScreen.skip_btn");
        }
        return h.open(varovaZadi::GameModule::START_DAY_PANEL) > 0;
      },
      3000);
}

}  // namespace

int main(int argc, char** argv) {
  int width = 640, height = 480;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
        std::sscanf(argv[++i], "%dx%d", &width, &height) == 2 && width > 0 && height > 0) {
      continue;
    }
    std::fprintf(stderr, "usage: memory_bench [--size WxH]\n");
    return 2;
  }
  std::string error;
  auto system = rt::RenderSystem::start(&error);
  if (!system) {
    std::fprintf(stderr, "memory_bench: %s\n", error.c_str());
    return 2;
  }
  testsupport::GameHarness h(width, height, false);
  h.launch();
  testsupport::DayBot bot(h);
  varovaZadi::GameModule& game = bot.game();
  rt::FrameSurface frame(width, height);
  long frames = 0;
  h.headless.stage().setRenderCallback([&](rt::Stage& s) {
    frame.renderStage(s, system->renderer());
    ++frames;
  });

  std::printf("days %d to %d of a new slot at %dx%d, every frame drawn; memory in MB\n", kFirstDay, kLastDay, width,
              height);
  std::printf("  %-4s %7s %9s %7s %7s %7s %7s %9s\n", "day", "frames", "resident", "own", "peak", "heap", "cache",
              "pictures");
  game.userData->createNewSlot(1, "Pim");
  game.userData->currentDay = kFirstDay;
  game.removeSplashScreen();
  game.setupGame();
  std::vector<double> ends, ownEnds;
  int code = 0;
  for (int day = kFirstDay; day <= kLastDay; ++day) {
    const long before = frames;
    if (!serveTheDay(h, bot)) {
      std::fprintf(stderr, "memory_bench: day %d did not play to its end\n", day);
      code = 1;
      break;
    }
    const rt::RasterCache& cache = system->renderer().cache();
    const Resident now = testsupport::residentNow();
    ends.push_back(now.total);
    ownEnds.push_back(now.own);
    std::printf("  %-4d %7ld %9.1f %7.1f %7.1f %7.1f %7.1f %9zu\n", day, frames - before, now.total, now.own,
                peakResidentMB(), heapInUseMB(), static_cast<double>(cache.bytes()) / kMB, cache.count());
    std::fflush(stdout);
    if (day < kLastDay && !toTheNextPanel(h)) {
      std::fprintf(stderr, "memory_bench: the tally of day %d did not lead to the next day\n", day);
      code = 1;
      break;
    }
  }
  h.headless.stage().setRenderCallback(nullptr);
  if (ends.size() > 1) {
    std::printf("spread of the days' ends, day %d to %d: %.1f%% resident (%.1f to %.1f MB), %.1f%% own\n", kFirstDay,
                kFirstDay + static_cast<int>(ends.size()) - 1, spreadOf(ends),
                *std::min_element(ends.begin(), ends.end()), *std::max_element(ends.begin(), ends.end()),
                spreadOf(ownEnds));
  }
  return code;
}
