#include "clips/hud/HudSymbols.h"

#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

void registerHudSymbols(rt::SymbolLibrary& library) {
  using namespace art;
  // The display clip stands for the whole set: once it is known, so is the rest.
  if (library.has("hudMC")) return;
  library.registerBuilder("hudMC", buildHud);
  library.registerBuilder("trainingMC", buildTraining);
  registerTrainingScripts(library);
  for (const std::string& tag : workerHatTags()) {
    for (bool female : {false, true}) {
      const std::string name = std::string("newworkerhat_") + (female ? "female" : "male") + "_" + tag;
      library.registerBuilder(name, [tag, female] { return buildWorkerHat(tag, female); });
    }
  }
}

}  // namespace varovaZadi
