#include <gtest/gtest.h>

#include "support/ScreenShot.h"
#include "varovaZadi/screens/minigames/PachinkoFixture.h"

using pachinkotest::PachinkoPlay;

// Aiming, mid-play on a busy board, and at the landing, for a person to look at
// (TOLVENNA_SHOT_DIR); the checks are what the pictures rely on.
TEST(PachinkoLook, TheBoardMidPlayAndAtTheLanding) {
  struct Size {
    int width, height;
  };
  for (const Size& size : {Size{640, 480}, Size{1920, 1080}}) {
    SCOPED_TRACE(size.width);
    PachinkoPlay play(8, size.width, size.height);
    varovaZadi::MiniGamePachinko& game = play.start();
    ASSERT_EQ(game.whichDifficulty, 9);
    testsupport::saveShotIfAsked(play.h.headless, "pachinko_aiming", size.width, size.height);
    ASSERT_TRUE(play.dropAt(297, 1));
    play.h.step(8);
    EXPECT_GT(play.ballY(), 100);
    testsupport::saveShotIfAsked(play.h.headless, "pachinko_falling", size.width, size.height);
    ASSERT_TRUE(play.stepUntilLanded());
    testsupport::saveShotIfAsked(play.h.headless, "pachinko_landed", size.width, size.height);
  }
}
