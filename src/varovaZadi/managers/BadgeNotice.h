#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace varovaZadi {

class Challenge;

// The drop-down notice of one earned badge: it slides down from above the
// stage, holds, and slides back up, on its own frame handler so that it
// runs whether or not the game is paused. A press sends it away early.
class BadgeNotice : public std::enable_shared_from_this<BadgeNotice> {
 public:
  // The slide moves by a quarter of what is left each frame; the hold lasts
  // `holdFrames` frames, the one of its arrival included.
  struct Motion {
    double height = 48;
    double speed = 4;
    int holdFrames = 120;
  };

  // Builds the clip of badge `which` at (x, hidden height) on `layer`;
  // `finished` runs once, on the frame it has left the stage.
  static std::shared_ptr<BadgeNotice> show(const Challenge& badge, int which, double x, Motion motion,
                                           const rt::ContainerPtr& layer, std::function<void()> finished);
  ~BadgeNotice();

  // One frame of the slide and the hold.
  void step();
  // The player's press: ends the hold.
  void press();

  rt::ClipPtr clip;
  // 0 while sliding in, then counting up to the hold's length.
  int timer = 0;
  double startY = 0;

 private:
  explicit BadgeNotice(Motion motion) : motion_(motion) {}
  void fill(const Challenge& badge, int which);
  void leave();

  Motion motion_;
  std::function<void()> finished_;
  bool gone_ = false;
};

}  // namespace varovaZadi
