#pragma once

#include <string>

#include "varovaZadi/screens/MiniGame.h"

namespace varovaZadi {

// Takes the place of a prize game that is not built yet: it shows a sign for
// a moment and ends with no prize, saying so in the log.
class MiniGameStandInGame : public MiniGame {
 public:
  static constexpr const char* SYMBOL = "minigameStandInMC";
  static constexpr int FRAMES_SHOWN = 45;

  MiniGameStandInGame(MiniGameHost& screen, rt::ContainerPtr container, std::string_view type, std::string title);
  ~MiniGameStandInGame() override { destroy(); }

  void setupScreen() override;
  void updateScreen() override;

  std::string title;
  int framesShown = 0;
};

}  // namespace varovaZadi
