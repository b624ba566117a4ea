#pragma once

#include <array>
#include <vector>

#include "runtime/display/Clip.h"
#include "varovaZadi/models/PachinkoRules.h"
#include "varovaZadi/screens/MiniGame.h"

namespace varovaZadi {

// The ball-drop game: a ball slides to and fro along the top of the board, a
// press anywhere drops it, and it falls through the level's anchovy bars and
// topping bumpers into one of five pockets. The middle pocket wins the
// game's next prize, the two beside it a dollar of tips, the outer two half
// of one. One ball a play.
class MiniGamePachinko : public MiniGame {
 public:
  static constexpr const char* TITLE = "Ridur Iriduzez";
  static constexpr const char* SYMBOL = "minigamePachinkoMC";

  MiniGamePachinko(MiniGameHost& screen, rt::ContainerPtr container);
  ~MiniGamePachinko() override;

  void setupScreen() override;
  void updateScreen() override;
  void destroy() override;

  void decideDifficulty();
  // The board of the level in `whichDifficulty`: walls, bars and bumpers,
  // each bar and bumper with its clip. Built again from scratch when called
  // again.
  void buildBoard();
  void setupWalls();
  void setupBumpers();
  // Before the drop it puts the ball at its start; called again once the
  // ball has landed, it ends the play and decides the result.
  void resetBall();
  void clickScreen();
  void checkSuccess();
  static double radsToDegrees(double radians);

  int gameTimer = 0;
  // The game clip's `ball`: its position is the ball's centre.
  rt::DisplayObjectPtr ball;
  double ballStartY = pachinko::BALL_START_Y;
  double ballSpeed = 10;
  int ballDirection = 1;
  bool didLaunch = false;
  bool isDonePlaying = false;
  int endDelayTimer = 0;
  std::array<int, 5> landedWhichHole{};
  // The pocket the ball landed in, -1 until it has.
  int landedPocket = -1;

  // The board, and the ball's centre and velocity, written to `ball` every
  // frame.
  PachinkoDrop drop;
  // The bars' anchovy clips in bar order, the bumpers' clips in layout order.
  std::vector<rt::ClipPtr> banks;
  std::vector<rt::ClipPtr> bumpers;

 private:
  void fall();
  void takeDownParts();
  void land();
  void showBall();
  void playSound(const std::string& name);
  static void bounce(const std::vector<rt::ClipPtr>& clips, int index);
  rt::ContainerPtr holder_;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
