#pragma once

#include "runtime/display/Clip.h"

namespace rt {
class Random;
class SymbolLibrary;
}  // namespace rt

namespace varovaZadi {

// The comic book a reading customer holds: frame 1 is blank, frames 2 to 5
// are four covers. Each time it comes into view it picks one cover at random
// and stops there.
class ComicBookProp : public rt::Clip {
 public:
  static constexpr const char* SYMBOL = "ComicBookProp";
  static constexpr int COVERS = 4;

  void constructed() override;

  // The draws come from here; null restores the shared seeded source.
  static void useRandom(rt::Random* random);
  static void registerSymbol(rt::SymbolLibrary& library);

 private:
  void pickCover();
};

}  // namespace varovaZadi
