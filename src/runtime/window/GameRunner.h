#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/Stage.h"
#include "runtime/window/AppOptions.h"

namespace rt {

class RenderSystem;

// Runs the game: in a window with a fixed-step loop, or headless for a
// number of ticks, optionally playing an input script and writing the last
// frame. The same renderer draws both, so a screenshot shows what the
// window would show.
class GameRunner {
 public:
  // Builds what the stage shows once the stage and the renderer exist, and
  // returns what must live as long as it runs (let go before the stage).
  using Setup = std::function<std::shared_ptr<void>(Stage&, RenderSystem&)>;

  explicit GameRunner(AppOptions options) : options_(std::move(options)) {}
  // The process's exit code: 0 when all went well, 1 when a script step or
  // the screenshot failed, 2 when the game could not start.
  int run(const Setup& setup);

 private:
  int runHeadless(const Setup& setup);
  int runWindow(const Setup& setup);

  AppOptions options_;
};

}  // namespace rt
