#include "runtime/window/GameRunner.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "runtime/platform/DebugOutput.h"
#include "runtime/render/FrameSurface.h"
#include "runtime/render/RenderSystem.h"
#include "runtime/window/FixedStepClock.h"
#include "runtime/window/GameWindow.h"
#include "runtime/window/ScriptRunner.h"

namespace rt {

namespace {

int64_t nowNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void report(const std::string& line) { std::fprintf(stderr, "tolvenna: %s\n", line.c_str()); }

// The script of the run, if one was asked for; false when it cannot be read.
bool loadScript(const AppOptions& options, std::optional<InputScript>* script) {
  if (options.script.empty()) return true;
  std::string error;
  *script = InputScript::load(options.script, &error);
  if (!*script) report(error);
  return script->has_value();
}

// The script (if any) and the renderer; false, reported, when either fails.
bool prepare(const AppOptions& options, std::optional<InputScript>* script, std::unique_ptr<RenderSystem>* system) {
  if (!loadScript(options, script)) return false;
  std::string error;
  *system = RenderSystem::start(&error);
  if (!*system) report(error);
  return *system != nullptr;
}

// Reports a script that stopped on a failing step; true when it did.
bool scriptFailed(const std::unique_ptr<ScriptRunner>& runner) {
  if (!runner || runner->status() != ScriptRunner::Status::Failed) return false;
  report(runner->error());
  return true;
}

}  // namespace

int GameRunner::run(const Setup& setup) {
  if (options_.help) {
    std::fputs(AppOptions::usage().c_str(), stdout);
    return 0;
  }
  if (!options_.dataDir.empty()) setenv("TOLVENNA_DATA_DIR", options_.dataDir.c_str(), 1);
  return options_.headless ? runHeadless(setup) : runWindow(setup);
}

int GameRunner::runHeadless(const Setup& setup) {
  // Without these SDL would try real devices (and print about each failure)
  // the moment anything starts its video or audio.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::optional<InputScript> script;
  std::unique_ptr<RenderSystem> system;
  if (!prepare(options_, &script, &system)) return 2;
  std::string error;
  auto stage = std::make_shared<Stage>(options_.width, options_.height);
  FrameSurface frame(options_.width, options_.height);
  auto screenshot = [&](const std::string& file, std::string* why) {
    frame.renderStage(*stage, system->renderer());
    return frame.writePng(file, why);
  };
  std::shared_ptr<void> game = setup(*stage, *system);

  std::unique_ptr<ScriptRunner> runner;
  if (script) runner = std::make_unique<ScriptRunner>(std::move(*script), *stage, screenshot);
  const int frames = options_.frames.value_or(runner ? 0 : 1);
  for (int ticks = 0;; ++ticks) {
    const bool scripted = runner && runner->beforeTick() == ScriptRunner::Status::Running;
    if (scriptFailed(runner)) {
      game.reset();
      return 1;
    }
    if (runner && runner->status() == ScriptRunner::Status::Quit) break;
    if (!scripted && ticks >= frames) break;
    stage->tick();
  }
  const bool shot = options_.screenshot.empty() || screenshot(options_.screenshot, &error);
  if (!shot) report(error);
  game.reset();
  return shot ? 0 : 1;
}

int GameRunner::runWindow(const Setup& setup) {
  std::optional<InputScript> script;
  std::unique_ptr<RenderSystem> system;
  if (!prepare(options_, &script, &system)) return 2;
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
  auto stage = std::make_shared<Stage>(window->pixelWidth(), window->pixelHeight());
  FrameSurface frame(window->pixelWidth(), window->pixelHeight());
  auto screenshot = [&](const std::string& file, std::string* why) { return frame.writePng(file, why); };
  std::shared_ptr<void> game = setup(*stage, *system);
  std::unique_ptr<ScriptRunner> runner;
  if (script) runner = std::make_unique<ScriptRunner>(std::move(*script), *stage, screenshot);

  SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  SDL_Cursor* hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  bool handShown = false;
  FixedStepClock clock(stage->frameRate(), nowNanos());
  int ticks = 0;
  int code = 0;
  bool quit = false;
  while (!quit) {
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
          frame.resize(in.width, in.height);
          stage->setSize(in.width, in.height);
          break;
        case WindowInput::Kind::Activate: stage->notifyActivate(); break;
        case WindowInput::Kind::Deactivate: stage->notifyDeactivate(); break;
        case WindowInput::Kind::ToggleFullscreen: window->toggleFullscreen(); break;
        case WindowInput::Kind::Quit: quit = true; break;
      }
    }
    if (quit) break;
    const int64_t now = nowNanos();
    if (clock.frameRate() != stage->frameRate()) clock.setFrameRate(stage->frameRate(), now);
    const int due = clock.ticksDue(now);
    for (int i = 0; i < due && !quit; ++i) {
      if (runner && runner->status() == ScriptRunner::Status::Running) {
        runner->beforeTick();
        if (scriptFailed(runner)) {
          code = 1;
          quit = true;
          break;
        }
        quit = runner->status() == ScriptRunner::Status::Quit;
      }
      if (quit) break;
      stage->tick();
      ++ticks;
      if (options_.frames && ticks >= *options_.frames) quit = true;
    }
    if (due > 0) {
      frame.renderStage(*stage, system->renderer());
      window->present(frame.pixels(), frame.width(), frame.height(), frame.stride());
      if (stage->wantsHandCursor() != handShown) {
        handShown = !handShown;
        SDL_SetCursor(handShown ? hand : arrow);
      }
    }
  }
  if (code == 0 && !options_.screenshot.empty() && !frame.writePng(options_.screenshot, &error)) {
    report(error);
    code = 1;
  }
  SDL_FreeCursor(arrow);
  SDL_FreeCursor(hand);
  game.reset();
  return code;
}

}  // namespace rt
