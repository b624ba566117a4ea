/*
 * Shows a sign under the given title, counts frames, then finishes without setting any winnings,
 * so a visit can go on past this game.
 */
#include "varovaZadi/screens/MiniGameStandInGame.h"

#include "api/utils/Tracer.h"
#include "clips/minigames/MiniGameScreenSymbols.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

MiniGameStandInGame::MiniGameStandInGame(MiniGameHost& host, rt::ContainerPtr holder, std::string_view gameType,
                                         std::string gameTitle)
    : MiniGame(host, std::move(holder), gameType), title(std::move(gameTitle)) {
  setupScreen();
}

void MiniGameStandInGame::setupScreen() {
  registerMiniGameScreenSymbols(rt::SymbolLibrary::shared());
  showGameClip(SYMBOL, title);
}

void MiniGameStandInGame::updateScreen() {
  framesShown += 1;
  // Testing for equality makes finish run once, on the 45th frame, even if more updates follow.
  if (framesShown != FRAMES_SHOWN) return;
  api::Tracer::info("No " + std::string(type) + " game is built yet: it ended with no prize.");
  finish();
}

}  // namespace varovaZadi
