#pragma once

#include <array>
#include <string>

#include "runtime/display/Clip.h"
#include "varovaZadi/models/BlastBread.h"
#include "varovaZadi/models/BlastRules.h"
#include "varovaZadi/screens/MiniGame.h"
#include "varovaZadi/screens/ScreenListeners.h"

namespace varovaZadi {

// The bread blast: in each of up to five rounds two breads leap from the
// front of a field and fly away into the distance, and the player shoots
// them down by pressing on them with a few shots a round. Enough hits win
// the game's top prize; fewer win tips for each. The breads fly in depth,
// but only flat pictures of them and their shadows are drawn, placed at
// their projected points and scaled by their depth.
class MiniGameBlast : public MiniGame {
 public:
  static constexpr const char* SYMBOL = "minigameBlastMC";
  static constexpr const char* TITLE = "Vuzoziziv Azuri";

  MiniGameBlast(MiniGameHost& screen, rt::ContainerPtr container);
  ~MiniGameBlast() override;

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void decideDifficulty();
  void startIntro();
  void startRound();
  // Which bread (0 or 1), or -1 for both.
  void resetBreads(int which = -1);
  void updateBreads();
  void updateBreadIcons();
  void checkSuccess();
  // A press on the game's clip, at the pointer's place in field units.
  void clickScreen();

  // Where bread n (0 or 1) shows on the field, in field units.
  rt::Point projectedBread(int n) const;

  BlastTuning tuning;
  std::string whichBread = "pancake";
  int needToHit = 5;
  int shotsPerRound = 3;
  int totalHit = 0;
  int shotsRemaining = 5;
  int whichRound = 1;
  int gameTimer = 0;
  bool isIntro = true;
  bool isBetweenRounds = false;
  int delayBetweenTimer = 0;
  bool isOutro = false;
  bool isFinished = false;
  bool hasFiredBread = false;
  bool missedOne = false;
  std::array<BlastBread, BlastRules::TOTAL_BREADS> breadState{};

  std::array<rt::DisplayObjectPtr, 2> breads;
  std::array<rt::DisplayObjectPtr, 2> shadows;
  std::array<rt::DisplayObjectPtr, 2> standins;
  std::array<rt::DisplayObjectPtr, 2> standinshadows;

 private:
  BlastProjection projection() const;
  void playSound(const std::string& name) const;
  void playCompanions(const std::string& label) const;
  void showShots(int shown) const;
  void setText(const std::string& path, const std::string& words) const;
  // The bread's state onto its pictures after a frame of flight.
  void placeFlying(int n);
  void parkPictures(int n);
  void moveOnTop(const rt::DisplayObjectPtr& part, const std::string& holder) const;
  void orderByDepth();
  void endOfRoundStep();

  ScreenListeners listeners_{this};
  bool tornDown_ = false;
};

}  // namespace varovaZadi
