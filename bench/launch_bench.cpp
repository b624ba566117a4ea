// The first day straight after launch, without drawing: the sounds are
// still being made on their workers while the game starts up and plays, as
// in a window. The game's thread stays on one core; the workers are started
// before it is pinned, so they run beside it as they would in the game.
//
// Usage: launch_bench [day]     the day of a new slot to play (default 2, the
//                               first the test bot plays through)
//
// Reports the launch (the game built before its first tick), the day's
// set-up and its ticks, and the ticks a second for the ticks alone.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FrameTimer.h"
#include "runtime/platform/AssetFolder.h"
#include "runtime/platform/SoundLibrary.h"
#include "support/DayBot.h"
#include "support/GameHarness.h"
#include "varovaZadi/data/UserData.h"
#include "varovaZadi/managers/CustomerManager.h"

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
  return std::chrono::duration<double, std::milli>(b - a).count();
}

int unmade(const rt::SoundLibrary& sounds) {
  int count = 0;
  for (const auto& name : sounds.names())
    if (auto s = sounds.find(name); s && s->inProgress) ++count;
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  const int day = argc > 1 ? std::atoi(argv[1]) : 2;
  testsupport::GameHarness h(640, 480, false);
  const auto launched = Clock::now();
  // As the game asks at start-up.
  h.platform.sounds = rt::SoundLibrary::start(rt::assetFolder() / "sounds", {"title_music", "buttonclick.wav"});
  bench::stayOnOneCore();
  h.launch();
  const auto built = Clock::now();

  testsupport::DayBot bot(h);
  rt::Stage& stage = h.headless.stage();
  double tickMs = 0;
  int ticks = 0;
  Clock::time_point tickStart;
  stage.addBetweenTicksCallback([&] { tickStart = Clock::now(); });
  stage.setRenderCallback([&](rt::Stage&) {
    tickMs += msBetween(tickStart, Clock::now());
    ++ticks;
  });

  varovaZadi::GameModule& game = bot.game();
  game.userData->createNewSlot(1, "Pim");
  game.userData->currentDay = day;
  game.removeSplashScreen();
  const auto setupStart = Clock::now();
  game.setupGame();
  const double setupMs = msBetween(setupStart, Clock::now());
  const int unmadeAtSetUp = unmade(h.platform.sounds);
  bool played = h.clickButton(varovaZadi::GameModule::START_DAY_PANEL, "clickContinue") && bot.settled("order", 900);
  played = played && bot.serveEveryCustomer();
  const auto ended = Clock::now();
  stage.setRenderCallback(nullptr);
  if (!played) {
    std::fprintf(stderr, "launch_bench: day %d did not play to its end\n", day);
    return 1;
  }
  const double perTick = ticks > 0 ? tickMs / ticks : 0;
  std::printf("day %d after launch: launch %.1f ms, set-up %.1f ms, %d ticks in %.0f ms (%.0f ticks/s), "
              "launch to the day's end %.0f ms\n",
              day, msBetween(launched, built), setupMs, ticks, tickMs, perTick > 0 ? 1000 / perTick : 0,
              msBetween(launched, ended));
  std::printf("  a day of 10800 ticks: %.0f ms of ticks, %.0f ms with launch and set-up\n", perTick * 10800,
              perTick * 10800 + msBetween(launched, built) + setupMs);
  const int unmadeAtEnd = unmade(h.platform.sounds);
  h.platform.sounds.finishAll();
  size_t bytes = 0;
  for (const auto& name : h.platform.sounds.names()) bytes += h.platform.sounds.find(name)->samples.size() * sizeof(int16_t);
  std::printf("  sounds not yet made: %d of %zu at the set-up, %d at the day's end; the bank holds %.1f MB, "
              "%.0f ms after launch all made\n",
              unmadeAtSetUp, h.platform.sounds.size(), unmadeAtEnd, static_cast<double>(bytes) / (1 << 20),
              msBetween(launched, Clock::now()));
  return 0;
}
