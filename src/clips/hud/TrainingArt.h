#pragma once

#include <memory>
#include <string>

#include "runtime/display/SymbolDef.h"

// The pieces `trainingMC` is made of, shared by its timeline
// (TrainingArt.cpp) and their drawings (TrainingParts.cpp).
namespace varovaZadi::art::training {

// A card of the boss's: his face in a badge on its left, the words beside it
// and, for a step, its number in a chip on the top right. Centred on its
// origin, `width` wide and as tall as the words need; it pops up as it
// comes and then rests. `alarm` draws it in the warning's red.
struct Card {
  std::string words;
  double width = 340;
  int step = 0;  // 0: no chip
  bool alarm = false;
};
std::shared_ptr<rt::SymbolDef> card(const std::string& name, const Card& card);

// A fat arrow that points along +x with its tip on the origin and nudges
// forward and back; rotate its placement to point elsewhere.
std::shared_ptr<rt::SymbolDef> pointer(const std::string& name);

// The drag hint: `arrow` (the path of the drag, its tip on the origin and
// 250 points long, idle on frame 1 and drawn in from frame 2), `pulse` (idle
// on frame 1, a press ring from the label "pulse") and `mouseicon` (the
// pointing hand with its fingertip on the origin: 1 over, 2 pressed, 3 let go).
std::shared_ptr<rt::SymbolDef> dragger(const std::string& name);

// `warningMC`: "hidden", "waitgrill", "waittrash"; a warning shows for about
// a second and goes back to "hidden".
std::shared_ptr<rt::SymbolDef> warning(const std::string& name);

// The boss's well done after the last step: it pops up, stays a while and
// goes, leaving the frame empty for the rest of the day.
std::shared_ptr<rt::SymbolDef> cheer(const std::string& name);

}  // namespace varovaZadi::art::training
