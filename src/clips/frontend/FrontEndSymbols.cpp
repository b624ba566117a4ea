/*
 * Fills a symbol library with named builders for the title, save-slot, intro, loading and logo
 * screens. The builder functions are handed over here, not called, and clips place one another by
 * the registered names, as the settings panel does with "splashBackButton". The intro adds its
 * skip button and frame scripts through registerIntroScripts.
 */
#include "clips/frontend/FrontEndSymbols.h"

#include "clips/art/ArtKit.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

namespace art {
std::shared_ptr<rt::SymbolDef> buildMoreGamesFrame();
std::shared_ptr<rt::SymbolDef> buildCloseButton();
std::shared_ptr<rt::SymbolDef> buildCloudStrip();
void registerIntroScripts(rt::SymbolLibrary& library);
void registerSlotSymbols(rt::SymbolLibrary& library);
}  // namespace art

void art::registerButtons(rt::SymbolLibrary& library, std::initializer_list<ButtonStyle> buttons) {
  for (const ButtonStyle& b : buttons) {
    // Each lambda keeps its own copy of the style, because the list's elements are gone once the
    // call is over. The copy still holds bare pointers for name and label, so the text must live
    // as long as the builder, as string literals do.
    library.registerBuilder(b.name, [b] { return buildButton(b.name, b.label, b.w, b.h, b.color, b.textSize); });
  }
}

void registerFrontEndSymbols(rt::SymbolLibrary& library) {
  using namespace art;
  // The title clip stands for the whole set: once it is known, so is the rest.
  if (library.has("splashScreenMC")) return;
  library.registerBuilder("dwight", [] { return buildWorker(false); });
  library.registerBuilder("loretta", [] { return buildWorker(true); });
  library.registerBuilder("dwightBareHead", [] { return buildWorker(false, false); });
  library.registerBuilder("lorettaBareHead", [] { return buildWorker(true, false); });
  library.registerBuilder("splashScreenMC", buildTitleScreen);
  library.registerBuilder("splashIris", buildIris);
  library.registerBuilder("splashClouds", buildCloudStrip);
  library.registerBuilder("splashSettingsPanel", buildSettingsPanel);
  library.registerBuilder("splashMoreGamesFrame", buildMoreGamesFrame);
  library.registerBuilder("splashCloseButton", buildCloseButton);
  library.registerBuilder("emptyHolder", [] { return ClipMaker("emptyHolder").done(); });
  registerButtons(library, {
      {"splashPlayButton", "PLAY", 300, 104, palette::UI_ORANGE, 58},
      {"splashMoreGamesButton", "MORE GAMES", 180, 64, palette::UI_BLUE, 22},
      {"splashBackButton", "BACK", 190, 64, palette::UI_RED, 28},
      {"splashAchievementsButton", "BADGES", 190, 60, palette::UI_PURPLE, 24},
      {"splashLeaderboardButton", "SCORES", 190, 60, palette::UI_BLUE, 24},
  });
  registerSlotSymbols(library);
  library.registerBuilder("introMC", buildIntro);
  registerIntroScripts(library);
  library.registerBuilder("loadingMC", buildLoading);
  for (const char* logo : {"sponsorLogoMC", "licenseLogoMC", "quarrowLogoMC"}) {
    // The name is copied into a string the lambda owns, and buildLogo picks the artwork and
    // wording from it.
    library.registerBuilder(logo, [name = std::string(logo)] { return buildLogo(name); });
  }
}

}  // namespace varovaZadi
