#pragma once

#include <memory>

#include "runtime/display/Clip.h"

namespace api {
class SmartButton;
}

namespace varovaZadi {

class GameModule;

// A progress bar over the program's own download and a Play button. The
// whole program is on the device here, so the bar runs up at its top speed.
class LoadingScreen {
 public:
  explicit LoadingScreen(GameModule& gameObj);
  ~LoadingScreen();
  LoadingScreen(const LoadingScreen&) = delete;
  LoadingScreen& operator=(const LoadingScreen&) = delete;

  void setupScreen();
  void updateScreen();
  void showPlayButton();
  void clickPlayButton();
  void destroy();

  // The share of the program loaded, 0 to 1; a total of 0 bytes counts as
  // fully loaded.
  static double loadedFraction(double bytesLoaded, double bytesTotal);

  static constexpr int LOADING_FRAME = 28;

  GameModule& gameObj;
  rt::ClipPtr clip;
  double maxSpeed = 50;
  double startProgressX = 26;
  double progressDistance = 544;
  bool shouldAutoPlay = true;
  std::shared_ptr<api::SmartButton> playButton;
  bool didShowPlayButton = false;
  double bytesLoaded = 1;
  double bytesTotal = 1;

 private:
  bool destroyed_ = false;
};

}  // namespace varovaZadi
