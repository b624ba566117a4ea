#pragma once

#include <functional>
#include <string>

#include "runtime/display/StagePath.h"
#include "support/GameHarness.h"
#include "varovaZadi/models/SlotsRules.h"
#include "varovaZadi/screens/MiniGame.h"
#include "varovaZadi/screens/MiniGameBlast.h"
#include "varovaZadi/screens/MiniGameCravings.h"
#include "varovaZadi/screens/MiniGameHallway.h"
#include "varovaZadi/screens/MiniGameScreen.h"
#include "varovaZadi/screens/MiniGameSkeeball.h"
#include "varovaZadi/screens/MiniGameSlots.h"

namespace testsupport {

// A player's hands in the prize arcade, whichever of its games the day
// brings: Play on the offer, then each game's own presses as its pieces come
// up, by pointer on what is shown. Call work() before each step; it looks at
// the screen once and presses at most once. The games are played to win
// (the right door, each regular's usual, the breads in the air, the reels on
// the critic's layers); `pick(n)` (0 to n-1) may send a hallway walk to
// another door now and then.
class ArcadeHand {
 public:
  explicit ArcadeHand(GameHarness& harness, std::function<int(int)> pick = nullptr)
      : h(harness), pick_(std::move(pick)) {}

  // The arcade screen's label now; empty when it is not open.
  std::string label() const {
    auto* screen = h.game->miniGameScreen.get();
    return screen && screen->clip ? screen->clip->currentLabel() : "";
  }
  varovaZadi::MiniGame* playing() const {
    auto* screen = h.game->miniGameScreen.get();
    return screen ? screen->miniGame.get() : nullptr;
  }

  // Games begun so far, one a ticket spent.
  int gamesStarted = 0;

  void work() {
    auto* screen = h.game->miniGameScreen.get();
    if (!screen) return;
    varovaZadi::MiniGame* game = playing();
    if (game != current_) {
      current_ = game;
      if (game) ++gamesStarted;
      pressedOnce_ = false;
      waited_ = 0;
      reel_ = 0;
    }
    if (!game) {
      if (label() == "waiting" && shown("miniGameScreen.play_btn", "enabled")) h.driver().click("miniGameScreen.play_btn");
      return;
    }
    ++waited_;
    const std::string type = screen->whichGame;
    if (type == varovaZadi::MiniGame::TYPE_HALLWAY) {
      auto* hallway = dynamic_cast<varovaZadi::MiniGameHallway*>(game);
      if (!hallway || pressedOnce_ || !shown("miniGameScreen.btn_1", "enabled")) return;
      int door = hallway->rightDoor();
      if (pick_ && pick_(4) == 0) door = 1 + pick_(4);
      pressedOnce_ = h.driver().click("miniGameScreen.btn_" + std::to_string(door));
    } else if (type == varovaZadi::MiniGame::TYPE_CRAVINGS) {
      auto* cravings = dynamic_cast<varovaZadi::MiniGameCravings*>(game);
      if (cravings && cravings->canClick) {
        h.driver().click("miniGameScreen.ticket" + std::to_string(cravings->whichTicketIsCorrect));
      }
    } else if (type == varovaZadi::MiniGame::TYPE_BLAST) {
      aimAtBreads(dynamic_cast<varovaZadi::MiniGameBlast*>(game));
    } else if (type == varovaZadi::MiniGame::TYPE_SKEEBALL) {
      auto* skeeball = dynamic_cast<varovaZadi::MiniGameSkeeball*>(game);
      if (!skeeball) return;
      if (!pressedOnce_ && shown("miniGameScreen.power_btn", "enabled") && skeeball->currentPower() >= 80) {
        pressedOnce_ = h.driver().click("miniGameScreen.power_btn");
      } else if (pressedOnce_ && shown("miniGameScreen.launch_btn", "enabled") &&
                 (skeeball->flight.direction == 1 && skeeball->flight.x >= 334)) {
        h.driver().click("miniGameScreen.launch_btn");
      }
    } else if (type == varovaZadi::MiniGame::TYPE_SLOTS) {
      stopReels(dynamic_cast<varovaZadi::MiniGameSlots*>(game));
    } else if (!pressedOnce_) {
      // The wheel's spin, the ball drop's board: one press starts each.
      const std::string control = type == varovaZadi::MiniGame::TYPE_WHEEL ? "miniGameScreen.spin_btn"
                                                                             : rt::StagePath::of(*game->clip);
      if (waited_ < 20 || !shown(control, "enabled")) return;
      if (auto bounds = h.driver().boundsOf(control)) {
        h.driver().clickAt(bounds->centre());
        pressedOnce_ = true;
      }
    }
  }

  // A press on a bread in the air, while it is over the open field.
  void aimAtBreads(varovaZadi::MiniGameBlast* blast) {
    if (!blast || blast->isIntro) return;
    for (int n = 0; n < 2; ++n) {
      const varovaZadi::BlastBread& bread = blast->breadState[n];
      if (bread.finished || bread.delayTimer < bread.delayBeforeFiring) continue;
      const rt::Point p = blast->projectedBread(n);
      if (p.x < 100 || p.x > 924 || p.y < 200 || p.y > 640) continue;
      h.driver().clickAt(blast->clip->localToGlobal(p));
      return;
    }
  }
 private:
  bool shown(const std::string& path, const std::string& condition) { return h.driver().expect(path, condition); }

  // Bottom reel first, each stopped while its ordered layer is in the window.
  void stopReels(varovaZadi::MiniGameSlots* slots) {
    static constexpr int order[] = {2, 0, 1};
    if (!slots || reel_ >= 3) return;
    const int reel = order[reel_];
    const std::string button = "miniGameScreen.btn_" + std::to_string(reel);
    if (!shown(button, "enabled")) return;
    const int wanted = slots->toppingsOrdered[static_cast<size_t>(reel)];
    const double off = slots->reels[static_cast<size_t>(reel)].x - varovaZadi::SlotsRules::cellX(wanted);
    if (off > -30 && off < 30 && h.driver().click(button)) ++reel_;
  }

  GameHarness& h;
  std::function<int(int)> pick_;
  varovaZadi::MiniGame* current_ = nullptr;
  bool pressedOnce_ = false;
  int waited_ = 0;
  size_t reel_ = 0;
};

}  // namespace testsupport
