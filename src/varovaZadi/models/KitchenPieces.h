#pragma once

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Event.h"

// What the kitchen's moving pieces (patties, toppings, splats, bottles,
// timer tabs) share, and the stations that keep them.
namespace varovaZadi::pieces {

// An instance name for a new piece's clip, the stem and a number counted
// per stem from 1 ("patty1", "tomato3"), so that what plays the game from
// outside can find a piece by name for as long as it lives.
inline std::string nextName(const std::string& stem) {
  static std::map<std::string, int> made;
  return stem + std::to_string(++made[stem]);
}

// Calls `method` of the piece on every event of that type at `target`, for
// as long as the piece lives. The listener is keyed by the piece, so adding
// it again keeps the first and `stopListening` removes it.
template <class T>
void listen(rt::EventDispatcher& target, const char* type, const std::shared_ptr<T>& piece, void (T::*method)()) {
  std::weak_ptr<T> weak = piece;
  target.addEventListener(
      type,
      [weak, method](rt::Event&) {
        if (auto self = weak.lock()) ((*self).*method)();
      },
      piece.get());
}
inline void stopListening(rt::EventDispatcher& target, const char* type, const void* piece) {
  target.removeEventListener(type, piece);
}

// The release of a held piece, heard anywhere on the game, or no longer.
template <class T>
void awaitRelease(rt::EventDispatcher& game, T& piece, void (T::*release)(), bool on) {
  if (on) {
    listen(game, rt::events::kMouseUp, piece.shared_from_this(), release);
  } else {
    stopListening(game, rt::events::kMouseUp, &piece);
  }
}

// A press takes a piece up: it comes to the front of its layer, follows the
// pointer unless it is to stay still, and its release is awaited anywhere
// on the game.
template <class T>
void takeUp(rt::EventDispatcher& game, rt::DisplayObject& clip, T& piece, void (T::*release)(), bool follow = true) {
  if (clip.parent()) clip.parent()->bringToFront(&clip);
  if (follow) clip.startDrag(false);
  awaitRelease(game, piece, release, true);
}

// Its release lets it go: it stops following the pointer, and no release is
// awaited any more.
template <class T>
void letGo(rt::EventDispatcher& game, rt::DisplayObject& clip, T& piece, void (T::*release)()) {
  clip.stopDrag();
  awaitRelease(game, piece, release, false);
}

// A piece's per-frame motion on its clip: added once while it runs.
template <class T>
class Motion {
 public:
  void start(rt::DisplayObject& clip, T& piece, void (T::*step)()) {
    if (running_) return;
    running_ = true;
    listen(clip, rt::events::kEnterFrame, piece.shared_from_this(), step);
  }
  void stop(rt::DisplayObject* clip, const T& piece) {
    if (!running_) return;
    running_ = false;
    if (clip) stopListening(*clip, rt::events::kEnterFrame, &piece);
  }
  bool running() const { return running_; }

 private:
  bool running_ = false;
};

// Moves a clip into another container, keeping where it shows.
inline void moveKeepingPlace(rt::DisplayObject& clip, rt::DisplayObjectContainer& target) {
  const rt::Point shown = clip.localToGlobal({0, 0});
  target.addChild(clip.self());
  const rt::Point local = target.globalToLocal(shown);
  clip.setPosition(local.x, local.y);
}

// One frame of a glide: half the remaining way (by the divisor), or exactly
// onto the target once both distances were within a point before the step.
// True when it is on the target.
inline bool glide(rt::DisplayObject& object, double targetX, double targetY, double divisor = 2) {
  const double dx = targetX - object.x();
  const double dy = targetY - object.y();
  if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
    object.setPosition(targetX, targetY);
    return true;
  }
  object.setPosition(object.x() + dx / divisor, object.y() + dy / divisor);
  object.markMoving();
  return false;
}

// The same along one axis, for slides that end once under a point away.
inline bool slide(double& value, double target, double divisor = 2) {
  const double d = target - value;
  if (std::abs(d) < 1) {
    value = target;
    return true;
  }
  value += d / divisor;
  return false;
}

// Takes one piece out of a station's keeping.
template <class T, class P>
void forget(std::vector<std::shared_ptr<T>>& kept, const P* piece) {
  kept.erase(std::remove_if(kept.begin(), kept.end(), [piece](const auto& p) { return p.get() == piece; }), kept.end());
}

}  // namespace varovaZadi::pieces
