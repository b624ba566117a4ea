#include <string>
#include <vector>

#include "clips/art/ArtKit.h"
#include "clips/minigames/ArcadeHostArt.h"
#include "clips/minigames/ArcadeParts.h"
#include "clips/minigames/CravingsSymbols.h"

namespace varovaZadi::art::cravings {

namespace {

using host::Beat;
using host::Face;

// His arm rests, then waves a little: the sway of standing and of the nods
// back to it.
std::vector<Beat> restingArm(int last) {
  return {{.frame = 1}, {.frame = last / 2 + 1, .rotation = -12}, {.frame = last}};
}

const std::vector<Beat> NOD = {{.frame = 1}, {.frame = 5, .y = 6}, {.frame = 9}, {.frame = 10}};

std::vector<host::Pose> poses() {
  return {
      {"stand", 1, 30, Face::glad, false, host::SWAY, restingArm(30)},
      {"okaytostand", 31, 40, Face::glad, true, NOD, restingArm(10)},
      {"talk", 41, 70, Face::talking, false, host::SWAY,
       {{.frame = 1}, {.frame = 8, .rotation = -50}, {.frame = 16, .rotation = -20}, {.frame = 24, .rotation = -50}, {.frame = 30}}},
      {"okay", 71, 85, Face::grin, true, NOD, {{.frame = 1}, {.frame = 6, .rotation = -80}, {.frame = 15, .rotation = -40}}},
      {"win", 86, 115, Face::grin, true,
       {{.frame = 1}, {.frame = 8, .y = -36, .rotation = 5, .scale = 1.04}, {.frame = 16}, {.frame = 22, .y = -12}, {.frame = 30}},
       {{.frame = 1}, {.frame = 8, .rotation = -150}, {.frame = 16, .rotation = -110}, {.frame = 23, .rotation = -150},
        {.frame = 30, .rotation = -130}}},
      {"lose", 116, 130, Face::sorry, true, host::SLUMP, host::SLUMP_ARM},
      {"wintostand", 131, 140, Face::grin, true, NOD, restingArm(10)},
  };
}

}  // namespace

std::shared_ptr<rt::SymbolDef> buildCravingsHost() {
  ClipMaker c("cravingsMagnifo", 140);
  // The sway and the talk loop back to standing; a nod, a win and a loss hold.
  c.gotoAndPlay(30, 1).gotoAndPlay(40, 1).gotoAndPlay(70, 1).stop(85).stop(115).stop(130).gotoAndPlay(140, 1);
  host::addPoses(c, "cravingsMagnifo", host::Look{.scale = HOST_SCALE, .shadow = false}, poses());
  // The stars burst from his wand, over his hat, as he leaps.
  const double x = 44, y = (host::HEAD_Y - 84) * HOST_SCALE;
  host::addWinStars(c, palette::UI_PURPLE, x, y, 89);
  return c.done();
}

}  // namespace varovaZadi::art::cravings
