#pragma once

#include <string>

#include "runtime/display/Clip.h"

namespace varovaZadi {

// What every piece of a burger offers it: a topping, a patty or a sauce
// splat. The burger reaches its pieces only through these members.
class BurgerPart {
 public:
  BurgerPart() = default;
  virtual ~BurgerPart() = default;
  BurgerPart(const BurgerPart&) = delete;
  BurgerPart& operator=(const BurgerPart&) = delete;

  // Removes the piece's input handlers and its clip. Safe to call again.
  virtual void destroy() = 0;

  // The piece's tag, the same tags as order entries.
  std::string type;
  // The height the piece adds to the stack, and the overlap term of the
  // stack height and of the piece's own landing y.
  double spacing = 0;
  double padding = 0;
  bool isSauce = false;
  // While the piece belongs to the burger its clip lives in the burger's
  // clip, positioned by its top-left corner in burger points.
  rt::ClipPtr clip;
  // The width as shown at the build station, fixed when the piece is made
  // or taken up.
  double clipWidth = 0;
};

}  // namespace varovaZadi
