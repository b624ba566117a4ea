/*
 * Runs the game from its parsed options to an exit code, headless or in a window. Both ways call
 * prepare, build the stage, hook up sound tracing, call setup for the game and start the script,
 * then loop, with the script acting before each stage tick and timings going to stats_. Afterwards
 * they finish the script, write the screenshot and the statistics, stop tracing and let go of the
 * game. The code is 2 when starting up failed, 1 when a script failed or an output could not be
 * written, and 0 otherwise.
 */
#include "runtime/window/GameRunner.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "runtime/platform/DebugOutput.h"
#include "runtime/platform/Platform.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "runtime/window/FixedStepClock.h"
#include "runtime/window/GameWindow.h"
#include "runtime/window/ScriptRunner.h"
#include "runtime/window/StoredValue.h"

namespace rt {

namespace {

// A steady clock, so setting the system's time cannot disturb the pacing or the measurements.
int64_t nowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

double millisSince(int64_t startNanos) { return static_cast<double>(nowNanos() - startNanos) / 1e6; }

// Goes to standard error, because a live script's answers own standard output.
void report(const std::string& line) { std::fprintf(stderr, "tolvenna: %s\n", line.c_str()); }

// Reports a script that stopped on a failing step, with the tree it saw;
// true when it did.
bool scriptFailed(const std::unique_ptr<ScriptRunner>& runner) {
  // No runner counts as no failure, so callers need not check for one.
  if (!runner || runner->status() != ScriptRunner::Status::Failed) return false;
  report(runner->error());
  report("the shown display tree at the failure:");
  std::fputs(runner->failureDump().c_str(), stderr);
  std::fputc('\n', stderr);
  return true;
}

std::string describeNote(const MixerNote& note) {
  switch (note.kind) {
    case MixerNote::Kind::Played:
      // A loop started at volume 0 is noted as silent.
      if (note.loop) return "loop " + note.name + (note.volume > 0 ? " starts" : " starts silent");
      return "sound " + note.name;
    case MixerNote::Kind::Refused: return "sound " + note.name + " not played (missing, or no channel free)";
    case MixerNote::Kind::Audible: return (note.loop ? "music " : "sound ") + note.name + " comes in";
    case MixerNote::Kind::Silent: return (note.loop ? "music " : "sound ") + note.name + " falls silent";
  }
  return note.name;
}

FrameStats::CacheSizes cacheSizes(const DisplayRenderer& renderer) {
  const DisplayRenderer::Memory m = renderer.memory();
  // Filled by position: the order must match the fields of CacheSizes. They all have the same
  // type, so a swapped pair would still compile.
  return {m.cacheBytes, m.cachePeakBytes, m.cacheBudgetBytes, m.cachePictures, m.backdropBytes};
}

}  // namespace

// Loads the script before starting the render system, so an unreadable one is reported without
// that work. False means the reason has been printed.
bool GameRunner::prepare(std::unique_ptr<RenderSystem>* system) {
  if (options_.liveScript()) {
    // A live script begins empty; its steps come later through the reader that startScript sets
    // up.
    script_ = InputScript();
  } else if (!options_.script.empty()) {
    std::string error;
    script_ = InputScript::load(options_.script, &error);
    if (!script_) {
      report(error);
      return false;
    }
  }
  std::string error;
  *system = RenderSystem::start(&error);
  if (!*system) report(error);
  return *system != nullptr;
}

// Hands the loaded script over to a runner, or returns null when there is none.
std::unique_ptr<ScriptRunner> GameRunner::startScript(Stage& stage, Screenshot screenshot) {
  if (!script_) return nullptr;
  ScriptRunner::Options options;
  options.screenshot = std::move(screenshot);
  if (platform_) {
    // The lambda keeps a bare pointer, so the runner must not outlive platform_.
    StoreProvider* stores = &platform_->stores;
    options.readStore = [stores](const std::string& store, const std::string& key, std::string* why) {
      return readStoredValue(*stores, store, key, why);
    };
  }
  // A live run's standard output holds its answers alone.
  options.trace = !options_.trace ? nullptr : options_.liveScript() ? &std::cerr : &std::cout;
  if (options_.liveScript()) {
    // The flag lives inside the lambda and lasts from one read to the next, which is why the
    // lambda is mutable.
    options.live = [ended = false](std::string* line) mutable {
      if (ended || !InputScript::readLine(std::cin, line)) return false;
      // Past a line too long to read the input is out of step with whoever
      // writes it: that line is answered, and the input ends there.
      ended = line->size() > InputScript::kMaxLineBytes;
      return true;
    };
  }
  options.strict = options_.strict;
  auto runner = std::make_unique<ScriptRunner>(std::move(*script_), stage, std::move(options));
  // Drops the moved-from script, so script_ reads as absent and another call returns null.
  script_.reset();
  return runner;
}

void GameRunner::traceSounds(Stage& stage) {
  if (!options_.trace || !platform_) return;
  std::ostream* out = options_.liveScript() ? &std::cerr : &std::cout;
  // The observer refers to the stage, so stopTracing has to run before the stage goes away.
  platform_->mixer.setObserver([&stage, out](const MixerNote& note) {
    *out << "tick " << stage.tickCount() << ": " << describeNote(note) << std::endl;
  });
}

void GameRunner::stopTracing() {
  if (platform_) platform_->mixer.setObserver(nullptr);
  std::cout.flush();
}

bool GameRunner::finishStats(int width, int height) {
  // No file asked for counts as success.
  if (options_.stats.empty()) return true;
  std::string error;
  if (stats_.write(options_.stats, width, height, options_.headless, &error)) return true;
  report(error);
  return false;
}

int GameRunner::run(const Setup& setup) {
  if (options_.help) {
    std::fputs(AppOptions::usage().c_str(), stdout);
    return 0;
  }
  // The 1 lets the option win over a value already in the environment. It is set before either
  // kind of run starts anything.
  if (!options_.dataDir.empty()) setenv("TOLVENNA_DATA_DIR", options_.dataDir.c_str(), 1);
  return options_.headless ? runHeadless(setup) : runWindow(setup);
}

int GameRunner::runHeadless(const Setup& setup) {
  // Without these SDL would try real devices (and print about each failure)
  // the moment anything starts its video or audio.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::unique_ptr<RenderSystem> system;
  if (!prepare(&system)) return 2;
  std::string error;
  auto stage = std::make_shared<Stage>(options_.width, options_.height);
  FrameSurface frame(options_.width, options_.height);
  // Headless frames are not drawn as a matter of course, so a screenshot first renders the stage
  // as it stands.
  auto screenshot = [&](const std::string& file, std::string* why) {
    frame.renderStage(*stage, system->renderer());
    return frame.writePng(file, why);
  };
  // Comes before setup so that sounds started there are traced too.
  traceSounds(*stage);
  std::shared_ptr<void> game = setup(*stage, *system);

  std::unique_ptr<ScriptRunner> runner = startScript(*stage, screenshot);
  const bool measuring = !options_.stats.empty();
  // A script alone sets the length of its run, and without one a single tick is enough. With
  // --frames 100, a script that ends at tick 40 is followed by 60 more ticks, while one that needs
  // 150 is not cut short.
  const int frames = options_.frames.value_or(runner ? 0 : 1);
  int code = 0;
  for (int ticks = 0;; ++ticks) {
    // Has to come before the checks below, which read the status it leaves.
    const bool scripted = runner && runner->beforeTick() == ScriptRunner::Status::Running;
    if (scriptFailed(runner)) {
      code = 1;
      break;
    }
    // A script that quits ends the run even when --frames asks for more ticks.
    if (runner && runner->status() == ScriptRunner::Status::Quit) break;
    if (!scripted && ticks >= frames) break;
    const int64_t start = nowNanos();
    stage->tick();
    stats_.addUpdate(millisSince(start));
    if (measuring) {
      // Every frame is drawn, as a window would, to measure what it costs.
      const int64_t drawn = nowNanos();
      frame.renderStage(*stage, system->renderer());
      stats_.addFrame(millisSince(drawn));
      stats_.addCacheSizes(cacheSizes(system->renderer()));
      stats_.firstFrameShown();
    }
  }
  if (runner) runner->finish();
  // Skipped after a failed script, whose exit code already tells the outcome.
  if (code == 0 && !options_.screenshot.empty() && !screenshot(options_.screenshot, &error)) {
    report(error);
    code = 1;
  }
  // finishStats stands first so that the statistics are written even after a failure.
  if (!finishStats(options_.width, options_.height) && code == 0) code = 1;
  stopTracing();
  // The game is released by hand while the stage and the render system it was given still exist.
  game.reset();
  return code;
}

int GameRunner::runWindow(const Setup& setup) {
  std::unique_ptr<RenderSystem> system;
  if (!prepare(&system)) return 2;
  std::string error;
  GameWindow::Config config;
  config.width = options_.width;
  config.height = options_.height;
  config.fullscreen = options_.fullscreen;
  auto window = GameWindow::open(config, &error);
  if (!window) {
    report(error);
    return 2;
  }
  debugOutput("Renderer: " + window->rendererName());
  // Sized from the window's real pixels, which can differ from the size asked for.
  auto stage = std::make_shared<Stage>(window->pixelWidth(), window->pixelHeight());
  FrameSurface frame(window->pixelWidth(), window->pixelHeight());
  // Unlike the headless one, this writes the frame last drawn and does not render again.
  auto screenshot = [&](const std::string& file, std::string* why) { return frame.writePng(file, why); };
  traceSounds(*stage);
  std::shared_ptr<void> game = setup(*stage, *system);
  std::unique_ptr<ScriptRunner> runner = startScript(*stage, screenshot);

  SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  bool handShown = false;
  // Made after setup, so loading time is not counted as ticks to catch up on, and a frame rate
  // chosen in setup is already in force.
  FixedStepClock clock(stage->frameRate(), nowNanos());
  int ticks = 0;
  int code = 0;
  bool quit = false;
  while (!quit) {
    // Cut down to whole milliseconds: 33,333,333 ns left waits 33 ms, and 1 ms or less does not
    // wait. Waking early costs only another round, since ticksDue then returns 0.
    const int64_t waitNanos = clock.nextDeadline() - nowNanos();
    // Sleep in the event wait until the next tick is due: no spinning.
    const int waitMs = waitNanos > 1'000'000 ? static_cast<int>(waitNanos / 1'000'000) : 0;
    for (const WindowInput& in : window->pollEvents(waitMs)) {
      switch (in.kind) {
        case WindowInput::Kind::PointerDown: stage->pointerDown(in.x, in.y); break;
        case WindowInput::Kind::PointerMove: stage->pointerMove(in.x, in.y); break;
        case WindowInput::Kind::PointerUp: stage->pointerUp(in.x, in.y); break;
        case WindowInput::Kind::KeyDown: stage->keyDown(in.keyCode); break;
        case WindowInput::Kind::KeyUp: stage->keyUp(in.keyCode); break;
        case WindowInput::Kind::Text: stage->textInput(in.text); break;
        case WindowInput::Kind::Resize:
          // The surface and the stage change together, so the next frame is drawn at the stage's
          // new size.
          frame.resize(in.width, in.height);
          stage->setSize(in.width, in.height);
          break;
        case WindowInput::Kind::Activate: stage->notifyActivate(); break;
        case WindowInput::Kind::Deactivate: stage->notifyDeactivate(); break;
        case WindowInput::Kind::ToggleFullscreen: window->toggleFullscreen(); break;
        case WindowInput::Kind::Quit: quit = true; break;
      }
    }
    // Events that came with the quit have been delivered, but no further tick runs.
    if (quit) break;
    const int64_t now = nowNanos();
    if (clock.frameRate() != stage->frameRate()) clock.setFrameRate(stage->frameRate(), now);
    const int due = clock.ticksDue(now);
    for (int i = 0; i < due && !quit; ++i) {
      // After a script that ends without quitting, the window stays open and ticks go on.
      if (runner && runner->status() == ScriptRunner::Status::Running) {
        runner->beforeTick();
        if (scriptFailed(runner)) {
          code = 1;
          quit = true;
          // Leaves before the tick, so the stage does not move on from the state in which the step
          // failed.
          break;
        }
        quit = runner->status() == ScriptRunner::Status::Quit;
      }
      if (quit) break;
      const int64_t start = nowNanos();
      stage->tick();
      stats_.addUpdate(millisSince(start));
      ++ticks;
      // Counts ticks and not drawn frames. The last tick is still drawn below, which the final
      // screenshot relies on.
      if (options_.frames && ticks >= *options_.frames) quit = true;
    }
    // Ticks run to catch up share one frame, and a round woken only by input draws nothing.
    if (due > 0) {
      const int64_t drawn = nowNanos();
      frame.renderStage(*stage, system->renderer());
      const double renderMs = millisSince(drawn);
      // Showing is timed apart from drawing, so a slow display is not mistaken for slow rendering.
      const int64_t shown = nowNanos();
      window->present(frame.pixels(), frame.width(), frame.height(), frame.stride(), frame.damage());
      stats_.addFrame(renderMs, millisSince(shown));
      stats_.addCacheSizes(cacheSizes(system->renderer()));
      stats_.firstFrameShown();
      // SDL is called only when the wanted cursor changes, not for every frame.
      if (stage->wantsHandCursor() != handShown) {
        handShown = !handShown;
        SDL_SetCursor(handShown ? hand : arrow);
      }
    }
  }
  if (runner) runner->finish();
  if (code == 0 && !options_.screenshot.empty() && !frame.writePng(options_.screenshot, &error)) {
    report(error);
    code = 1;
  }
  if (!finishStats(frame.width(), frame.height()) && code == 0) code = 1;
  stopTracing();
  // Cursors from SDL_CreateSystemCursor are the caller's to free; the window itself goes when the
  // function returns.
  SDL_FreeCursor(arrow);
  SDL_FreeCursor(hand);
  game.reset();
  return code;
}

}  // namespace rt
