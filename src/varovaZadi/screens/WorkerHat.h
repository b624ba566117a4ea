#pragma once

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace varovaZadi {

class UserData;

// The worn hat on the worker figure of a screen. Every screen that shows the
// worker (the lobby, the take-order and give-order stations, the start-of-day
// animation, the pay-day and end-of-day screens, the in-day menu) keeps one
// and calls `setupHat` when its clip is built, and again when the worn hat
// changes. The hat clips are "newworkerhat_" + ("female" for "loretta", else
// "male") + "_" + the hat's tag, drawn around the centre of the figure's head
// and stopped on "front"; the figure's child `hair` carries them.
class WorkerHat {
 public:
  WorkerHat() = default;
  ~WorkerHat() { remove(); }
  WorkerHat(const WorkerHat&) = delete;
  WorkerHat& operator=(const WorkerHat&) = delete;

  // Puts the slot's worn hat into the `hair` of the figure named after the
  // slot's worker (`dwight` or `loretta`) among `figures`' children, in place
  // of the hat put on before. The hat clip, or null (logged) when the figure,
  // its hair or the hat's clip is missing.
  rt::ClipPtr setupHat(const rt::DisplayObjectContainer& figures, const UserData& userData);
  // Shows the hat from the "front" or the "back"; a missing label is ignored.
  void showView(const std::string& label);
  // Takes the hat off the figure; nothing when there is none.
  void remove();

  rt::ClipPtr hatClipFront;
};

}  // namespace varovaZadi
