#pragma once

#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObjectContainer.h"

namespace varovaZadi {

class GameModule;

// The counter backdrop: the lobby's walls and floor in the slot's wallpaper
// and flooring, as seen over the counter, drawn once into a 942 by 530
// picture (`orderBackdropMC`) for the counter screens and the screens
// between days, which place it at x = 320 - its width / 2. The caller owns
// the picture. Null while the library has no `orderBackdropMC`.
std::shared_ptr<rt::Bitmap> createLobbyBackdropBitmap(GameModule& game);

// The counter stations' backdrop: a new picture put into `holder` at
// x = 320 - its width / 2 and the given y. Null, and nothing added, when
// there is no picture or no holder.
std::shared_ptr<rt::Bitmap> addCounterBackdrop(GameModule& game, const std::shared_ptr<rt::DisplayObjectContainer>& holder,
                                               double y);

// The day's counter backdrop made ahead: the pictures of its parts first, a
// few a call, then the backdrop itself. Once it is ready the counter
// stations' pictures for the same wallpaper and flooring are copies of it.
class CounterBackdropAhead {
 public:
  CounterBackdropAhead();
  ~CounterBackdropAhead();
  CounterBackdropAhead(const CounterBackdropAhead&) = delete;
  CounterBackdropAhead& operator=(const CounterBackdropAhead&) = delete;

  // The next piece, about `milliseconds` of work or one piece; false once
  // the backdrop is ready (or cannot be made).
  bool prepare(GameModule& game, double milliseconds);
  // Its pixels, when they were drawn for this wallpaper and flooring; else null.
  const rt::BitmapData* readyFor(int wallpaper, int flooring) const;

 private:
  struct Work;
  std::unique_ptr<Work> work_;
  std::shared_ptr<rt::BitmapData> pixels_;
  int wallpaper_ = 0, flooring_ = 0;
  bool finished_ = false;
};

// Lets go of a picture: out of its layer, its pixels released. Nothing for
// none, or for one no layer holds.
void releasePicture(std::shared_ptr<rt::Bitmap>& picture);

}  // namespace varovaZadi
