#pragma once

#include <span>
#include <string>
#include <string_view>

#include "runtime/display/Clip.h"
#include "varovaZadi/data/MiniGamePrizes.h"
#include "varovaZadi/screens/MiniGameHost.h"

namespace varovaZadi {

// One prize game, from the press of Play to the screen's prize label. A game
// is fully set up when its construction returns: each subclass's constructor
// calls its own setupScreen(). The screen steps it with updateScreen() every
// frame; the game reports once through the host's finishMiniGame() and is
// then stepped on until the host destroys it.
class MiniGame {
 public:
  static constexpr std::string_view TYPE_CRAVINGS = "cravings";
  static constexpr std::string_view TYPE_PACHINKO = "pachinko";
  static constexpr std::string_view TYPE_WHEEL = "wheel";
  static constexpr std::string_view TYPE_HALLWAY = "hallway";
  static constexpr std::string_view TYPE_SKEEBALL = "skeeball";
  static constexpr std::string_view TYPE_BLAST = "blast";
  static constexpr std::string_view TYPE_SLOTS = "slots";

  MiniGame(MiniGameHost& screen, rt::ContainerPtr container, std::string_view type);
  virtual ~MiniGame() = default;
  MiniGame(const MiniGame&) = delete;
  MiniGame& operator=(const MiniGame&) = delete;

  virtual void setupScreen() {}
  virtual void updateScreen() {}
  // Runs once; the host calls it at its prize label or when it is itself
  // torn down. Subclasses call the base's at the end of theirs.
  virtual void destroy();

  // How many of the tags the player owns (in stock or placed).
  int getPrizesAlreadyWon(std::span<const std::string_view> tags) const;
  int prizesOwned() const;

  // The top result's prize into skuToWin and amountToWin.
  void awardTopPrize();

  MiniGameHost& screen;
  rt::ContainerPtr container;
  rt::ClipPtr clip;
  std::string_view type;
  const MiniGamePrizeList& prizes;
  // Empty for nothing won, "tips" with cents, or a furniture tag with 1.
  std::string skuToWin;
  int amountToWin = 0;
  int whichDifficulty = 1;

 protected:
  // Adds the game's clip from the library to the container, sets the host's
  // title and its stars: the common first steps of every setupScreen().
  void showGameClip(const std::string& symbol, const std::string& title);
  // A uniform draw in [0, 1) from the game's random source.
  double draw() const;
  // Calls the host's finishMiniGame() the first time only.
  void finish();

 private:
  bool finished_ = false;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
