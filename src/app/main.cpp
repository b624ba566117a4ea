#include <cstdio>

#include "runtime/display/SymbolLibrary.h"
#include "runtime/window/AppOptions.h"
#include "runtime/window/GameRunner.h"
#include "runtime/window/TestScene.h"

int main(int argc, char** argv) {
  std::string error;
  auto options = rt::AppOptions::parse(argc, argv, &error);
  if (!options) {
    std::fprintf(stderr, "tolvenna: %s\n%s", error.c_str(), rt::AppOptions::usage().c_str());
    return 2;
  }
  rt::GameRunner runner(*options);
  return runner.run([](rt::Stage& stage, rt::RenderSystem&) -> std::shared_ptr<void> {
    rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
    library.loadDirectory(rt::SymbolLibrary::assetDirectory() + "/symbols");
    return rt::TestScene::build(stage, library);
  });
}
