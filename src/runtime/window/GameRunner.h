#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Stage.h"
#include "runtime/window/AppOptions.h"
#include "runtime/window/FrameStats.h"
#include "runtime/window/InputScript.h"

namespace rt {

class RenderSystem;
class ScriptRunner;
struct Platform;

// Runs the game: in a window with a fixed-step loop, or headless for a
// number of ticks, optionally playing an input script, measuring frames and
// writing the last frame. The same renderer draws both, so a screenshot
// shows what the window would show.
class GameRunner {
 public:
  // Builds what the stage shows once the stage and the renderer exist, and
  // returns what must live as long as it runs (let go before the stage).
  using Setup = std::function<std::shared_ptr<void>(Stage&, RenderSystem&)>;

  // `platform`, when the game runs on one: a script's expect-store reads
  // its stores, and --trace follows its mixer. It must outlive the run.
  explicit GameRunner(AppOptions options, Platform* platform = nullptr)
      : options_(std::move(options)), platform_(platform) {}
  // The process's exit code: 0 when all went well, 1 when a script step,
  // the screenshot or the statistics failed, 2 when the game could not start.
  int run(const Setup& setup);

 private:
  int runHeadless(const Setup& setup);
  int runWindow(const Setup& setup);
  // Reads the script, if one is asked for, and starts the renderer; false,
  // reported, when either fails.
  bool prepare(std::unique_ptr<RenderSystem>* system);
  using Screenshot = std::function<bool(const std::string& file, std::string* error)>;
  // The runner of the script read by prepare; null when there is none.
  std::unique_ptr<ScriptRunner> startScript(Stage& stage, Screenshot screenshot);
  // Echoes the sounds and music the game plays, with their ticks.
  void traceSounds(Stage& stage);
  void stopTracing();
  // Writes the statistics, when asked for; false (reported) when it cannot.
  bool finishStats(int width, int height);

  AppOptions options_;
  Platform* platform_;
  std::optional<InputScript> script_;
  FrameStats stats_;
};

}  // namespace rt
