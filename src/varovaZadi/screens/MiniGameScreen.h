#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "runtime/display/Clip.h"
#include "varovaZadi/managers/SoundManager.h"
#include "varovaZadi/screens/MiniGame.h"
#include "varovaZadi/screens/MiniGameHost.h"
#include "varovaZadi/screens/ScreenListeners.h"

namespace varovaZadi {

class GameModule;

// The prize arcade between two days. It offers the game of the day, plays
// it for one ticket or lets the player skip it, grants the prize the game
// hands back and shows it, offers the game again while tickets remain, and
// at the end has the next day set up. The whole visit follows the labels of
// its own clip; the screen only starts the clip from a label and reads the
// label it stands on once a frame.
class MiniGameScreen : public MiniGameHost {
 public:
  using MakeGame = std::unique_ptr<MiniGame> (*)(MiniGameHost& host, rt::ContainerPtr holder, std::string_view type,
                                                 std::string_view title);
  struct GameRow {
    std::string_view type;
    std::string_view title;
    MakeGame make;
  };
  // The seven games in their weekly order: the game of day d is row d mod 7,
  // and a game's row is its index in the play and prize counters.
  static std::span<const GameRow> possibleGames();
  // -1 for a type outside the seven.
  static int indexOf(std::string_view type);
  static const GameRow* rowOf(std::string_view type);

  static constexpr const char* SYMBOL = "miniGameScreenMC";
  static constexpr double MUSIC_VOLUME_SPEED = 0.05;
  // A game whose update fails this many frames in a row ends with no prize.
  static constexpr int FAILING_FRAMES_LIMIT = 30;
  static constexpr int STARS = 14;

  MiniGameScreen(GameModule& game, const std::string& forceGame = "");
  ~MiniGameScreen() override;
  MiniGameScreen(const MiniGameScreen&) = delete;
  MiniGameScreen& operator=(const MiniGameScreen&) = delete;

  // What a game calls.
  GameModule& gameModule() override { return gameObj; }
  rt::ContainerPtr gameHolder() override;
  void setTitle(const std::string& title) override;
  void setPrizesAlreadyWon(int amount, int total) override;
  void finishMiniGame(const std::string& prizeSKU, int amount) override;

  void setupScreen();
  void clickPlay();
  void clickSkip();
  void startMiniGame();
  void removeMiniGame();
  void startShowingPrize();
  void updateScreen();
  void destroy();

  GameModule& gameObj;
  rt::ClipPtr clip;
  std::unique_ptr<MiniGame> miniGame;
  std::string forceGame;
  std::string whichGame = "none";
  // Empty for nothing won, "tips", "tickets" or a furniture tag.
  std::string wonPrizeSKU;
  int wonPrizeAmount = 0;
  bool clickedPlay = false;
  bool didPlayApplause = false;
  SoundManager::Channel minigameMusic;
  SoundManager::Channel minigameFiller;
  double musicVolume = 0;
  bool shouldPlayMusic = false;
  // Makes the game in place of its row's maker; empty for the table's.
  std::function<std::unique_ptr<MiniGame>(MiniGameHost& host, rt::ContainerPtr holder, std::string_view type)>
      gameMaker;

 private:
  void refreshTickets();
  void showHost(const std::string& label);
  void offerAgainOrLeave();
  void gameFailed(const std::string& what);
  void crossfade();

  ScreenListeners listeners_;
  int failingFrames_ = 0;
  bool loggedFailure_ = false;
  bool gameReported_ = false;
  bool ended_ = false;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
