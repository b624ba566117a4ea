#pragma once

#include "runtime/display/Clip.h"

namespace varovaZadi {

class GameModule;

// The intro comic played once when a new game starts on day 1. Its clip
// shows the chosen worker in every panel; at its last frame the game module
// sets up day 1 and removes this screen.
class IntroScreen {
 public:
  explicit IntroScreen(GameModule& gameObj);
  ~IntroScreen();
  IntroScreen(const IntroScreen&) = delete;
  IntroScreen& operator=(const IntroScreen&) = delete;

  void destroy();
  void clickSkip();
  void checkFrame();

  static constexpr int LAST_FRAME = 742;
  static constexpr int GRILL_MUSIC_FRAME = 337;

  GameModule& gameObj;
  rt::ClipPtr clip;
  bool didSkip = false;

 private:
  bool ended_ = false;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
