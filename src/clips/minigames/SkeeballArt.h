#pragma once

#include <cstdint>
#include <memory>

#include "clips/art/ArtKit.h"

// The pieces of the skee-ball scene, shared by its drawing files.
namespace varovaZadi::art::skeeball {

// One look of a blender hole's contents: the smoothie, its cream swirl and
// the bits of fruit in it.
struct SwirlLook {
  const char* name;
  uint32_t smoothie;
  uint32_t swirl;
  uint32_t bits;
};
// Look k (1 to SWIRL_LOOKS) is at position k - 1.
const SwirlLook& swirlLook(int look);

// The point (x, y) turned by `degrees` about the origin.
struct Turned {
  double x, y;
};
Turned turn(double x, double y, double degrees);
// A five-pointed star about the origin, a point upwards.
Path starPath(double outer, double inner);

std::shared_ptr<rt::SymbolDef> buildHole();
std::shared_ptr<rt::SymbolDef> buildSwirl();
std::shared_ptr<rt::SymbolDef> buildBall();
std::shared_ptr<rt::SymbolDef> buildHitWall();

}  // namespace varovaZadi::art::skeeball
