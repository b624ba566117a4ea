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
  rt::RealPlatform::Options platformOptions;
  platformOptions.silent = options->headless;
  if (!options->dataDir.empty()) platformOptions.dataFolder = options->dataDir;
  rt::RealPlatform platform(platformOptions);
  rt::GameRunner runner(*options);
  return runner.run([&platform](rt::Stage& stage, rt::RenderSystem&) -> std::shared_ptr<void> {
    rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
    library.loadDirectory(rt::SymbolLibrary::assetDirectory() + "/symbols");
    rt::Platform& services = platform.services();
    stage.addBetweenTicksCallback([&services] { services.pumpBetweenFrames(); });
    // Ends the run when the runner lets go, before the stage and the platform.
    std::shared_ptr<varovaZadi::GameModule> game = varovaZadi::GameModule::launch(stage, services);
    return std::shared_ptr<void>(game.get(), [game](void*) mutable {
      game->shutDown();
      game->removeFromParent();
      game.reset();
    });
  });
}
