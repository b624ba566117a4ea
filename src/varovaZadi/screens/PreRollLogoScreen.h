#pragma once

#include <string>

#include "runtime/display/Clip.h"

namespace varovaZadi {

class GameModule;

// What the three logo screens shown before the title share: one clip on the
// game module's root, played at its own frame rate, a click on its `btn`
// opening the logo's page, and a hand-over when the clip ends.
class PreRollLogoScreen {
 public:
  struct Settings {
    std::string symbol;       // the logo clip
    std::string metric;       // sent in the group "PreGame" once the clip is built
    std::string trackingName; // of the logo's link
    std::string url;          // the logo's page
    double frameRate = 30;
    // What the end opens, if anything, then the game module's remove
    // operation for this screen.
    void (GameModule::*next)() = nullptr;
    void (GameModule::*remove)() = nullptr;
  };

  PreRollLogoScreen(GameModule& gameObj, Settings settings);
  virtual ~PreRollLogoScreen();
  PreRollLogoScreen(const PreRollLogoScreen&) = delete;
  PreRollLogoScreen& operator=(const PreRollLogoScreen&) = delete;

  void setupScreen();
  void updateScreen();
  void clickScreen();
  void destroy();
  bool hasEnded() const { return ended_; }

  static constexpr double NORMAL_FRAME_RATE = 30;

  GameModule& gameObj;
  rt::ClipPtr clip;
  Settings settings;

 protected:
  // True on the frame the logo is over: by default its clip's last frame.
  virtual bool reachedEnd();
  // Runs once, after the frame rate is back to normal: by default the next
  // screen opens and this one is removed.
  virtual void endScreen();

 private:
  void setFrameRate(double fps);
  bool ended_ = false;
  bool destroyed_ = false;
};

}  // namespace varovaZadi
