#include <cstdio>

#include "runtime/display/SymbolLibrary.h"
#include "runtime/platform/Platform.h"
#include "runtime/window/AppOptions.h"
#include "runtime/window/GameRunner.h"
#include "varovaZadi/core/GameModule.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = rt::AppOptions::parse(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "tolvenna: %s\n%s", error.c_str(), rt::AppOptions::usage().c_str());
    return 2;
  }
  // Before anything opens a device or starts a thread.
  if (options->help) {
    std::fputs(rt::AppOptions::usage().c_str(), stdout);
    return 0;
  }
  rt::RealPlatform::Options platformOptions;
  platformOptions.headless = options->headless;
  platformOptions.seed = options->seed;
  // The title's music is heard within its first second; the rest can wait.
  platformOptions.soundsFirst = {"title_music", "buttonclick.wav"};
  // Nothing is heard headless; what --stats measures is made as in a window.
  platformOptions.soundsOnDemand = options->headless && options->stats.empty();
  if (!options->dataDir.empty()) platformOptions.dataFolder = options->dataDir;
  rt::RealPlatform platform(platformOptions);
  std::fprintf(stderr, "tolvenna: random seed %llu (--seed %llu repeats it)\n",
               static_cast<unsigned long long>(platform.seed()), static_cast<unsigned long long>(platform.seed()));
  rt::GameRunner runner(*options, &platform.services());
  return runner.run([&platform](rt::Stage& stage, rt::RenderSystem&) -> std::shared_ptr<void> {
    rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
    library.loadDirectory(rt::SymbolLibrary::assetDirectory() + "/symbols");
    stage.addBetweenTicksCallback([&platform, &stage] { platform.betweenFrames(stage.frameRate()); });
    // Ends the run when the runner lets go, before the stage and the platform.
    std::shared_ptr<varovaZadi::GameModule> game = varovaZadi::GameModule::launch(stage, platform.services());
    return std::shared_ptr<void>(game.get(), [game](void*) mutable {
      game->shutDown();
      game->removeFromParent();
      game.reset();
    });
  });
}
